#pragma once

#include <cstdint>
#include <string>

namespace Platform {
class Behaviour;
class GameObject;
class RectTransform;
}  // namespace Platform

// Toasts: a short message over everything, near the top or the bottom edge, for a few
// seconds. Toasts do not queue: each is its own copy of the "Message" template at the same
// place, the newest on top.
class SSTools {
public:
    enum Position : std::int32_t { top = 0, bottom = 1 };
    enum Time : std::int32_t { threeSecond = 0, twoSecond = 1, oneSecond = 2 };

    static constexpr const char* MessageTemplate = "Templates/Message";
    // How far inside the edge the panel sits, in layout units.
    static constexpr float EdgeInset = 100.0f;

    SSTools() = delete;

    // Without a runner the toast goes after that many seconds of game time; with one, a routine
    // of the runner removes it after that many seconds of real time. A text longer than the
    // panel holds is cut to what fits, ending in "…". Throws when the template is missing or
    // lacks its panel or label. Answers the toast's copy, whose first child is the panel, for a
    // caller that places it elsewhere.
    static Platform::GameObject& ShowMessage(const std::string& msg, Position position, Time time,
                                             Platform::Behaviour* runner = nullptr);
    // The same for text from outside the game (a server's message): shown as it stands, its
    // markup as plain characters.
    static Platform::GameObject& ShowPlainMessage(const std::string& msg, Position position,
                                                  Time time);
    static void SetPosition(Platform::RectTransform& rectTransform, Position position);
    static void RemoveClone(Platform::GameObject& clone, Time time, Platform::Behaviour* runner);
    // 1 for oneSecond, 2 for twoSecond, 3 for any other value.
    static float Seconds(Time time);

private:
    static Platform::GameObject& Show(const std::string& msg, Position position, Time time,
                                      Platform::Behaviour* runner, bool markup);
};
