// links: tessel_game
// Replies of the maker's server, which reach the game through the host: any text flattens to a
// table of paths and values or is refused with std::invalid_argument, never another failure.
// Every path names a value below the root.
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> flat;
    try {
        flat = TesselGame::GameCommon::ConvertToDictionary(reply);
    } catch (const std::invalid_argument& error) {
        Fuzz::ExpectExactly(error);
        return 0;
    }
    for (const auto& [path, value] : flat) {
        FUZZ_CHECK(!path.empty());
    }
    return 0;
}
