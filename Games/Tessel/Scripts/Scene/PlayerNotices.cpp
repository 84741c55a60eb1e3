/*
 * Collects messages for the player and shows them as toasts on the level map and the play screen.
 * Post only queues; Update, on the object that Install keeps across scene loads, adds its own
 * notices about set-aside records and unsaved settings, then joins what fits the active screen
 * into one toast. The queue is static and separate from that object, so a notice can be posted
 * before Install and waits there.
 */
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"

#include <exception>
#include <vector>

#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Store/Preferences.h"
#include "SSTools/Scripts/SSTools.h"

namespace TesselGame {
namespace {

struct Notice {
    std::string text;
    std::string scene;  // empty: any screen that shows notices
};

std::vector<Notice>& Waiting() {
    static std::vector<Notice> notices;
    return notices;
}

bool ShowsNotices(const std::string& sceneName) {
    return sceneName == "LevelScene" || sceneName == "GameScene";
}

std::string LevelList(const std::vector<int>& levels) {
    std::string text;
    for (const int level : levels) {
        // Levels 3, 7 and 12 become "3, 7, 12".
        text += (text.empty() ? "" : ", ") + std::to_string(level);
    }
    return text;
}

}  // namespace

// Repeated calls are harmless: the object is found by name and no second one is made, which would
// announce things twice.
void PlayerNotices::Install() {
    if (Platform::GameObject::Find(ObjectName) != nullptr) {
        return;
    }
    Platform::GameObject* object = Platform::GameObject::Create(ObjectName);
    Platform::GameObject::DontDestroyOnLoad(object);
    object->AddComponent<PlayerNotices>();
}

std::string PlayerNotices::Text(const std::string& key, const std::string& value) {
    try {
        return FormatText(TesselData::localStringByKey(key), value);
    } catch (const std::exception& error) {
        // A missing or malformed text must not cost the player the notice, so the key and value
        // stand in for it, such as "levelUnavailable 12".
        Platform::Log::Error("no text for " + key + ": " + error.what());
        return key + " " + value;
    }
}

void PlayerNotices::Post(std::string text, std::string onScene) {
    Waiting().push_back({std::move(text), std::move(onScene)});
}

void PlayerNotices::Clear() {
    Waiting().clear();
}

void PlayerNotices::Update() {
    Platform::Scene& scene = Platform::SceneManager::activeScene();
    // Pointer and name are both compared, as a new scene may bear the old name or reuse the old
    // address. Each change of scene gives unsaved results another try at being stored.
    if (&scene != scene_ || scene.name() != sceneName_) {
        scene_ = &scene;
        sceneName_ = scene.name();
        GameDataManager::StoreUnsavedResults();
    }
    // Returning before the checks below leaves settingsWereStored_ untouched, so a refusal that
    // begins on another screen is still told on the next one that shows notices, if it lasts until
    // then.
    if (!ShowsNotices(sceneName_)) {
        return;
    }
    if (const std::vector<int> levels = GameDataManager::TakeSetAsideLevels(); !levels.empty()) {
        Post(Text("recordSetAside", LevelList(levels)));
    }
    // Told once for each time the store starts refusing changes.
    const bool settingsStored = Platform::Preferences::AllStored();
    if (!settingsStored && settingsWereStored_) {
        Post(Text("settingsNotSaved", ""));
    }
    settingsWereStored_ = settingsStored;
    // Toasts do not queue, so what waits for this screen is shown together.
    auto& waiting = Waiting();
    std::string message;
    std::erase_if(waiting, [&](const Notice& notice) {
        if (!notice.scene.empty() && notice.scene != sceneName_) {
            // A notice meant for another scene stays queued until that scene is active or Clear
            // drops it.
            return false;
        }
        message += (message.empty() ? "" : "\n") + notice.text;
        return true;
    });
    if (!message.empty()) {
        SSTools::ShowMessage(message, SSTools::bottom, SSTools::threeSecond, this);
    }
}

}  // namespace TesselGame
