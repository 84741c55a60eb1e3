/*
 * Picks a tile for the keyboard cursor by reading the board's cells, keeping no state between
 * calls. Next walks the straight line first and scores the whole board only when that line has no
 * tile, while Start scores by distance from the middle. Both use whole numbers and settle ties by
 * reading order.
 */
#include "Games/Tessel/Scripts/Play/BoardCursor.h"

#include <cstdlib>
#include <limits>
#include <vector>

namespace TesselGame {
namespace {

// Read straight from the cells: the rules' lookups log every point they are asked about.
bool IsTile(const Board& board, GridPoint point) {
    // Negative values must be refused before the casts below, which would turn them into huge
    // indexes. The column is checked against the length of its own row.
    if (point.x < 0 || point.y < 0 || point.y >= board.rowCount()) {
        return false;
    }
    const std::vector<BlockInfo>& row = board.m_blockInfoList[static_cast<std::size_t>(point.y)];
    const auto column = static_cast<std::size_t>(point.x);
    return column < row.size() && row[column].blockType == BlockType_Fill;
}

}  // namespace

GridPoint BoardCursor::Next(const Board& board, GridPoint from, GridPoint step) {
    const int columns = board.columnCount();
    const int rows = board.rowCount();
    // The step must not be (0, 0), or this walk could stay on one empty cell for ever.
    for (GridPoint at{from.x + step.x, from.y + step.y};
         at.x >= 0 && at.x < columns && at.y >= 0 && at.y < rows;
         at = {at.x + step.x, at.y + step.y}) {
        if (IsTile(board, at)) {
            return at;
        }
    }
    GridPoint best = from;
    int bestScore = std::numeric_limits<int>::max();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const GridPoint at{column, row};
            const int dx = column - from.x;
            const int dy = row - from.y;
            // From (2, 2) with step (1, 0), the cell (4, 3) has ahead 2 and aside 1, so it scores
            // 2 + 2 * 1 = 4.
            const int ahead = dx * step.x + dy * step.y;
            const int aside = std::abs(dx * step.y - dy * step.x);
            const int score = ahead + 2 * aside;
            if (ahead > 0 && IsTile(board, at) && score < bestScore) {
                bestScore = score;
                best = at;
            }
        }
    }
    return best;
}

std::optional<GridPoint> BoardCursor::Start(const Board& board) {
    // Doubled coordinates keep the middle of an even count on whole numbers.
    const int middleX = board.columnCount() - 1;
    // With 4 columns middleX is 3, so columns 1 and 2 are both 1 away and the strict comparison
    // below keeps column 1.
    const int middleY = board.rowCount() - 1;
    std::optional<GridPoint> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (int row = 0; row < board.rowCount(); ++row) {
        for (int column = 0; column < board.columnCount(); ++column) {
            const int distance = std::abs(2 * column - middleX) + std::abs(2 * row - middleY);
            if (IsTile(board, {column, row}) && distance < bestDistance) {
                bestDistance = distance;
                best = GridPoint{column, row};
            }
        }
    }
    return best;
}

}  // namespace TesselGame
