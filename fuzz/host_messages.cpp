// links: tessel_game
// Host messages to the play screen as the host can send them: any receiver, any method, any
// text, one message a line as "receiver<TAB>method<TAB>text", each followed by a frame. The
// play screen of level 1 is loaded afresh for every input with the tool exchange open, so the
// messages reach "GameDataObject", "GameExchange", "AdsManager" and the popups; whatever they
// ask, the game goes on and no tool count drops below 0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "Games/Tessel/DesktopHost/DesktopHost.h"
#include "Games/Tessel/GameComponents.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/App/PlatformComponents.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Random.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Resources.h"
#include "Platform/Store/Preferences.h"
#include "support/FuzzCheck.h"

namespace {

// Enough frames for a message's routines to run (a popup closes in half a second).
constexpr int FramesAfterTheMessages = 40;
constexpr std::size_t MostMessages = 64;
constexpr int OpeningSteps = 100;
constexpr float OpeningStepSeconds = 0.1f;

// A writable folder of its own, on a memory file system where there is one: the play screen
// stores a value at every level start.
std::filesystem::path Folder() {
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    return base / ("tessel_fuzz_host_messages_" + std::to_string(::getpid()));
}

void Setup() {
    static const bool done = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        Platform::Log::SetQuiet(true);
        const std::filesystem::path folder = Folder();
        std::filesystem::create_directories(folder);
        Platform::WritableFolder::SetPath(folder.string());
        Platform::Preferences::Open((folder / "preferences.sqlite").string());
        Platform::RegisterPlatformComponents();
        TesselGame::RegisterGameComponents();
        Platform::PackagedData::Mount(TESSEL_DATA_DIR);
        Platform::Resources::SetReader([](const std::string& relative) {
            return Platform::PackagedData::ReadBytes(relative);
        });
        Platform::Layout::SetReader([](const std::string& name) {
            return Platform::PackagedData::ReadText("Layouts/" + name + ".json");
        });
        Platform::Screen::SetSize(1080, 2340);
        TesselGame::HostActivity::SetCurrentActivity(std::make_shared<TesselGame::DesktopHost>(
            TesselGame::DesktopHostSettings{"zh_cn", "30#60", "token", "openid"}));
        return true;
    }();
    (void)done;
}

void PostMessages(std::string_view input, Platform::FrameLoop& loop) {
    std::size_t posted = 0;
    while (!input.empty() && posted < MostMessages) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        const std::size_t first = line.find('\t');
        const std::string_view receiver = line.substr(0, first);
        std::string_view rest =
            first == std::string_view::npos ? std::string_view() : line.substr(first + 1);
        const std::size_t second = rest.find('\t');
        const std::string_view method = rest.substr(0, second);
        const std::string_view text =
            second == std::string_view::npos ? std::string_view() : rest.substr(second + 1);
        Platform::HostMessages::Post(std::string(receiver), std::string(method), std::string(text));
        loop.Run(1);
        ++posted;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    Platform::ScopedRandomSeed seed(1);
    Platform::Preferences::SetInt(TesselGame::PreferenceKeys::CurrentGameLevel.name, 1);
    for (const TesselGame::IntPreference& tool :
         {TesselGame::PreferenceKeys::RefreshMap, TesselGame::PreferenceKeys::AutoConnect,
          TesselGame::PreferenceKeys::UseBomb}) {
        Platform::Preferences::SetInt(tool.name, 1);
    }
    Platform::FrameLoop loop;
    Platform::SceneManager::LoadScene("GameScene");
    loop.Run(2);
    Platform::GameObject* screen = Platform::GameObject::Find("GameDataObject");
    FUZZ_CHECK(screen != nullptr);
    auto* game = screen->GetComponent<TesselGame::GameSceneManager>();
    // Through the opening in long steps, so the messages find the level in play.
    for (int step = 0; step < OpeningSteps && game->gameStatus != TesselGame::GameStatus::Normal;
         ++step) {
        loop.Run(1, OpeningStepSeconds);
    }
    FUZZ_CHECK(game->gameStatus == TesselGame::GameStatus::Normal);
    game->ShowExchangeView(TesselGame::GamePropBomb);
    loop.Run(1);

    PostMessages(std::string_view(reinterpret_cast<const char*>(data), size), loop);
    loop.Run(FramesAfterTheMessages);

    FUZZ_CHECK(TesselGame::GameData::RefreshMapNum() >= 0);
    FUZZ_CHECK(TesselGame::GameData::AutoConnectNum() >= 0);
    FUZZ_CHECK(TesselGame::GameData::UseBombNum() >= 0);
    return 0;
}
