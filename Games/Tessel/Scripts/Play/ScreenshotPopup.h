#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// Opens a popup for a screenshot run: one of the play screen's ("win", "lose", "pause",
// "exchange" for the bomb, or "toast") as soon as its level has started, or the settings popup
// ("settings") on whatever screen comes first. Lives on an object kept across scene loads, made
// before the first screen exists, and goes once it has opened its popup.
class ScreenshotPopup : public Platform::Behaviour {
public:
    std::string popup;

    static constexpr const char* SettingsTemplate = "Templates/GameSetting";

    static bool IsKnown(const std::string& popup);
    // All but the settings popup belong to the play screen.
    static bool NeedsPlayScreen(const std::string& popup);

    void Update() override;

private:
    void OpenSettings();
};

}  // namespace TesselGame
