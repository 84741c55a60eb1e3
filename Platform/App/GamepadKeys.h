#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

union SDL_Event;
struct _SDL_GameController;

namespace Platform {

// Gamepads, through SDL's game controller interface, played as the keyboard, so every screen
// that takes keys takes a gamepad with nothing more: the d-pad and the left stick are the
// arrows, A is Enter, B is Escape, Start is P (pause), the left shoulder is 1 (shuffle), the
// right shoulder 2 (auto-connect) and either trigger 3 (bomb). Pads come and go while the game
// runs; the keys a pad holds are let go when it goes.
class GamepadKeys {
public:
    // How far a stick or trigger goes (of 32767) before it presses, and back before it lets go.
    static constexpr int PressAt = 16000;
    static constexpr int ReleaseAt = 8000;

    // The key of a button (an SDL_GameControllerButton); empty for one that plays none.
    static std::string_view KeyOfButton(int button);
    // Where an axis that stood at `previous` (-1, 0 or 1) stands at `value`; triggers only
    // reach 0 and 1.
    static int AxisPosition(int previous, int value);

    GamepadKeys() = default;
    ~GamepadKeys();
    GamepadKeys(const GamepadKeys&) = delete;
    GamepadKeys& operator=(const GamepadKeys&) = delete;

    // Opens SDL's game controller interface, once; without it, pads are simply not played.
    void Listen();
    bool listening() const { return listening_; }
    // Takes the event when it is about a pad.
    bool Handle(const SDL_Event& event);

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::map<int, int> axes;     // axis -> -1, 0, 1
        std::set<std::string> held;  // keys this pad holds down
    };

    void Open(int deviceIndex);
    void Close(int instance);
    void Axis(Pad& pad, int axis, int value);
    static void Press(Pad& pad, std::string_view key, bool down);

    bool listening_ = false;
    bool available_ = false;
    std::map<int, Pad> pads_;  // by joystick instance id
};

}  // namespace Platform
