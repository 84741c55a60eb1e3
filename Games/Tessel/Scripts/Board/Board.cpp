/*
 * Decides which tiles join and changes the cells when tiles are removed or shuffled.
 * CheckToPointCanRemove tries a straight line, then one corner, then two; the searches read cells
 * through flagByPoint, whose empty answer outside the grid lets a line run around the border. The
 * two-corner search reuses the one-corner search, which in turn reuses the straight test.
 * DestroyBlock clears a cell's type and kind together and marks it removed, and the counts, the
 * shuffle and later searches depend on those three fields agreeing.
 */
#include "Games/Tessel/Scripts/Board/Board.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Games/Tessel/Scripts/Board/TesselExtensions.h"
#include "Platform/Base/Log.h"

namespace TesselGame {
namespace {

// Walks the straight run from first to second, both included, until visit answers false; answers
// whether the whole run was visited. The search tests runs this way so that it builds a list only
// for the line it finally returns.
template <typename Visit>
bool visitRun(std::int32_t first, std::int32_t second, std::int32_t stirless, bool coordinateY,
              Visit&& visit) {
    // Equal ends give a step of -1, which is never applied because the loop returns after its
    // single visit.
    const std::int32_t step = first < second ? 1 : -1;
    for (std::int32_t i = first;; i += step) {
        const GridPoint point = coordinateY ? GridPoint{i, stirless} : GridPoint{stirless, i};
        if (!visit(point)) {
            return false;
        }
        // Tested after the visit so that the second end is included: 3 to 1 visits 3, 2, 1.
        if (i == second) {
            return true;
        }
    }
}

// The run between two points of one row (or, failing that, one column), from `from` to `to`.
template <typename Visit>
bool visitLine(GridPoint from, GridPoint to, Visit&& visit) {
    // A single point counts as a row. The points must share a row or a column, which
    // isStraightClear checks before it walks and the corner searches ensure by construction.
    if (from.y == to.y) {
        return visitRun(from.x, to.x, from.y, true, visit);
    }
    return visitRun(from.y, to.y, from.x, false, visit);
}

// A path never lists a point twice; the first occurrence keeps its place.
void appendDistinct(std::vector<GridPoint>& path, GridPoint point) {
    if (std::find(path.begin(), path.end(), point) == path.end()) {
        path.push_back(point);
    }
}

// Consecutive lines share their turning point, so appending through appendDistinct lists each
// corner once.
void appendLine(std::vector<GridPoint>& path, GridPoint from, GridPoint to) {
    visitLine(from, to, [&path](GridPoint point) {
        appendDistinct(path, point);
        return true;
    });
}

}  // namespace

Board::Board(std::vector<std::vector<BlockInfo>> blockInfoList)
    : m_blockInfoList(std::move(blockInfoList)) {}

std::int32_t Board::columnCount() const {
    return m_blockInfoList.empty() ? 0 : static_cast<std::int32_t>(m_blockInfoList.front().size());
}

std::int32_t Board::rowCount() const {
    return static_cast<std::int32_t>(m_blockInfoList.size());
}

BlockInfo* Board::cellAt(GridPoint point) {
    if (point.x < 0 || point.y < 0 || point.x >= columnCount() || point.y >= rowCount()) {
        return nullptr;
    }
    std::vector<BlockInfo>& row = m_blockInfoList[static_cast<std::size_t>(point.y)];
    const auto column = static_cast<std::size_t>(point.x);
    // The bound above is the length of row 0; a shorter row gives null for its missing cells.
    return column < row.size() ? &row[column] : nullptr;
}

BlockType Board::flagByPoint(GridPoint point) const {
    // The searches ask for points such as x = -1 or y = rowCount() on purpose, so the bounds test
    // must come before any indexing.
    if (point.x < 0 || point.y < 0 || point.x >= columnCount() || point.y >= rowCount()) {
        return BlockType_None;
    }
    TESSEL_LOG_DEBUG("x-->" + std::to_string(point.x) + "y---" + std::to_string(point.y));
    const std::vector<BlockInfo>& row = m_blockInfoList[static_cast<std::size_t>(point.y)];
    // A row shorter than row 0 cannot come from a sound mask; reading past it would be undefined,
    // so its missing cells read as empty like the rest of the outside.
    if (static_cast<std::size_t>(point.x) >= row.size()) {
        return BlockType_None;
    }
    return row[static_cast<std::size_t>(point.x)].blockType;
}

BlockInfo* Board::blockByPosition(Platform::Vector2 position) {
    for (std::vector<BlockInfo>& row : m_blockInfoList) {
        for (BlockInfo& cell : row) {
            if (cell.checkCurrentBlock(position)) {
                return &cell;
            }
        }
    }
    return nullptr;
}

std::vector<GridPoint> Board::CheckToPointCanRemove(const BlockInfo& block1,
                                                    const BlockInfo& block2) const {
    // A tile without a kind joins nothing; two of them must not pass as "the same kind".
    if (!block1.animationName || !block2.animationName ||
        *block1.animationName != *block2.animationName || block1.blockIndex == block2.blockIndex) {
        return {};
    }
    const GridPoint a = block1.blockIndex;
    const GridPoint b = block2.blockIndex;
    // Each search runs only when the one before found nothing, so the line has the fewest turns
    // possible. The kinds were compared above, and since DestroyBlock drops the kind, a removed
    // cell never gets this far.
    std::vector<GridPoint> path = matchNoCorner(a, b);
    if (path.empty()) {
        path = matchOneCorner(a, b);
    }
    if (path.empty()) {
        path = matchTwoCorner(a, b, columnCount(), rowCount());
    }
    for (const GridPoint& point : path) {
        TESSEL_LOG_DEBUG("路径:X->" + std::to_string(point.x) + " Y->" + std::to_string(point.y));
    }
    return path;
}

bool Board::isStraightClear(GridPoint from, GridPoint to) const {
    if (from.x != to.x && from.y != to.y) {
        return false;
    }
    return visitLine(from, to, [&](GridPoint point) {
        // The ends are exempt because they usually hold the very tiles being joined. A caller that
        // needs an empty end, such as a corner, has to test it itself.
        return point == from || point == to || flagByPoint(point) != BlockType_Fill;
    });
}

std::vector<GridPoint> Board::matchNoCorner(GridPoint firstPoint, GridPoint secondPoint) const {
    std::vector<GridPoint> path;
    if (isStraightClear(firstPoint, secondPoint)) {
        appendLine(path, firstPoint, secondPoint);
    }
    return path;
}

std::optional<GridPoint> Board::findOneCorner(GridPoint firstPoint, GridPoint secondPoint) const {
    // The two remaining corners of the rectangle spanned by the points: for (1,1) and (3,2) these
    // are (3,1), tried first, and (1,2).
    const GridPoint corners[] = {{secondPoint.x, firstPoint.y}, {firstPoint.x, secondPoint.y}};
    for (const GridPoint& corner : corners) {
        // isStraightClear ignores its end points, so a filled corner would slip through without
        // this test.
        if (flagByPoint(corner) != BlockType_None) {
            continue;
        }
        if (isStraightClear(firstPoint, corner) && isStraightClear(corner, secondPoint)) {
            return corner;
        }
    }
    return std::nullopt;
}

std::vector<GridPoint> Board::matchOneCorner(GridPoint firstPoint, GridPoint secondPoint) const {
    std::vector<GridPoint> path;
    if (const std::optional<GridPoint> corner = findOneCorner(firstPoint, secondPoint)) {
        appendLine(path, firstPoint, *corner);
        appendLine(path, *corner, secondPoint);
    }
    return path;
}

// Walks from the cell beside point toward one side and answers true as soon as visit accepts a
// cell, false at a filled cell or at the bound. With flag set to a column count of 4, a start at x
// = 2 visits 3 and 4 going up, or 1, 0 and -1 going down, so the empty ring on both sides is
// included.
template <typename Visit>
bool Board::visitNeighbors(GridPoint point, bool coordinateY, bool positive, std::int32_t flag,
                           Visit&& visit) const {
    // 64-bit steps so that a start at the edge of the integer range cannot overflow.
    const std::int64_t start = coordinateY ? point.y : point.x;
    const std::int64_t step = positive ? 1 : -1;
    const std::int64_t last = positive ? flag : -1;
    for (std::int64_t value = start + step; positive ? value <= last : value >= last;
         value += step) {
        // The value lies between start and last, which both fit 32 bits, so narrowing loses
        // nothing.
        const auto moving = static_cast<std::int32_t>(value);
        const GridPoint neighbor =
            coordinateY ? GridPoint{point.x, moving} : GridPoint{moving, point.y};
        if (flagByPoint(neighbor) != BlockType_None) {
            return false;
        }
        if (visit(neighbor)) {
            return true;
        }
    }
    return false;
}

std::vector<GridPoint> Board::findNeighborPointList(GridPoint point, bool coordinateY,
                                                    bool positive, std::int32_t flag) const {
    std::vector<GridPoint> neighbors;
    visitNeighbors(point, coordinateY, positive, flag, [&neighbors](GridPoint neighbor) {
        neighbors.push_back(neighbor);
        // Never accepting a cell makes the walk go on to the first filled cell or the bound.
        return false;
    });
    return neighbors;
}

// Walks outward from the second point and tries each empty cell as the second corner. The walk
// stops at a filled cell, so the last leg is already clear and only a one-corner line from the
// first point to that cell is needed. In a single full row of three, (0,0) and (2,0) join below
// the board: second corner (2,1), first corner (0,1), path (0,0), (0,1), (1,1), (2,1), (2,0).
std::vector<GridPoint> Board::matchTwoCorner(GridPoint firstPoint, GridPoint secondPoint,
                                             std::int32_t colMax, std::int32_t rowMax) const {
    std::vector<GridPoint> path;
    // The second corner lies on the second point's row or column: right, left, below, above.
    auto joinsThrough = [&](GridPoint secondCorner) {
        const std::optional<GridPoint> firstCorner = findOneCorner(firstPoint, secondCorner);
        if (!firstCorner) {
            return false;
        }
        appendLine(path, firstPoint, *firstCorner);
        appendLine(path, *firstCorner, secondCorner);
        appendDistinct(path, secondPoint);
        return true;
    };
    // The first direction that succeeds ends the chain. The result is left in path, which stays
    // empty when all four fail.
    visitNeighbors(secondPoint, false, true, colMax, joinsThrough) ||
        visitNeighbors(secondPoint, false, false, colMax, joinsThrough) ||
        visitNeighbors(secondPoint, true, true, rowMax, joinsThrough) ||
        visitNeighbors(secondPoint, true, false, rowMax, joinsThrough);
    return path;
}

std::vector<GridPoint> Board::rangeListTwoPoint(std::int32_t firstNum, std::int32_t secondNum,
                                                std::int32_t stirlessNum, bool coordinateY) {
    std::vector<GridPoint> run;
    visitRun(firstNum, secondNum, stirlessNum, coordinateY, [&run](GridPoint point) {
        run.push_back(point);
        return true;
    });
    return run;
}

// Does not test whether the two tiles join. The line has to be searched beforehand, because
// afterwards neither cell has a kind and CheckToPointCanRemove answers empty.
std::int32_t Board::RemovePair(BlockInfo& first, BlockInfo& second) {
    DestroyBlock(first);
    DestroyBlock(second);
    return kPairScore;
}

void Board::DestroyBlock(BlockInfo& block) {
    block.blockType = BlockType_None;
    block.removed = true;
    // The kind must go with the type: the pair search and BombTargets compare kinds, and a
    // leftover name would still match.
    block.animationName.reset();
}

// Counts the removed flag rather than empty cells, since cells empty from the start have the same
// type.
std::int32_t Board::RemovedCount() const {
    std::int32_t removed = 0;
    for (const std::vector<BlockInfo>& row : m_blockInfoList) {
        removed += static_cast<std::int32_t>(std::count_if(
            row.begin(), row.end(), [](const BlockInfo& cell) { return cell.removed; }));
    }
    return removed;
}

std::int32_t Board::FilledCount() const {
    return TesselExtensions::NeedFillBlockNum(m_blockInfoList);
}

bool Board::IsCleared() const {
    // The first condition keeps a board that never held a tile from counting as cleared.
    return RemovedCount() > 0 && FilledCount() == 0;
}

// Both lists are filled in the same order, so names[i] goes to tiles[i] after mixing. Only the
// kinds move: positions stay, and the number of tiles of each kind is unchanged. The new layout is
// not tested for a joinable pair.
void Board::Shuffle() {
    std::vector<BlockInfo*> tiles;
    std::vector<std::string> names;
    for (std::vector<BlockInfo>& row : m_blockInfoList) {
        for (BlockInfo& cell : row) {
            if (cell.blockType == BlockType_Fill && cell.animationName) {
                tiles.push_back(&cell);
                names.push_back(*cell.animationName);
            }
        }
    }
    TesselExtensions::ListRandom(names);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->animationName = std::move(names[i]);
    }
}

std::optional<JoinablePair> Board::FindFirstJoinablePair() {
    std::vector<BlockInfo*> tiles;
    for (std::vector<BlockInfo>& row : m_blockInfoList) {
        for (BlockInfo& cell : row) {
            if (cell.blockType == BlockType_Fill) {
                tiles.push_back(&cell);
            }
        }
    }
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            std::vector<GridPoint> path = CheckToPointCanRemove(*tiles[i], *tiles[j]);
            if (!path.empty()) {
                return JoinablePair{tiles[i], tiles[j], std::move(path)};
            }
        }
    }
    return std::nullopt;
}

// Only collects and changes nothing, so the whole list is complete before a caller empties the
// cells, even though tapped may be one of them.
std::vector<BlockInfo*> Board::BombTargets(const BlockInfo& tapped) {
    std::vector<BlockInfo*> targets;
    for (std::vector<BlockInfo>& row : m_blockInfoList) {
        for (BlockInfo& cell : row) {
            // Matching by equal names would take a nameless tile together with every empty cell.
            const bool hit = tapped.animationName ? cell.animationName == tapped.animationName
                                                  : cell.blockIndex == tapped.blockIndex &&
                                                        cell.blockType == BlockType_Fill;
            if (hit) {
                targets.push_back(&cell);
            }
        }
    }
    return targets;
}

}  // namespace TesselGame
