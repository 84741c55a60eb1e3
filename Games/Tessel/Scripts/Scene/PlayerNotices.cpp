/*
 * Collects notices in one shared list and, once a frame, joins those that fit the current scene
 * into a single toast. Update first gives unsaved data another try, then asks the data manager and
 * the preferences for news, turns it into notices and shows what is waiting. The warning about an
 * unsaved result takes another path: it is an object on the screen, which stays until the result
 * is stored or the warning is tapped.
 */
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Time.h"
#include "Platform/Store/Preferences.h"
#include "Platform/Store/PreferencesError.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "SSTools/Scripts/SSTools.h"

namespace TesselGame {
namespace {

struct Notice {
    std::string text;
    std::string scene;  // empty: any screen that shows notices
};

// Made at first use and not tied to the PlayerNotices object, so a notice can be posted before
// that object exists and waits here until a frame can show it.
std::vector<Notice>& Waiting() {
    static std::vector<Notice> notices;
    return notices;
}

bool ShowsNotices(const std::string& sceneName) {
    return sceneName == "LevelScene" || sceneName == "GameScene";
}

constexpr float ResultNoticeLines = 3.0f;
// How often a result that waits to be stored is tried again, in real seconds of frames.
constexpr double RetrySeconds = 1.0;

std::string LevelList(const std::vector<int>& levels) {
    std::string text;
    for (const int level : levels) {
        // The separator goes before each level but the first: {3, 7} gives "3, 7", and an empty
        // list gives an empty text.
        text += (text.empty() ? "" : ", ") + std::to_string(level);
    }
    return text;
}

}  // namespace

void PlayerNotices::Install() {
    // The object outlives scene changes, so a later call has to find it and do nothing; two of
    // them would both poll and both show toasts.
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
        // Error paths call this too, so a failed lookup must not throw again: for level 12 the
        // player would read "levelUnavailable 12".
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

std::string PlayerNotices::LevelUnavailableText(int gameLevels, const std::exception& reason) {
    // The default is for damaged data: a LevelDataError matches neither cast below and keeps it.
    const char* key = "levelUnavailable";
    if (const auto* file = dynamic_cast<const Platform::FileError*>(&reason)) {
        switch (file->cause()) {
            case Platform::FileCause::DiskFull:
                key = "levelDiskFull";
                break;
            case Platform::FileCause::ReadOnly:
                key = "levelReadOnly";
                break;
            case Platform::FileCause::Other:
                key = "levelUnreadable";
                break;
        }
    } else if (dynamic_cast<const Platform::PreferencesError*>(&reason) != nullptr) {
        key = "levelUnreadable";
    }
    return Text(key, std::to_string(gameLevels));
}

void PlayerNotices::RetryWaitingWrites() {
    Platform::Preferences::RetryKept();
    const double now = Platform::Time::unscaledTimeAsDouble();
    if (GameDataManager::HasUnsavedResults() && now - lastRetry_ >= RetrySeconds) {
        // Set before the try, so that a failed one also waits the full RetrySeconds before the
        // next.
        lastRetry_ = now;
        GameDataManager::StoreUnsavedResults();
    }
}

void PlayerNotices::ShowResultNotice() {
    if (!GameDataManager::HasUnsavedResults()) {
        // With nothing left unsaved the notice goes, and an earlier tap is forgotten, so the next
        // unsaved result gets a notice of its own.
        Platform::GameObject::Destroy(resultNotice_.get());
        resultNoticeClosed_ = false;
        return;
    }
    // This runs frame after frame, so a notice already on show, or one the player has tapped away,
    // must stop another from being made.
    if (resultNotice_ || resultNoticeClosed_) {
        return;
    }
    // The toast's own look, at the top where the toasts do not come, and without its timer.
    Platform::GameObject* notice = Platform::Layout::Instantiate(SSTools::MessageTemplate);
    Platform::Transform* panel = notice->transform().Find("Panel");
    Platform::Transform* label = notice->transform().Find("Panel/Content/Label");
    if (panel == nullptr || label == nullptr) {
        Platform::GameObject::Destroy(notice);
        throw std::runtime_error(std::string("the toast template ") + SSTools::MessageTemplate +
                                 " lacks its panel or label");
    }
    label->gameObject().GetComponent<Platform::Text>()->text = Text("resultNotSaved", "");
    Platform::RectTransform& panelRect = Platform::RectTransform::Of(panel->gameObject());
    SSTools::SetPosition(panelRect, SSTools::top);
    // Room for the three lines this notice takes, where a toast has two.
    panelRect.sizeDelta.y *= ResultNoticeLines / 2.0f;
    Platform::RectTransform& labelRect = Platform::RectTransform::Of(label->gameObject());
    labelRect.sizeDelta.y *= ResultNoticeLines / 2.0f;
    // The panel has to take pointer hits itself for the button added below to be tapped.
    if (auto* image = panel->gameObject().GetComponent<Platform::Image>()) {
        image->raycastTarget = true;
    }
    // The tap comes in a later frame, when either object may be gone; the references then give
    // null, where raw pointers would dangle.
    Platform::ObjectRef<PlayerNotices> self(this);
    Platform::ObjectRef<Platform::GameObject> shown(notice);
    panel->gameObject().AddComponent<Platform::Button>()->onClick.AddListener([self, shown] {
        if (PlayerNotices* notices = self.get()) {
            notices->resultNoticeClosed_ = true;
        }
        Platform::GameObject::Destroy(shown.get());
    });
    notice->transform().SetAsLastSibling();
    resultNotice_ = shown;
}

void PlayerNotices::Update() {
    Platform::Scene& scene = Platform::SceneManager::activeScene();
    // Both are compared: a reloaded scene keeps its name, and a new scene may lie at the address
    // of an old one. scene_ is just compared, not followed, as its scene may be gone.
    if (&scene != scene_ || scene.name() != sceneName_) {
        scene_ = &scene;
        sceneName_ = scene.name();
        // Restarts the wait, so that RetryWaitingWrites below does not try the same results again
        // in this frame.
        lastRetry_ = Platform::Time::unscaledTimeAsDouble();
        GameDataManager::StoreUnsavedResults();
    }
    RetryWaitingWrites();
    if (!ShowsNotices(sceneName_)) {
        return;
    }
    ShowResultNotice();
    // Reached just on a screen that shows notices, so the news is not taken before it can be told.
    if (const std::vector<int> levels = GameDataManager::TakeSetAsideLevels(); !levels.empty()) {
        Post(Text("recordSetAside", LevelList(levels)));
    }
    if (Platform::Preferences::TakeReset()) {
        Post(Text("settingsReset", ""));
    }
    // Told once for each time the store starts refusing changes.
    const bool settingsStored = Platform::Preferences::AllStored();
    // Only the step from stored to refused posts: the states true, false, false, true, false give
    // two notices.
    if (!settingsStored && settingsWereStored_) {
        Post(Text("settingsNotSaved", ""));
    }
    settingsWereStored_ = settingsStored;
    // Toasts do not queue, so what waits for this screen is shown together.
    auto& waiting = Waiting();
    std::string message;
    // Joins and removes in one pass. Notices "A" and "B" become two lines of one toast, while one
    // tied to another scene stays in the list for later.
    std::erase_if(waiting, [&](const Notice& notice) {
        if (!notice.scene.empty() && notice.scene != sceneName_) {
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
