// links: tessel_rules
// Level map files: any bytes make a rectangular grid of cells in their places, or a
// LevelDataError; and a grid for a deal holds only 0 and 1 and filled cells that pair up.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Games/Tessel/Scripts/Level/LevelDataError.h"
#include "Games/Tessel/Scripts/Level/LevelMask.h"
#include "support/FuzzCheck.h"
#include "support/GridCheck.h"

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
    const std::size_t filled = Fuzz::CheckGrid(grid);
    std::size_t cells = 0;
    for (const auto& row : grid) {
        cells += row.size();
        for (const BaseBlockInfo& cell : row) {
            FUZZ_CHECK(!cell.animationName);
        }
    }
    // Every line holds one field more than it has commas, and a filled field is a lone "1".
    FUZZ_CHECK(cells ==
               grid.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')));
    FUZZ_CHECK(filled <= static_cast<std::size_t>(std::count(text.begin(), text.end(), '1')));

    // A mask for a deal has the same grid, only 0 and 1 in it, and filled cells that pair up.
    LevelMask::Grid playable;
    try {
        playable = LevelMask::ParsePlayable(text, "fuzz.csv");
    } catch (const LevelDataError&) {
        return 0;
    }
    FUZZ_CHECK(playable == grid);
    FUZZ_CHECK(filled > 0 && filled % 2 == 0);
    // Every field is a single digit, so the digits are the cells.
    FUZZ_CHECK(cells == static_cast<std::size_t>(std::count(text.begin(), text.end(), '0') +
                                                 std::count(text.begin(), text.end(), '1')));
    return 0;
}
