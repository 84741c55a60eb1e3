#pragma once

#include <string>
#include <vector>

namespace TesselLevels {

// Which cells of a columns x rows grid hold a tile; row 0 is the top row, as in a map file.
class Mask {
public:
    Mask(int columns, int rows, bool filled = false);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool Filled(int column, int row) const { return cells_[Index(column, row)] != 0; }
    void Set(int column, int row, bool filled) { cells_[Index(column, row)] = filled ? 1 : 0; }
    int FilledCount() const;
    bool operator==(const Mask&) const = default;

    // The game centres a board by its widest row and its tallest column, so a mask is drawn
    // centred only when one row reaches both side columns and one column both end rows.
    bool SpansGrid() const;

    // The share of tiles with a tile on all four sides (the ring round the board is open). A
    // buried tile can be joined only once a neighbour has gone, so the more of them, the more
    // deals lock up before the board is clear.
    double BuriedShare() const;

    // Lines of "0"/"1" joined by ",", each ended by "\n".
    std::string ToCsv() const;

private:
    int Index(int column, int row) const { return row * columns_ + column; }

    int columns_;
    int rows_;
    std::vector<char> cells_;
};

}  // namespace TesselLevels
