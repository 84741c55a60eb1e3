// links: tessel_rules
// Level record files, which a player or a broken write can leave in any state: any bytes decode
// to a record that keeps its promises and reads back unchanged after encoding, or give a
// RecordFormatError.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Games/Tessel/Scripts/Level/MapInfoRecord.h"
#include "support/FuzzCheck.h"
#include "support/GridCheck.h"

using namespace TesselGame;

namespace {

constexpr int Level = 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MapInfo info;
    try {
        info = MapInfoRecord::Decode(text, Level);
    } catch (const RecordFormatError&) {
        return 0;
    }
    FUZZ_CHECK(info.gameLevels == Level);
    const auto& grid = info.m_blockBaseInfoList;
    FUZZ_CHECK(!grid.empty() && !grid.front().empty());
    Fuzz::CheckGrid(grid);
    const std::string encoded = MapInfoRecord::Encode(info);
    FUZZ_CHECK(MapInfoRecord::Decode(encoded, Level) == info);
    return 0;
}
