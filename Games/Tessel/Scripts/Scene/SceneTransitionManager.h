#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// A request to go to another screen: buttons carry one with its target set in the layout and
// bind their press to "PerformTransition"; the end-of-level popups make their own.
class SceneTransitionManager : public Platform::Behaviour {
public:
    // A target never set names no scene, so its load fails and the screen stays.
    std::string scene = "<Insert scene name>";

    SceneTransitionManager();

    void PerformTransition();

    void Fields(Platform::FieldVisitor& visitor) override;
};

}  // namespace TesselGame
