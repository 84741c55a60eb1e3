/*
 * Turns SDL game controller events into key presses and releases fed to Input. Handle sorts events
 * by type: arrivals and departures go to Open and Close, which keep pads_ keyed by joystick
 * instance id, while buttons and axes are mapped to key names and end in Press. Press records
 * which keys a pad holds, so that Close can let go of them when the pad leaves. Listen starts the
 * SDL subsystem that opening a pad relies on.
 */
#include "Platform/App/GamepadKeys.h"

#include <SDL.h>

#include "Platform/Base/Log.h"
#include "Platform/Core/Input.h"

namespace Platform {
namespace {

// The keys an axis plays at its low and its high end.
std::pair<std::string_view, std::string_view> KeysOfAxis(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return {"Left", "Right"};
        case SDL_CONTROLLER_AXIS_LEFTY:
            return {"Up", "Down"};  // the stick's y runs down
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return {"", "3"};
        default:
            return {"", ""};
    }
}

}  // namespace

std::string_view GamepadKeys::KeyOfButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "Right";
        case SDL_CONTROLLER_BUTTON_A:
            return "Return";
        case SDL_CONTROLLER_BUTTON_B:
            return "Escape";
        case SDL_CONTROLLER_BUTTON_START:
            return "P";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "1";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "2";
        default:
            return "";
    }
}

// The gap between the two thresholds keeps a stick that trembles near one of them from pressing
// again and again. From 0, a value of 9000 stays 0 and 16000 gives 1; from 1, 9000 still gives 1
// and 8000 gives 0. A swing straight to -20000 gives -1 without passing through 0.
int GamepadKeys::AxisPosition(int previous, int value) {
    if (value >= PressAt) {
        return 1;
    }
    if (value <= -PressAt) {
        return -1;
    }
    if (previous == 1 && value > ReleaseAt) {
        return 1;
    }
    if (previous == -1 && value < -ReleaseAt) {
        return -1;
    }
    return 0;
}

void GamepadKeys::Listen() {
    if (listening_) {
        return;
    }
    // Set before the outcome is known, so a failed start is tried and logged only once.
    listening_ = true;
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) {
        Log::Warning(std::string("gamepads cannot be used: ") + SDL_GetError());
    }
}

GamepadKeys::~GamepadKeys() {
    // Close erases the entry it is given, so the loop takes the first one anew each time instead
    // of stepping an iterator that has just been invalidated. The pads must be closed before the
    // subsystem is shut down.
    while (!pads_.empty()) {
        Close(pads_.begin()->first);
    }
    if (available_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool GamepadKeys::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL gives a device index in this event but an instance id in the removal event,
            // hence the different parameters of Open and Close.
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // An event from a pad that is not in pads_ plays no key, yet still counts as taken.
            if (auto pad = pads_.find(event.cbutton.which); pad != pads_.end()) {
                Press(pad->second, KeyOfButton(event.cbutton.button),
                      event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (auto pad = pads_.find(event.caxis.which); pad != pads_.end()) {
                Axis(pad->second, event.caxis.axis, event.caxis.value);
            }
            return true;
        default:
            return false;
    }
}

void GamepadKeys::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Warning(std::string("a gamepad cannot be opened: ") + SDL_GetError());
        return;
    }
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.contains(instance)) {
        SDL_GameControllerClose(controller);  // SDL opens it once and counts; keep one
        return;
    }
    pads_[instance].controller = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("gamepad connected: ") + (name != nullptr ? name : "unnamed"));
}

void GamepadKeys::Close(int instance) {
    const auto found = pads_.find(instance);
    if (found == pads_.end()) {
        return;
    }
    for (const std::string& key : found->second.held) {
        Input::FeedKeyUp(key);
    }
    SDL_GameControllerClose(found->second.controller);
    pads_.erase(found);
    Log::Info("gamepad disconnected");
}

void GamepadKeys::Axis(Pad& pad, int axis, int value) {
    const auto [low, high] = KeysOfAxis(axis);
    if (low.empty() && high.empty()) {
        return;
    }
    // An axis not seen before is created here at 0, its rest position.
    int& position = pad.axes[axis];
    const int next = AxisPosition(position, value);
    if (next == position) {
        return;
    }
    // The old side is let go before the new one is pressed: a jump from 20000 to -20000 on the
    // left stick's x feeds "Right" up, then "Left" down.
    if (position != 0) {
        Press(pad, position < 0 ? low : high, false);
    }
    if (next != 0) {
        Press(pad, next < 0 ? low : high, true);
    }
    position = next;
}

void GamepadKeys::Press(Pad& pad, std::string_view key, bool down) {
    if (key.empty()) {
        return;
    }
    if (down) {
        pad.held.insert(std::string(key));
        Input::FeedKeyDown(key);
    } else if (pad.held.erase(std::string(key)) > 0) {
        Input::FeedKeyUp(key);
    }
}

}  // namespace Platform
