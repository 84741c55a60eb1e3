#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// Every change of screen: an object "Transition" loads the next scene in the background and
// goes away with the old one. The current screen stays visible and usable until then; when the
// load fails, the screen simply stays.
class SceneTransitionAnimation : public Platform::Behaviour {
public:
    static constexpr const char* ObjectName = "Transition";

    static void LoadLevel(const std::string& sceneName);
    void StartFade(const std::string& sceneName);

private:
    static Platform::Routine LoadSceneRoutine(std::string sceneName);
};

}  // namespace TesselGame
