// The play screen on the keyboard (and a gamepad, which comes in as the same keys): a cursor
// over the board's cells and the keys of the tool bar and the pause button. Every key ends as
// the tap a player could make, so rules, sounds and popups follow as they do for the pointer.

#include "Games/Tessel/Scripts/Play/BoardCursor.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/KeyboardFocus.h"

namespace TesselGame {
namespace {

using Platform::KeyboardFocus;

constexpr const char* PauseButtonName = "PauseBtn";
// The child of a tool button that takes its taps.
constexpr const char* ToolTapTarget = "Button";

Platform::GameObject* ToolTarget(Platform::GameObject* tool) {
    Platform::Transform* target = tool != nullptr ? tool->transform().Find(ToolTapTarget) : nullptr;
    return target != nullptr ? &target->gameObject() : tool;
}

}  // namespace

void GameSceneManager::PressControl(Platform::GameObject* control) {
    if (control == nullptr) {
        return;
    }
    if (Platform::EventSystem* events = Platform::EventSystem::current()) {
        events->Tap(*control);
    }
}

void GameSceneManager::KeyStep() {
    KeyboardFocus& focus = KeyboardFocus::Ensure();
    struct ToolKey {
        const char* key;
        Platform::GameObject* tool;
    };
    const ToolKey tools[] = {{"1", refreshBtnObject.get()},
                             {"2", autoConnnectBtnObject.get()},
                             {"3", useBombBtnObject.get()}};
    for (const ToolKey& tool : tools) {
        if (KeyboardFocus::TakeKeyDown(tool.key)) {
            PressControl(ToolTarget(tool.tool));
        }
    }
    const bool escape = KeyboardFocus::CancelDown();
    if (KeyboardFocus::TakeKeyDown("P") || escape) {
        PressControl(Platform::GameObject::Find(PauseButtonName));
    }
    if (gameStatus != GameStatus::Normal) {
        return;  // a key above opened a popup, which takes the keys from here on
    }
    const std::optional<KeyboardFocus::Step> step = KeyboardFocus::DirectionDown();
    const bool submit = KeyboardFocus::SubmitDown();
    if (step || submit) {
        if (!KeyboardFocus::inUse() || !cursor_) {
            // The first key only shows the cursor.
            KeyboardFocus::Use();
            if (!cursor_) {
                cursor_ = BoardCursor::Start(session.board());
            }
        } else if (step) {
            // The screen's y runs up, the board's rows down.
            MoveCursor({step->x, -step->y});
        } else if (BlockInfo* cell = session.board().cellAt(*cursor_)) {
            TapBlock(*cell);
        }
    }
    BlockInfo* under = cursor_ ? session.board().cellAt(*cursor_) : nullptr;
    focus.SetWorldCursor(under != nullptr ? std::optional(under->rect) : std::nullopt);
}

void GameSceneManager::MoveCursor(GridPoint step) {
    if (cursor_) {
        cursor_ = BoardCursor::Next(session.board(), *cursor_, step);
    }
}

}  // namespace TesselGame
