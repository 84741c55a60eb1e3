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
    for (std::size_t row = 0; row < grid.size(); ++row) {
        FUZZ_CHECK(grid[row].size() == grid.front().size());
        for (std::size_t col = 0; col < grid[row].size(); ++col) {
            const BaseBlockInfo& cell = grid[row][col];
            FUZZ_CHECK(cell.rowIndex == static_cast<std::int32_t>(row));
            FUZZ_CHECK(cell.colIndex == static_cast<std::int32_t>(col));
            FUZZ_CHECK(cell.blockType == BlockType_None || cell.blockType == BlockType_Fill);
        }
    }
    const std::string encoded = MapInfoRecord::Encode(info);
    FUZZ_CHECK(MapInfoRecord::Decode(encoded, Level) == info);
    return 0;
}
