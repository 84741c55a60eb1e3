/*
 * Measures where the filled cells of a level's grid lie: the empty margin at the left and top, and
 * the longest filled span across and down. The left margin and the row span walk each row at its
 * own length. The top margin and the column span walk the columns of row 0 and read cells through
 * IsFilled. An empty grid gives 0 throughout.
 */
#include "Games/Tessel/Scripts/Level/MapInfo.h"

#include <algorithm>

namespace TesselGame {
namespace {

int ColumnCount(const MapInfo& info) {
    return info.m_blockBaseInfoList.empty()
               ? 0
               : static_cast<int>(info.m_blockBaseInfoList.front().size());
}

int RowCount(const MapInfo& info) {
    return static_cast<int>(info.m_blockBaseInfoList.size());
}

// A row shorter than row 0 counts as empty past its end. The row itself must exist; it is not
// checked.
bool IsFilled(const MapInfo& info, int row, int column) {
    const auto& cells = info.m_blockBaseInfoList[static_cast<std::size_t>(row)];
    return column < static_cast<int>(cells.size()) &&
           cells[static_cast<std::size_t>(column)].blockType == BlockType_Fill;
}

}  // namespace

int MapInfo::getLeftMarginNum() const {
    // Starts at row 0's width and can only shrink. With rows 0,0,1 and 0,1,0 the first filled
    // cells are at 2 and 1, so the margin is 1.
    int margin = ColumnCount(*this);
    for (const auto& row : m_blockBaseInfoList) {
        const auto first = std::find_if(row.begin(), row.end(), [](const BaseBlockInfo& cell) {
            return cell.blockType == BlockType_Fill;
        });
        margin = std::min(margin, static_cast<int>(first - row.begin()));
    }
    return margin;
}

int MapInfo::getFillColNum() const {
    int widest = 0;
    for (const auto& row : m_blockBaseInfoList) {
        int first = -1;
        int last = -1;
        for (int column = 0; column < static_cast<int>(row.size()); ++column) {
            if (row[static_cast<std::size_t>(column)].blockType == BlockType_Fill) {
                first = first < 0 ? column : first;
                last = column;
            }
        }
        // Gaps inside the span count: 0,1,0,1,0 has first 1 and last 3, which makes 3. A row with
        // no filled cell keeps first at -1 and is left out.
        if (first >= 0) {
            widest = std::max(widest, last - first + 1);
        }
    }
    return widest;
}

int MapInfo::getTopMarginNum() const {
    const int rows = RowCount(*this);
    int margin = rows;
    for (int column = 0; column < ColumnCount(*this); ++column) {
        // A column with no filled cell keeps the row count, so it never lowers the margin.
        int first = rows;
        for (int row = 0; row < rows; ++row) {
            if (IsFilled(*this, row, column)) {
                first = row;
                break;
            }
        }
        margin = std::min(margin, first);
    }
    return margin;
}

int MapInfo::getFillRowNum() const {
    int tallest = 0;
    for (int column = 0; column < ColumnCount(*this); ++column) {
        int first = -1;
        int last = -1;
        for (int row = 0; row < RowCount(*this); ++row) {
            if (IsFilled(*this, row, column)) {
                first = first < 0 ? row : first;
                last = row;
            }
        }
        if (first >= 0) {
            tallest = std::max(tallest, last - first + 1);
        }
    }
    return tallest;
}

}  // namespace TesselGame
