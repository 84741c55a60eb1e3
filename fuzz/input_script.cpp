// links: tessel_platform
// The input script parser: any text gives either commands within their bounds, or an error
// that names the file and a line of it.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "Platform/App/InputScript.h"
#include "support/FuzzCheck.h"

namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;
constexpr const char* FileName = "script.txt";

bool OnScreen(const Platform::Vector2& point) {
    // Both edges count as on screen, so x = 1080 passes and 1080.5 fails. A NaN coordinate fails
    // too, since its comparisons are false.
    return point.x >= 0.0f && point.x <= Width && point.y >= 0.0f && point.y <= Height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same set goes to Parse and is looked up again under Kind::Game, so a game command
    // outside these two names aborts the run.
    const std::set<std::string, std::less<>> gameCommands = {"autoplay", "settle"};
    try {
        const Platform::InputScript script =
            Platform::InputScript::Parse(text, FileName, gameCommands, Width, Height);
        int lastLine = 0;
        for (const Platform::InputScript::Command& command : script.commands()) {
            // Strictly rising from 0 means lines are numbered from 1, commands keep the order of
            // the text, and no two share a line.
            FUZZ_CHECK(command.line > lastLine);
            lastLine = command.line;
            using Kind = Platform::InputScript::Kind;
            switch (command.kind) {
                case Kind::Wait:
                    FUZZ_CHECK(command.frames >= 0);
                    break;
                case Kind::Tap:
                    FUZZ_CHECK(OnScreen(command.from));
                    break;
                case Kind::Drag:
                    // A drag needs at least one frame, whereas a wait of 0 frames is accepted.
                    FUZZ_CHECK(command.frames >= 1 && OnScreen(command.from) &&
                               OnScreen(command.to));
                    break;
                case Kind::Press:
                case Kind::Key:
                case Kind::Shot:
                case Kind::Dump:
                    FUZZ_CHECK(!command.text.empty());
                    break;
                case Kind::Game:
                    FUZZ_CHECK(gameCommands.contains(command.text));
                    break;
                case Kind::Quit:
                    break;
            }
        }
    } catch (const Platform::InputScript::Error& error) {
        // The handler also catches classes derived from Error; this call aborts on those. An
        // exception of another type is not caught here and ends the run.
        Fuzz::ExpectExactly(error);
        const std::string_view message = error.what();
        FUZZ_CHECK(message.starts_with(std::string(FileName) + ":"));
    }
    return 0;
}
