// links: tessel_game
// Layouts on arbitrary JSON text, with every component type the game registers and the game's
// packaged data and templates: building one gives objects or a LayoutError, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Games/Common/CommonComponents.h"
#include "Games/Tessel/Scripts/Play/PlayComponents.h"
#include "Games/Tessel/Scripts/Popup/PopupComponents.h"
#include "Games/Tessel/Scripts/Scene/SceneComponents.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Audio/MusicSource.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UIComponents.h"

namespace {

constexpr const char* InputName = "FuzzInput";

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

// The game's packaged data, as the app mounts it: pictures named in fields load for real, and a
// template is read from "Layouts/<name>.json".
void Setup() {
    static const bool done = [] {
        Platform::Log::SetQuiet(true);
        RegisterEveryComponent();
        Platform::PackagedData::Mount(TESSEL_DATA_DIR);
        Platform::Resources::SetReader([](const std::string& relative) {
            return Platform::PackagedData::ReadBytes(relative);
        });
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    const std::string input(reinterpret_cast<const char*>(data), size);
    Platform::FrameLoop loop;
    // Setting the reader also empties the layout cache, so no input sees the one before it.
    Platform::Layout::SetReader([&](const std::string& name) -> std::optional<std::string> {
        if (name == InputName) {
            return input;
        }
        return Platform::PackagedData::ReadText("Layouts/" + name + ".json");
    });
    try {
        const std::vector<std::unique_ptr<Platform::GameObject>> roots =
            Platform::Layout::Build(InputName);
    } catch (const Platform::LayoutError&) {
    }
    Platform::Layout::SetReader(nullptr);
    return 0;
}
