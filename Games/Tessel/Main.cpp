// The tessel program: the platform's application shell with the game's screens registered.

#include <memory>
#include <string>

#include "Games/Tessel/Scripts/Host/DesktopHost.h"
#include "Games/Tessel/Scripts/Play/Autoplay.h"
#include "Games/Tessel/Scripts/Play/ScreenshotPopup.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Scene/GameComponents.h"
#include "Platform/App/Application.h"
#include "Platform/App/CommandLine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Store/Preferences.h"

int main(int argc, char** argv) {
    // Until the home screen and the level map are in, the game opens on the play screen.
    Platform::Application app("tessel", TESSEL_VERSION, "GameScene", TESSEL_DATA_DIR);

    int level = 1;
    bool autoplay = false;
    app.AddFlag("--level", "N", "the level the play screen opens with (default 1)",
                [&level](const std::string& value) -> std::string {
                    const auto number = Platform::CommandLine::ParseInt(value, 1, 100000);
                    if (!number) {
                        return "expected a level number from 1";
                    }
                    level = *number;
                    return "";
                });
    app.AddSwitch("--autoplay",
                  "play the level by itself, print \"level N: win|lose score S stars K time T\" "
                  "and exit",
                  [&autoplay] { autoplay = true; });

    std::string popup;
    app.AddFlag("--popup", "KIND",
                "open a popup once the level has started: win, lose, pause, exchange or toast",
                [&popup](const std::string& value) -> std::string {
                    if (!TesselGame::ScreenshotPopup::IsKnown(value)) {
                        return "expected win, lose, pause, exchange or toast";
                    }
                    popup = value;
                    return "";
                });
    TesselGame::DesktopHost::Install(app);
    app.AddScriptCommand("autoplay", [] {
        auto over = std::make_shared<bool>(false);
        TesselGame::Autoplay::Begin([over] { *over = true; });
        return [over] { return *over; };
    });

    app.OnStart([&] {
        TesselGame::RegisterGameComponents();
        // What the home screen writes on a first run, since the play screen comes first here.
        TesselGame::GameData::InitGameData();
        Platform::Preferences::SetInt(TesselGame::PreferenceKeys::CurrentGameLevel.name, level);
        if (autoplay) {
            TesselGame::Autoplay::Begin([] { Platform::Application::Quit(); });
        }
        if (!popup.empty()) {
            Platform::GameObject* opener = Platform::GameObject::Create("ScreenshotPopup");
            Platform::GameObject::DontDestroyOnLoad(opener);
            opener->AddComponent<TesselGame::ScreenshotPopup>()->popup = popup;
        }
    });
    return app.Run(argc, argv);
}
