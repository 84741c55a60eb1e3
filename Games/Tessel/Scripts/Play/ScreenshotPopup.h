#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// Opens one of the play screen's popups as soon as its level has started, so that a screenshot
// run shows it: "win", "lose", "pause", "exchange" (for the bomb) or "toast". Lives on an
// object kept across scene loads, made before the play screen exists, and goes once it has
// opened its popup.
class ScreenshotPopup : public Platform::Behaviour {
public:
    std::string popup;

    static bool IsKnown(const std::string& popup);

    void Update() override;
};

}  // namespace TesselGame
