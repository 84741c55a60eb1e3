// links: tessel_game
// Layouts on arbitrary JSON text, with every component type the game registers and the game's
// own templates to copy: building one gives objects or a LayoutError, never a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Games/Common/CommonComponents.h"
#include "Games/Tessel/Scripts/Play/PlayComponents.h"
#include "Games/Tessel/Scripts/Popup/PopupComponents.h"
#include "Games/Tessel/Scripts/Scene/SceneComponents.h"
#include "Platform/Audio/MusicSource.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UIComponents.h"

namespace {

constexpr const char* InputName = "FuzzInput";

// The packaged layouts by name ("Templates/WinPopup"), read once.
std::map<std::string, std::string> PackagedLayouts() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(TESSEL_SOURCE_DIR) / "assets" / "Layouts";
    std::map<std::string, std::string> layouts;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            std::ifstream file(entry.path(), std::ios::binary);
            std::string name =
                fs::relative(entry.path(), root).replace_extension().generic_string();
            layouts[std::move(name)] = {std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
        }
    }
    return layouts;
}

// What the game registers at start-up, the platform's own types included.
void RegisterEveryComponent() {
    Platform::ComponentRegistry::Register<Platform::Camera>("Camera");
    Platform::ComponentRegistry::Register<Platform::SpriteRenderer>("SpriteRenderer");
    Platform::ComponentRegistry::Register<Platform::LineRenderer>("LineRenderer");
    Platform::ComponentRegistry::Register<Platform::MusicSource>("MusicSource");
    Platform::RegisterUIComponents();
    TesselGame::RegisterCommonComponents();
    TesselGame::RegisterSceneComponents();
    TesselGame::RegisterPopupComponents();
    TesselGame::RegisterPlayComponents();
}

const std::map<std::string, std::string>& Setup() {
    static const std::map<std::string, std::string> layouts = [] {
        Platform::Log::SetQuiet(true);
        RegisterEveryComponent();
        return PackagedLayouts();
    }();
    return layouts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::map<std::string, std::string>& packaged = Setup();
    const std::string input(reinterpret_cast<const char*>(data), size);
    Platform::FrameLoop loop;
    // Setting the reader also empties the layout cache, so no input sees the one before it.
    Platform::Layout::SetReader([&](const std::string& name) -> std::optional<std::string> {
        if (name == InputName) {
            return input;
        }
        const auto found = packaged.find(name);
        return found != packaged.end() ? std::optional(found->second) : std::nullopt;
    });
    try {
        const std::vector<std::unique_ptr<Platform::GameObject>> roots =
            Platform::Layout::Build(InputName);
    } catch (const Platform::LayoutError&) {
    }
    Platform::Layout::SetReader(nullptr);
    return 0;
}
