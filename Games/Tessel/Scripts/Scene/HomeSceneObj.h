#pragma once

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// The home screen: writes the first-run values each time the screen is made, and opens the
// host's user-info screen from its button.
class HomeSceneObj : public Platform::Behaviour {
public:
    static constexpr const char* ObjectName = "homeScene";

    HomeSceneObj();

    void Awake() override;
    void Start() override;

    void ShowUserInfo();
};

}  // namespace TesselGame
