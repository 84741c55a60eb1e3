#pragma once

#include <exception>
#include <string>

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"

namespace TesselGame {

// Tells the player, by a toast on the level map or the play screen, what happened to their
// progress out of sight: a record kept aside, a level that could not be opened, settings the
// preferences store refuses to keep or had to start afresh. Each notice is shown once. A result
// that could not be stored is the one thing that would be lost: its notice stays at the top of
// the screen, above the toasts, until the player taps it or the result is stored. Lives on one
// object kept across scenes, which also gives what waits to be stored another try at every
// change of scene and every RetrySeconds.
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
    // The toast that says why a level cannot be opened, by what stopped it: a full disk, a
    // folder that cannot be written, a disk error, or damaged data.
    static std::string LevelUnavailableText(int gameLevels, const std::exception& reason);

    void Update() override;

private:
    void RetryWaitingWrites();
    void ShowResultNotice();

    std::string sceneName_;
    const void* scene_ = nullptr;
    bool settingsWereStored_ = true;
    double lastRetry_ = 0.0;
    Platform::ObjectRef<Platform::GameObject> resultNotice_;
    bool resultNoticeClosed_ = false;
};

}  // namespace TesselGame
