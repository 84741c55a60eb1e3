#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// Tells the player, by a toast on the level map or the play screen, what happened to their
// progress out of sight: a record kept aside, a result that could not be stored, a level that
// could not be opened, settings the preferences store refuses to keep. Each notice is shown once.
// Lives on one object kept across scenes, which also gives waiting results another try to be stored
// at every change of scene.
class PlayerNotices : public Platform::Behaviour {
public:
    static constexpr const char* ObjectName = "PlayerNotices";

    // Makes the one object, unless it is there.
    static void Install();
    // The text of key in the player's language with {0} = value; the key itself when the
    // language file lacks it (logged).
    static std::string Text(const std::string& key, const std::string& value);
    // Shows text on the next screen that can show it, or on the next screen of that name.
    static void Post(std::string text, std::string onScene = "");
    // Drops what waits to be shown (a test's fresh start).
    static void Clear();

    void Update() override;

private:
    std::string sceneName_;
    const void* scene_ = nullptr;
    bool settingsWereStored_ = true;
};

}  // namespace TesselGame
