#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"

// The base of the game's service behaviours. Its page-view and event hooks are where an
// analytics service would be told; the game has none, so they do nothing.
class BaseBehaviour : public Platform::Behaviour {
public:
    void BeginPageViewLog(const std::string& pageName) {}
    void EndPageViewLog(const std::string& pageName) {}
    void uMengEvent(const std::string& eventName, const std::string& label) {}
};
