/*
 * Drives a level through fed pointer input. Begin makes the lasting object, Start launches the
 * Play coroutine, and Play looks for the screen, hooks its levelEnded callback and then presses
 * one pair after another. The callback and the coroutine meet in done_: the callback reports the
 * result and sets it, and the loop in Play sees it and stops. Play ends by calling finished, also
 * when it gave up without a result.
 */
#include "Games/Tessel/Scripts/Play/Autoplay.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <utility>

#include "Games/Tessel/Scripts/Board/JoinablePair.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UI.h"

namespace TesselGame {
namespace {

// Whether the screen is still there and playing.
bool Playing(const Platform::ObjectRef<GameSceneManager>& scene) {
    // The reference is asked anew at each call, because the screen can go away during any wait of
    // the coroutine.
    const GameSceneManager* screen = scene.get();
    return screen != nullptr && screen->gameStatus == GameStatus::Normal;
}

}  // namespace

std::string Autoplay::ResultLine(int level, bool won, int score, int stars, float playSeconds) {
    char time[32];
    // One decimal: level 7 won with 1200 points and 3 stars in 83.46 seconds gives "level 7: win
    // score 1200 stars 3 time 83.5".
    std::snprintf(time, sizeof time, "%.1f", playSeconds);
    return "level " + std::to_string(level) + ": " + (won ? "win" : "lose") + " score " +
           std::to_string(score) + " stars " + std::to_string(stars) + " time " + time;
}

void Autoplay::Begin(std::function<void()> finished, bool waitForInterstitial) {
    Platform::GameObject* object = Platform::GameObject::Create("Autoplay");
    Platform::GameObject::DontDestroyOnLoad(object);
    auto* player = object->AddComponent<Autoplay>();
    player->waitForInterstitial = waitForInterstitial;
    player->report = [](const std::string& line) { std::cout << line << std::endl; };
    // Held as a reference, not a bare pointer, since the object may be gone by the time the run
    // ends.
    Platform::ObjectRef<Platform::GameObject> alive(object);
    player->finished = [alive, finished = std::move(finished)] {
        Platform::GameObject::Destroy(alive.get());
        // Begin accepts an empty function; calling one would throw.
        if (finished) {
            finished();
        }
    };
}

void Autoplay::Start() {
    StartCoroutine(Play());
}

void Autoplay::Hook(GameSceneManager& scene) {
    scene_ = &scene;
    // The callback is kept by the screen and may outlast this player, so it holds a reference that
    // it checks at each call.
    Platform::ObjectRef<Autoplay> self(this);
    scene.levelEnded = [self](bool won) {
        Autoplay* player = self.get();
        GameSceneManager* screen = player != nullptr ? player->scene_.get() : nullptr;
        if (screen == nullptr || player->done_) {
            return;
        }
        // Set before the report, so a second call returns above and a level is reported once.
        player->done_ = true;
        const std::optional<LevelEnd>& end = screen->session.end();
        // A loss counts 0 stars, and so does a win for which the session holds no end.
        const int stars = won && end ? end->stars : 0;
        if (player->report) {
            player->report(ResultLine(screen->gameLevels, won, screen->session.score(), stars,
                                      screen->session.elapsed()));
        }
    };
}

void Autoplay::PressWorldPoint(Platform::Vector2 world) {
    const Platform::Camera* camera = Platform::Camera::main();
    // Without a camera the press is dropped. Play then waits out AnswerTimeout and chooses again.
    if (camera == nullptr) {
        return;
    }
    const Platform::Vector2 pixel = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    Platform::Input::FeedPointerDown(pixel);
    Platform::Input::FeedPointerUp(pixel);
}

void Autoplay::PressCell(const BlockInfo& cell) {
    // BlockTile places the tile's object at this same centre.
    PressWorldPoint(cell.rect.center());
}

void Autoplay::PressObject(Platform::GameObject& object) {
    // UI objects are already placed on the screen, so the main camera is not needed here.
    const Platform::Vector2 pixel = Platform::UI::ScreenCentre(object);
    Platform::Input::FeedPointerDown(pixel);
    Platform::Input::FeedPointerUp(pixel);
}

Platform::Routine Autoplay::Play() {
    // Counting starts now, so the search for the play screen falls under IdleTimeout as well.
    // Unscaled time keeps running when game time is slowed or stopped.
    float lastPlaying = Platform::Time::unscaledTime();
    // Captured by reference, so that each later update of lastPlaying restarts the count.
    auto idle = [&lastPlaying] {
        return Platform::Time::unscaledTime() - lastPlaying > IdleTimeout;
    };
    while (scene_.get() == nullptr && !idle()) {
        if (Platform::GameObject* object = Platform::GameObject::Find("GameDataObject")) {
            if (auto* scene = object->GetComponent<GameSceneManager>()) {
                Hook(*scene);
                break;
            }
        }
        co_await Platform::NextFrame{};
    }
    // Still empty if the search timed out: the loop below is then skipped, the warning is logged
    // and finished runs all the same.
    const Platform::ObjectRef<GameSceneManager> scene = scene_;
    while (!done_ && scene.get() != nullptr) {
        // Gives up a frame before each look at the board, so no path through the loop can spin
        // without letting the game run.
        co_await Platform::NextFrame{};
        if (!Playing(scene)) {
            // A screen that is not playing is waited for, but after ten real seconds in a row the
            // run gives up.
            if (idle()) {
                break;
            }
            continue;
        }
        lastPlaying = Platform::Time::unscaledTime();
        std::optional<JoinablePair> pair = scene->session.board().FindFirstJoinablePair();
        if (pair) {
            BlockInfo* first = pair->first;
            BlockInfo* second = pair->second;
            // When the first tile is still selected from an earlier round, its press is skipped
            // and only the second is pressed.
            if (scene->preSelectedBlock != first) {
                PressCell(*first);
                // The next tap waits until the screen shows the selection, as a player would.
                const float pressedAt = Platform::Time::time();
                Platform::WaitUntil paired{[scene, first, pressedAt] {
                    return !Playing(scene) || scene->preSelectedBlock == first ||
                           Platform::Time::time() - pressedAt > AnswerTimeout;
                }};
                co_await std::move(paired);
                // An unanswered press starts the round over with a fresh search, as the board may
                // have changed during the wait.
                if (!Playing(scene) || scene->preSelectedBlock != first) {
                    continue;
                }
            }
            PressCell(*second);
            // The session removes the pair at the tap; the screen shows it after the squeeze.
            const BlockTile* shown = scene->TileOf(*second);
            const float pressedAt = Platform::Time::time();
            // Ends when the tile's picture has let go of its object, or after two game seconds if
            // the press had no effect. Playing comes first so that shown is not read once the
            // screen is gone.
            Platform::WaitUntil removed{[scene, shown, pressedAt] {
                return !Playing(scene) || shown == nullptr || shown->tileObject() == nullptr ||
                       Platform::Time::time() - pressedAt > AnswerTimeout;
            }};
            co_await std::move(removed);
        } else if (GameData::RefreshMapNum() > 0) {
            // Presses the child "Button" when there is one, otherwise the tool itself.
            if (Platform::GameObject* tool = scene->refreshBtnObject.get()) {
                Platform::Transform* button = tool->transform().Find("Button");
                PressObject(button != nullptr ? button->gameObject() : *tool);
            }
            co_await Platform::Seconds{0.1f};
        } else {
            // Nothing to join and nothing to shuffle with: the time runs out.
            co_await Platform::Seconds{0.5f};
        }
    }
    // Reached without a result when the idle time ran out or the screen went away in mid level.
    if (!done_) {
        Platform::Log::Warning("autoplay: no level in play, giving up");
    }
    if (waitForInterstitial) {
        // The interstitial after the level is part of the play: the run ends once it has closed.
        Platform::WaitUntil settled{
            [scene] { return scene.get() == nullptr || !scene->interstitialPending; }};
        // A screen that has gone away also ends this wait, which has no time limit of its own.
        co_await std::move(settled);
    }
    if (finished) {
        finished();
    }
}

}  // namespace TesselGame
