// The tessel program: the platform's application shell with the game's screens registered.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Games/Tessel/DesktopHost/DesktopHost.h"
#include "Games/Tessel/GameComponents.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Play/Autoplay.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Games/Tessel/Scripts/Play/ScreenshotPopup.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Platform/App/Application.h"
#include "Platform/Base/CommandLine.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Store/Preferences.h"

namespace {

constexpr const char* HomeScene = "HomeScene";
constexpr const char* PlayScene = "GameScene";

}  // namespace

int main(int argc, char** argv) {
    Platform::Application app("tessel", TESSEL_VERSION, HomeScene, TESSEL_DATA_DIR);
    app.SetTitle("Tessel");

    // A level asked for on the command line goes straight to the play screen; otherwise the
    // game starts where a player starts, on the home screen, and the stored level stays.
    std::optional<int> level;
    bool autoplay = false;
    app.AddFlag("--level", "N",
                "open the play screen on level N (implies --scene GameScene; stores N as the "
                "level to play)",
                [&](const std::string& value) -> std::string {
                    const auto number = Platform::CommandLine::ParseInt(
                        value, 1, TesselGame::GameDataManager::LastLevel);
                    if (!number) {
                        return "expected a level number from 1 to " +
                               std::to_string(TesselGame::GameDataManager::LastLevel);
                    }
                    level = *number;
                    app.SetDefaultScene(PlayScene);
                    return "";
                });
    app.AddSwitch("--autoplay",
                  "play the level by itself (implies --scene GameScene), print \"level N: "
                  "win|lose score S stars K time T\" and exit",
                  [&] {
                      autoplay = true;
                      app.SetDefaultScene(PlayScene);
                  });

    std::string popup;
    app.AddFlag("--popup", "KIND",
                "open a popup for a screenshot: win, lose, pause, exchange or toast once the "
                "level has started (implies --scene GameScene), or settings on any screen",
                [&](const std::string& value) -> std::string {
                    if (!TesselGame::ScreenshotPopup::IsKnown(value)) {
                        return "expected win, lose, pause, exchange, toast or settings";
                    }
                    popup = value;
                    if (TesselGame::ScreenshotPopup::NeedsPlayScreen(value)) {
                        app.SetDefaultScene(PlayScene);
                    }
                    return "";
                });
    // The interstitial after a level is asked for a second after its end popup.
    TesselGame::DesktopHost::Install(app, [] {
        Platform::GameObject* object = Platform::GameObject::Find("GameDataObject");
        auto* scene =
            object != nullptr ? object->GetComponent<TesselGame::GameSceneManager>() : nullptr;
        return scene != nullptr && scene->interstitialPending;
    });
    app.SetDataFiles([](std::string_view name) {
        return TesselGame::GameDataManager::IsLevelDataFileName(name) ||
               name == TesselGame::DesktopHost::UniqueIdFile;
    });
    app.AddScriptCommand("autoplay", [] {
        auto over = std::make_shared<bool>(false);
        TesselGame::Autoplay::Begin([over] { *over = true; }, false);
        return [over] { return *over; };
    });

    app.OnStart([&] {
        TesselGame::RegisterGameComponents();
        TesselGame::PlayerNotices::Install();
        // A player passes the home screen, which writes the first-run values, before any
        // other screen; a run that opens on another screen writes them the same way.
        if (app.options().scene != HomeScene) {
            TesselGame::GameData::InitGameData();
        }
        if (level) {
            if (app.options().scene == PlayScene) {
                TesselGame::Write(TesselGame::PreferenceKeys::CurrentGameLevel, *level);
            } else {
                Platform::Log::Warning("--level applies to the play screen only; " +
                                       app.options().scene + " opens without it");
            }
        }
        if (autoplay) {
            TesselGame::Autoplay::Begin([] { Platform::Application::Quit(); }, true);
        }
        if (!popup.empty()) {
            Platform::GameObject* opener = Platform::GameObject::Create("ScreenshotPopup");
            Platform::GameObject::DontDestroyOnLoad(opener);
            opener->AddComponent<TesselGame::ScreenshotPopup>()->popup = popup;
        }
    });
    // Posts still in flight end (within their time-out) while the run's log levels stand.
    app.OnExit([] {
        TesselGame::DesktopHost::Uninstall();
        return true;
    });
    // What a full disk refused until now is tried once more; what still fails is lost with the
    // run, which the player must hear: the run fails, each loss named in the log.
    app.OnExit([] {
        const bool results = TesselGame::GameDataManager::StoreKeptResults();
        const bool settings = Platform::Preferences::StoreKept();
        Platform::Preferences::Close();
        return results && settings;
    });
    const int exitCode = app.Run(argc, argv);
    // A run that stopped before its frame loop has its host still installed.
    TesselGame::DesktopHost::Uninstall();
    return exitCode;
}
