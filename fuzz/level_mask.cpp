// links: tessel_rules
// Level map files: any bytes make a rectangular grid of cells in their places, or a
// LevelDataError.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Games/Tessel/Scripts/Level/LevelDataError.h"
#include "Games/Tessel/Scripts/Level/LevelMask.h"
#include "support/FuzzCheck.h"

using namespace TesselGame;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelMask::Grid grid;
    try {
        grid = LevelMask::Parse(text, "fuzz.csv");
    } catch (const LevelDataError&) {
        return 0;
    }
    FUZZ_CHECK(!grid.empty());
    std::size_t cells = 0;
    std::size_t filled = 0;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        FUZZ_CHECK(grid[row].size() == grid.front().size());
        for (std::size_t col = 0; col < grid[row].size(); ++col) {
            const BaseBlockInfo& cell = grid[row][col];
            FUZZ_CHECK(cell.rowIndex == static_cast<std::int32_t>(row));
            FUZZ_CHECK(cell.colIndex == static_cast<std::int32_t>(col));
            FUZZ_CHECK(cell.blockType == BlockType_None || cell.blockType == BlockType_Fill);
            FUZZ_CHECK(!cell.animationName);
            filled += cell.blockType == BlockType_Fill ? 1 : 0;
        }
        cells += grid[row].size();
    }
    // Every line holds one field more than it has commas, and a filled field is a lone "1".
    FUZZ_CHECK(cells ==
               grid.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')));
    FUZZ_CHECK(filled <= static_cast<std::size_t>(std::count(text.begin(), text.end(), '1')));
    return 0;
}
