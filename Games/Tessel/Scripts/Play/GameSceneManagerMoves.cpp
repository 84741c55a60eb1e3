// The play screen's moves: taps, the pairing of two tiles, the removal of a pair and the tools.

#include "Games/Tessel/Scripts/Play/GameSceneManager.h"

#include <optional>

#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/RectTransform.h"
#include "SSTools/Scripts/SSTools.h"

namespace TesselGame {

void GameSceneManager::TapStep() {
    if (!Platform::Input::GetMouseButtonDown(0)) {
        return;
    }
    const Platform::Camera* camera = Platform::Camera::main();
    // Without a main camera the tap has no place in the world and is dropped.
    if (camera == nullptr) {
        return;
    }
    const Platform::Vector3 world = camera->ScreenToWorldPoint(Platform::Input::mousePosition());
    if (BlockInfo* tapped = session.board().blockByPosition({world.x, world.y})) {
        TapBlock(*tapped);
    }
}

// The one way in for the pointer and the keyboard. The session decides the move at once, and the
// screen catches up: bombing and deselecting show here, the other outcomes when the tapped tile's
// squeeze ends.
void GameSceneManager::TapBlock(BlockInfo& cell) {
    BlockTile* tile = TileOf(cell);
    // Tested before the session hears of the tap, so a cell without a tile changes nothing in the
    // rules either.
    if (tile == nullptr) {
        return;
    }
    const TapChange change = session.Tap(cell);
    switch (change.outcome) {
        case TapOutcome::Ignored:
            return;
        case TapOutcome::Bombed:
            ShowBombed(change);
            return;
        case TapOutcome::Deselected:
            GameCommon::PlayAudioClip("tesselCancelBlock", &gameObject());
            tile->ShowSelected(false, true, {});
            preSelectedBlock = nullptr;
            return;
        case TapOutcome::Paired:
            // Counts pairs the session has already removed but the screen still shows.
            // ShowSettledTap takes each one off again, so the two must stay in step.
            ++pairsToShow_;
            break;
        case TapOutcome::Selected:
        case TapOutcome::Mismatched:
            break;
    }
    GameCommon::PlayAudioClip("tesselChoose", &gameObject());
    // Every tapped tile squeezes as a selection, a pair's second tile too; what the session
    // decided shows when the squeeze ends.
    Platform::ObjectRef<GameSceneManager> self(this);
    // The change is captured by value because this call has returned by the time the squeeze ends.
    // The scene is held by a reference that can come back null, as it may be gone by then.
    tile->ShowSelected(true, true, [self, change] {
        if (GameSceneManager* scene = self.get()) {
            scene->ShowSettledTap(change);
        }
    });
}

void GameSceneManager::ShowSettledTap(const TapChange& change) {
    // The shown selection follows the session's, unless a later move has taken the tile away.
    if (session.selection() == change.tapped) {
        // Compared with the session as it stands now, not as it was at the tap: another tap may
        // have been settled during the squeeze.
        preSelectedBlock = change.tapped;
    } else if (preSelectedBlock != nullptr && !preSelectedBlock->selected) {
        preSelectedBlock = nullptr;
    }
    switch (change.outcome) {
        case TapOutcome::Paired:
            // Lowered before ShowPair, so the checks made there no longer count this pair as
            // waiting.
            --pairsToShow_;
            GameCommon::PlayAudioClip("tesselDeleteicon", &gameObject());
            ShowPair(*change.pair);
            break;
        case TapOutcome::Mismatched:
            // Two tiles of one animal with no path between them get the error sound and the shake.
            // Two different animals only move the selection on, without complaint.
            if (change.sameAnimal) {
                GameCommon::PlayAudioClip("error", &gameObject());
            }
            if (BlockTile* tile = TileOf(*change.dropped)) {
                // Shows the cell's present state and not plainly false, since the player may have
                // selected the dropped tile again in the meantime.
                tile->ShowSelected(change.dropped->selected, false, {});
            }
            if (change.sameAnimal) {
                PlayShakeAnimation();
            }
            break;
        default:
            break;
    }
}

// For a pair the session has not yet taken off the board. Pairs from TapBlock and AutoConnnect are
// already gone from it and go straight to ShowPair.
void GameSceneManager::ConnectTwoBlock(BlockInfo& firstBlock, BlockInfo& secondBlock,
                                       const std::vector<GridPoint>& linePointList) {
    session.RemovePair(firstBlock, secondBlock);
    ShowPair({&firstBlock, &secondBlock, linePointList});
}

// Display only: the session must have removed the pair before this is called, or the search for a
// dead board would still count its tiles.
void GameSceneManager::ShowPair(const JoinablePair& pair) {
    if (preSelectedBlock == pair.first || preSelectedBlock == pair.second) {
        preSelectedBlock = nullptr;
    }
    // Read before the tiles give up their objects; after that the position could only come from
    // the cell.
    const Platform::Vector3 firstAt = TileWorldPosition(*pair.first);
    // The objects live on for a moment; the cells are empty already.
    for (BlockInfo* cell : {pair.first, pair.second}) {
        if (BlockTile* tile = TileOf(*cell)) {
            tile->ReleaseTileObject(kPairDestroyDelay);
        }
    }
    drawAnimationLine(pair.path);
    PlayExplosion(firstAt);
    UpdateGameUI();
    CheckForDeadBoard();
}

// Prefers where the object really is, which differs from its cell while it moves, and falls back
// to the cell's centre when there is no tile or object.
Platform::Vector3 GameSceneManager::TileWorldPosition(const BlockInfo& block) {
    if (BlockTile* tile = TileOf(block)) {
        if (Platform::GameObject* object = tile->tileObject()) {
            return object->transform().position();
        }
    }
    const Platform::Vector2 centre = block.rect.center();
    return {centre.x, centre.y, 0.0f};
}

void GameSceneManager::ShowDropped(BlockInfo* dropped) {
    if (dropped != nullptr) {
        if (BlockTile* tile = TileOf(*dropped)) {
            tile->ShowSelected(false, false, {});
        }
    }
    // Cleared even when nothing was dropped, so no earlier selection outlives the use of a tool.
    preSelectedBlock = nullptr;
}

// The shared gate of the three tools. The session has already acted when this runs: a granted tool
// drops the shown selection, a refused one warns and opens the exchange popup for its type.
bool GameSceneManager::ToolAvailable(const ToolChange& change, GamePropStatus type) {
    if (change.available) {
        ShowDropped(change.dropped);
        return true;
    }
    GameCommon::PlayAudioClip("tesselWarning", &gameObject());
    ShowExchangeView(type);
    return false;
}

void GameSceneManager::RefreshMap() {
    if (!ToolAvailable(session.Shuffle(), GamePropRefreshMap)) {
        return;
    }
    GameCommon::PlayAudioClip("tesselRefresh", &gameObject());
    // The tiles must match the shuffled board before the count and the search for pairs below are
    // shown.
    FillBlockToScene(true);
    UpdateGameUI();
    CheckForDeadBoard();
}

void GameSceneManager::AutoConnnect() {
    const ToolChange change = session.AutoConnect();
    if (!ToolAvailable(change, GamePropAutoConnect)) {
        return;
    }
    GameCommon::PlayAudioClip("tesselDeleteicon", &gameObject());
    // The tool can be granted without finding a pair, so the pair is tested apart from the grant.
    if (change.pair) {
        ShowPair(*change.pair);
    } else {
        // Nothing to remove, but the tool is spent: the bar must show its new count.
        UpdateGameUI();
    }
}

void GameSceneManager::UseBomb() {
    // Only arms the bomb. It goes off with a later tap, which comes back from the session as
    // Bombed and ends in ShowBombed.
    if (!ToolAvailable(session.ArmBomb(), GamePropBomb)) {
        return;
    }
    GameCommon::PlayAudioClip("tesselSelectbomb", &gameObject());
    ShowBombArmed(true);
}

void GameSceneManager::ShowBombed(const TapChange& change) {
    GameCommon::PlayAudioClip("tesselUsingbomb", &gameObject());
    for (BlockInfo* cell : change.bombed) {
        // Placed before BlockDestroy, while the tile can still tell where its object is.
        PlayExplosion(TileWorldPosition(*cell));
        if (BlockTile* tile = TileOf(*cell)) {
            tile->BlockDestroy();
        }
        if (preSelectedBlock == cell) {
            preSelectedBlock = nullptr;
        }
    }
    ShowBombArmed(false);
    UpdateGameUI();
    CheckForDeadBoard();
}

void GameSceneManager::CheckForDeadBoard() {
    // Stopped first on every check: a shuffle or a new move may have brought pairs back, and
    // PulseShuffleButton below must find the button at its rest size to record it.
    StopShufflePulse();
    Board& board = session.board();
    // An empty board has no pair either, but there is nothing left to shuffle, so it gets no
    // notice.
    if (board.FilledCount() == 0 || board.FindFirstJoinablePair().has_value()) {
        return;
    }
    PulseShuffleButton();
    KeepAboveToolBar(SSTools::ShowMessage(PlayerNotices::Text("noPairsLeft", ""), SSTools::bottom,
                                          SSTools::threeSecond, this));
}

// The notice asks for the shuffle, so it must not hide the tool bar: its panel sits just above
// the bar, both measured as shares of the full-screen canvases they are drawn on.
void GameSceneManager::KeepAboveToolBar(Platform::GameObject& toast) {
    Platform::GameObject* bar = bottomBar.get();
    Platform::GameObject* canvas = bar != nullptr ? &bar->transform().root().gameObject() : nullptr;
    if (canvas == nullptr || toast.transform().childCount() == 0) {
        return;
    }
    const Platform::Rect screen = GetWorldRect(Platform::RectTransform::Of(*canvas));
    const Platform::Rect tools = GetWorldRect(Platform::RectTransform::Of(*bar));
    // The height is the divisor below; a canvas not yet laid out would give no usable share.
    if (screen.height <= 0.0f) {
        return;
    }
    // The bar's upper edge as a share of the canvas height. With a canvas from y = -5 and 10 high,
    // and a bar from -5 and 1.5 high, it is (-5 + 1.5 + 5) / 10 = 0.15.
    const float barTop = (tools.y + tools.height - screen.y) / screen.height;
    Platform::RectTransform& panel =
        Platform::RectTransform::Of(toast.transform().GetChild(0)->gameObject());
    panel.anchorMin = panel.anchorMax = {0.5f, barTop};
    // Lifts the panel by half its own height plus the gap, so a panel placed by its middle has its
    // lower edge kNoticeGap above the bar.
    panel.SetAnchoredPosition({0.5f, panel.sizeDelta.y * 0.5f + kNoticeGap});
}

void GameSceneManager::PulseShuffleButton() {
    Platform::GameObject* button = refreshBtnObject.get();
    if (button == nullptr) {
        return;
    }
    // Taken again at the start of each round, which works because a round ends at rest. Starting a
    // round in mid-pulse would store a grown size as the rest.
    shuffleRestScale_ = button->transform().localScale;
    const Platform::Vector3 rest = shuffleRestScale_;
    const Platform::Vector3 grown{rest.x * kShufflePulseScale, rest.y * kShufflePulseScale, rest.z};
    // Each round plays the next, so the pulse lasts until it is killed.
    Platform::ObjectRef<GameSceneManager> self(this);
    shufflePulse_ = Platform::Tween::Sequence(*button)
                        .ScaleTo(grown, kShufflePulseSeconds / 2.0f)
                        .ScaleTo(rest, kShufflePulseSeconds / 2.0f)
                        .Call([self] {
                            if (GameSceneManager* scene = self.get()) {
                                scene->PulseShuffleButton();
                            }
                        })
                        .Play();
}

void GameSceneManager::StopShufflePulse() {
    // Without a running pulse the stored rest size may never have been set, so the button is left
    // alone.
    if (!shufflePulse_.isPlaying()) {
        return;
    }
    // Killed before the size is put back, or the tween could write its own scale over it.
    shufflePulse_.Kill();
    if (Platform::GameObject* button = refreshBtnObject.get()) {
        button->transform().localScale = shuffleRestScale_;
    }
}

// With sound off the button is the only sign that the next tap bombs a whole animal.
void GameSceneManager::ShowBombArmed(bool armed) {
    Platform::GameObject* button = useBombBtnObject.get();
    if (button == nullptr) {
        return;
    }
    if (Platform::Transform* glow = button->transform().Find(kArmedGlowName)) {
        glow->gameObject().SetActive(armed);
    }
    // The rest size is stored only when no pulse runs, so arming an armed bomb does not store a
    // half-grown button.
    if (armed && !bombPulse_.isPlaying()) {
        bombRestScale_ = button->transform().localScale;
        PulseBombButton();
    } else if (!armed) {
        StopBombBeat();
    }
}

void GameSceneManager::StopBombBeat() {
    Platform::GameObject* button = useBombBtnObject.get();
    if (button == nullptr || !bombPulse_.isPlaying()) {
        return;
    }
    bombPulse_.Kill();
    // Ends the beat at the size ShowBombArmed stored, whatever point of the pulse it was killed
    // at.
    button->transform().localScale = bombRestScale_;
}

void GameSceneManager::PulseBombButton() {
    Platform::GameObject* button = useBombBtnObject.get();
    if (button == nullptr) {
        return;
    }
    // Uses the size stored on arming instead of reading the button each round, as the shuffle
    // pulse does.
    const Platform::Vector3 rest = bombRestScale_;
    const Platform::Vector3 grown{rest.x * kBombPulseScale, rest.y * kBombPulseScale, rest.z};
    Platform::ObjectRef<GameSceneManager> self(this);
    bombPulse_ = Platform::Tween::Sequence(*button)
                     .ScaleTo(grown, kBombPulseSeconds / 2.0f)
                     .ScaleTo(rest, kBombPulseSeconds / 2.0f)
                     .Call([self] {
                         if (GameSceneManager* scene = self.get()) {
                             scene->PulseBombButton();
                         }
                     })
                     .Play();
}

}  // namespace TesselGame
