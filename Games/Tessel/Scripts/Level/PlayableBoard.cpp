/*
 * Judges in two passes whether a dealt grid can be finished in pairs. The first walks the cells
 * row by row, stops at a filled cell without a usable animal and counts the others by kind; the
 * second looks for a kind with an odd count.
 */
#include "Games/Tessel/Scripts/Level/PlayableBoard.h"

#include "Games/Tessel/Scripts/Level/AnimalKinds.h"

#include <algorithm>
#include <map>

namespace TesselGame {
namespace {

// Uses the indexes stored in the cell, not its position in the grid, so they must be set for the
// message to point at the right place.
std::string CellName(const BaseBlockInfo& cell) {
    return "cell " + std::to_string(cell.rowIndex) + "," + std::to_string(cell.colIndex);
}

}  // namespace

std::optional<std::string> PlayableBoard::Problem(
    const std::vector<std::vector<BaseBlockInfo>>& grid) {
    // Kinds in the order they are first met, so that the message names the first one at fault.
    std::vector<std::string> order;
    std::map<std::string, int, std::less<>> counts;
    for (const auto& row : grid) {
        for (const BaseBlockInfo& cell : row) {
            if (cell.blockType != BlockType_Fill) {
                continue;
            }
            if (!cell.animationName || cell.animationName->empty()) {
                return CellName(cell) + " is filled but shows no animal";
            }
            const std::string& kind = *cell.animationName;
            if (std::find(AnimalKinds.begin(), AnimalKinds.end(), kind) == AnimalKinds.end()) {
                return CellName(cell) + " shows \"" + kind + "\", which is no animal of the game";
            }
            // The old count is 0 only at the first meeting, so each kind enters order once.
            if (counts[kind]++ == 0) {
                order.push_back(kind);
            }
        }
    }
    if (order.empty()) {
        return "no cell is filled";
    }
    for (const std::string& kind : order) {
        // With one kind on 2 cells and the next on 3, the second is named.
        if (counts[kind] % 2 != 0) {
            return "\"" + kind + "\" lies on " + std::to_string(counts[kind]) +
                   " cells, so one of its tiles has no partner";
        }
    }
    return std::nullopt;
}

}  // namespace TesselGame
