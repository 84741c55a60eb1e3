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

#include "Games/Tessel/GameComponents.h"
#include "Platform/App/PlatformComponents.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Render/Resources.h"

namespace {

constexpr const char* InputName = "FuzzInput";

// The game's packaged data, as the app mounts it: pictures named in fields load for real, and a
// template is read from "Layouts/<name>.json".
void Setup() {
    static const bool done = [] {
        Platform::Log::SetQuiet(true);
        Platform::RegisterPlatformComponents();
        TesselGame::RegisterGameComponents();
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
