/*
 * Tests whether a point lies in a cell's rectangle and prints the cell's position, row before
 * column.
 */
#include "Games/Tessel/Scripts/Board/BlockInfo.h"

namespace TesselGame {

bool BlockInfo::checkCurrentBlock(Platform::Vector2 position) const {
    return rect.Contains(position);
}

std::string BlockInfo::ToString() const {
    return "This block row:" + std::to_string(blockIndex.y) +
           " col:" + std::to_string(blockIndex.x);
}

}  // namespace TesselGame
