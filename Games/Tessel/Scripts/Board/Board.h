#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Games/Tessel/Scripts/Board/BlockInfo.h"
#include "Games/Tessel/Scripts/Board/BlockType.h"
#include "Games/Tessel/Scripts/Board/GridPoint.h"
#include "Games/Tessel/Scripts/Board/JoinablePair.h"
#include "Platform/Base/Math.h"

namespace TesselGame {

// The live board of one level and its rules: what lies where, which tiles join and along which
// line, and what removal and the tools do to the cells. It draws nothing and keeps no screen
// objects; the play screen presents what it decides.
//
// Cells never move and rows are never added or dropped during a level, so pointers to cells stay
// valid for the board's life as long as m_blockInfoList itself is not resized.
class Board {
public:
    static constexpr std::int32_t kPairScore = 200;
    static constexpr std::int32_t kBombTileScore = 50;

    Board() = default;
    explicit Board(std::vector<std::vector<BlockInfo>> blockInfoList);

    // Rows top first, each row left column first.
    std::vector<std::vector<BlockInfo>> m_blockInfoList;

    // The length of row 0, the column bound of every row.
    std::int32_t columnCount() const;
    std::int32_t rowCount() const;

    // Any point outside the board reads as empty.
    BlockType flagByPoint(GridPoint point) const;
    // The cell at a point of the grid; null outside the board.
    BlockInfo* cellAt(GridPoint point);
    // The first cell in row-major order whose area holds the point, empty cells included.
    BlockInfo* blockByPosition(Platform::Vector2 position);

    // The line joining two tiles of one kind with at most two turns, from block1 to block2, or
    // empty when they do not join. Candidates are tried in a fixed order and the first line that
    // works wins, so swapping the arguments can give another line.
    std::vector<GridPoint> CheckToPointCanRemove(const BlockInfo& block1,
                                                 const BlockInfo& block2) const;
    std::vector<GridPoint> matchNoCorner(GridPoint firstPoint, GridPoint secondPoint) const;
    std::vector<GridPoint> matchOneCorner(GridPoint firstPoint, GridPoint secondPoint) const;
    std::vector<GridPoint> matchTwoCorner(GridPoint firstPoint, GridPoint secondPoint,
                                          std::int32_t colMax, std::int32_t rowMax) const;
    // The straight run from firstNum to secondNum, both included, along a row when coordinateY is
    // true (points (i, stirlessNum)) or along a column otherwise (points (stirlessNum, i)).
    static std::vector<GridPoint> rangeListTwoPoint(std::int32_t firstNum, std::int32_t secondNum,
                                                    std::int32_t stirlessNum, bool coordinateY);
    // The empty points next to point in one direction, nearest first, up to the first filled one.
    // coordinateY moves along the point's column; positive runs up to flag, otherwise down to -1.
    std::vector<GridPoint> findNeighborPointList(GridPoint point, bool coordinateY, bool positive,
                                                 std::int32_t flag) const;

    // Empties both cells of a joined pair and answers the points it scores.
    std::int32_t RemovePair(BlockInfo& first, BlockInfo& second);
    // A cell taken by the bomb: empty, removed, without a kind.
    static void DestroyBlock(BlockInfo& block);

    std::int32_t RemovedCount() const;
    std::int32_t FilledCount() const;
    // At least one tile was removed and none is left.
    bool IsCleared() const;

    // Deals the kinds of the remaining tiles anew over the same tiles.
    void Shuffle();
    // The pair whose first tile comes earliest in row-major order, with the earliest later tile
    // it joins; the line is searched from the earlier tile.
    std::optional<JoinablePair> FindFirstJoinablePair();
    // Every cell, row-major, that shows the tapped tile's kind. A tile without a kind matches
    // nothing but itself.
    std::vector<BlockInfo*> BombTargets(const BlockInfo& tapped);

private:
    bool isStraightClear(GridPoint from, GridPoint to) const;
    std::optional<GridPoint> findOneCorner(GridPoint firstPoint, GridPoint secondPoint) const;
    template <typename Visit>
    bool visitNeighbors(GridPoint point, bool coordinateY, bool positive, std::int32_t flag,
                        Visit&& visit) const;
};

}  // namespace TesselGame
