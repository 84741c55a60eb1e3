/*
 * Plays the commands as a small state machine over next_ and step_. BeforeFrame asks Perform about
 * the current command: true means it needs the coming frame, so step_ goes up and control returns
 * to the frame loop; false means it is over, and the next command starts at step 0 within the same
 * call. Perform thus sees step 0 first and one more after each frame given. Once failed_ is set,
 * no further command runs.
 */
#include "Platform/App/ScriptPlayer.h"

#include "Platform/App/SceneDump.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Screenshot.h"
#include "Platform/UI/UI.h"

namespace Platform {
namespace {

bool EndsWithPath(const std::string& path, std::string_view suffix) {
    if (path.size() < suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(),
                                                    suffix.data(), suffix.size()) != 0) {
        return false;
    }
    // The match must start at the beginning of a name: "Map/btn7" fits "Canvas/Map/btn7", but
    // "tn7" does not. The sizes are compared first, so the index before the suffix is only used
    // when such a character exists.
    return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

GameObject* FindActive(GameObject& object, const std::string& parentPath, std::string_view suffix) {
    // An inactive object hides its whole subtree, so testing activeSelf on the way down is enough
    // to find only objects active in the hierarchy.
    if (!object.activeSelf() || object.destroyRequested()) {
        return nullptr;
    }
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    if (EndsWithPath(path, suffix)) {
        return &object;
    }
    for (int i = 0; i < object.transform().childCount(); ++i) {
        if (GameObject* found =
                FindActive(object.transform().GetChild(i)->gameObject(), path, suffix)) {
            return found;
        }
    }
    return nullptr;
}

// The first active object whose path ends with the given one, in the order of GameObject::Find.
GameObject* FindByPathEnd(std::string_view suffix) {
    for (Scene* scene : {&SceneManager::activeScene(), &SceneManager::persistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (GameObject* found = FindActive(*root, "", suffix)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script,
                           std::map<std::string, GameCommand, std::less<>> gameCommands,
                           int screenWidth, int screenHeight)
    : script_(std::move(script)),
      gameCommands_(std::move(gameCommands)),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight) {}

ScriptPlayer::Status ScriptPlayer::BeforeFrame() {
    while (!failed_ && next_ < script_.commands().size()) {
        const InputScript::Command& command = script_.commands()[next_];
        if (command.kind == InputScript::Kind::Quit) {
            // Moves past the last command, so a further call answers Finished instead of Quit
            // again.
            next_ = script_.commands().size();
            return Status::Quit;
        }
        if (Perform(command)) {
            ++step_;
            return Status::Running;
        }
        // A failing command comes through here as well; the loop condition then stops on failed_.
        ++next_;
        step_ = 0;
    }
    return failed_ ? Status::Failed : Status::Finished;
}

bool ScriptPlayer::Perform(const InputScript::Command& command) {
    switch (command.kind) {
        case InputScript::Kind::Wait:
            // True for steps 0 to K - 1, which makes exactly K frames; "wait 0" takes none.
            return step_ < command.frames;
        case InputScript::Kind::Press:
            // The object is looked up only when the press begins. The release goes to the stored
            // point, even if the object has moved or gone in the meantime.
            if (step_ == 0) {
                GameObject* target = FindByPathEnd(command.text);
                if (target == nullptr) {
                    Log::Error(script_.Where(
                        command, "no active object's path ends with \"" + command.text + "\""));
                    failed_ = true;
                    return false;
                }
                pressAt_ = UI::ScreenCentre(*target);
            }
            [[fallthrough]];
        case InputScript::Kind::Tap:
            if (step_ == 0) {
                // A Press arrives here from the case above with pressAt_ already set; only a Tap
                // takes its point from the script.
                if (command.kind == InputScript::Kind::Tap) {
                    pressAt_ = command.from;
                }
                Input::FeedPointerMove(pressAt_);
                Input::FeedPointerDown(pressAt_);
            } else if (step_ == 1) {
                Input::FeedPointerUp(pressAt_);
            }
            // Step 2 feeds nothing and ends the command, so the frame that sees the release has
            // passed before the next command begins.
            return step_ < 2;
        case InputScript::Kind::Drag:
            if (step_ == 0) {
                Input::FeedPointerMove(command.from);
                Input::FeedPointerDown(command.from);
            } else if (step_ <= command.frames) {
                // With K = 4, step 0 presses, steps 1 to 4 move to 0.25, 0.5, 0.75 and 1 of the
                // way, and step 4 also releases. The drag thus takes K + 1 frames. K is at least
                // 1, as InputScript checks, so the division is sound.
                const float share = static_cast<float>(step_) / static_cast<float>(command.frames);
                const Vector2 at = command.from + (command.to - command.from) * share;
                Input::FeedPointerMove(at);
                if (step_ == command.frames) {
                    Input::FeedPointerUp(at);
                }
            }
            return step_ <= command.frames;
        case InputScript::Kind::Key:
            if (step_ == 0) {
                Input::FeedKeyDown(command.text);
            } else if (step_ == 1) {
                Input::FeedKeyUp(command.text);
            }
            return step_ < 2;
        case InputScript::Kind::Shot:
        case InputScript::Kind::Dump: {
            // The file is saved at once and no frame is used, so several shots or dumps in a row
            // show the same moment.
            const bool saved = command.kind == InputScript::Kind::Shot
                                   ? Screenshot::Save(command.text, screenWidth_, screenHeight_)
                                   : SceneDump::Write(command.text);
            if (!saved) {
                Log::Error(script_.Where(command, "cannot save " + command.text));
                failed_ = true;
            }
            return false;
        }
        case InputScript::Kind::Game:
            if (step_ == 0) {
                const auto found = gameCommands_.find(command.text);
                // A name that is not in the map, or one with an empty function, leaves an empty
                // test, which counts as over below.
                gameCommandOver_ = found != gameCommands_.end() && found->second
                                       ? found->second()
                                       : std::function<bool()>{};
            }
            // The test is asked right after the start too, so a command that is already over takes
            // no frame.
            return gameCommandOver_ && !gameCommandOver_();
        // BeforeFrame deals with Quit before it calls Perform; this case only completes the
        // switch.
        case InputScript::Kind::Quit:
            return false;
    }
    return false;
}

}  // namespace Platform
