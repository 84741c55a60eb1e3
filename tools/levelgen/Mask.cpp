/*
 * Measures a grid of tiles by scanning its cells, stored row by row in one flat vector, and writes
 * it out as text; no scan changes the mask.
 */
#include "Mask.h"

#include <algorithm>

namespace TesselLevels {

Mask::Mask(int columns, int rows, bool filled)
    : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns * rows), filled ? 1 : 0) {}

int Mask::FilledCount() const {
    // Counting ones is enough because the constructor and Set() store only 0 or 1.
    return static_cast<int>(std::count(cells_.begin(), cells_.end(), 1));
}

bool Mask::SpansGrid() const {
    bool rowSpans = false;
    for (int row = 0; row < rows_ && !rowSpans; ++row) {
        rowSpans = Filled(0, row) && Filled(columns_ - 1, row);
    }
    bool columnSpans = false;
    for (int column = 0; column < columns_ && !columnSpans; ++column) {
        columnSpans = Filled(column, 0) && Filled(column, rows_ - 1);
    }
    return rowSpans && columnSpans;
}

double Mask::BuriedShare() const {
    // Filled() checks no bounds: column -1 would read the last cell of the row above, so a border
    // tile could pass for buried.
    const auto filled = [this](int column, int row) {
        return column >= 0 && column < columns_ && row >= 0 && row < rows_ && Filled(column, row);
    };
    int tiles = 0;
    int buried = 0;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (Filled(column, row)) {
                ++tiles;
                buried += filled(column - 1, row) && filled(column + 1, row) &&
                          filled(column, row - 1) && filled(column, row + 1);
            }
        }
    }
    // A full 4 x 4 board gives 4 / 16 = 0.25; without the test an empty one would give NaN.
    return tiles == 0 ? 0.0 : static_cast<double>(buried) / tiles;
}

std::string Mask::ToCsv() const {
    std::string text;
    // Exact size: each cell takes a digit plus a comma or the row's newline.
    text.reserve(static_cast<size_t>(rows_ * (columns_ * 2)));
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (column > 0) {
                text += ',';
            }
            text += Filled(column, row) ? '1' : '0';
        }
        text += '\n';
    }
    return text;
}

}  // namespace TesselLevels
