#pragma once

#include <string>

#include "Games/Tessel/Scripts/Board/BaseBlockInfo.h"
#include "Games/Tessel/Scripts/Board/GridPoint.h"
#include "Platform/Base/Math.h"

namespace TesselGame {

// One cell of the live board. The rules keep no pointer to a screen object: the play screen keeps
// each tile's picture beside its cell.
struct BlockInfo : BaseBlockInfo {
    // The cell's area in world units; x is the left edge, y the lower edge.
    Platform::Rect rect;
    // Inset of the tile inside its cell on every side.
    float paddingWidth = 0.0f;
    bool selected = false;
    // The cell held a tile that was removed during this play.
    bool removed = false;
    // (colIndex, rowIndex).
    GridPoint blockIndex;

    // Half-open on the right and upper sides, so a point on a shared edge lies in one cell only.
    bool checkCurrentBlock(Platform::Vector2 position) const;

    std::string ToString() const;

    bool operator==(const BlockInfo&) const = default;
};

}  // namespace TesselGame
