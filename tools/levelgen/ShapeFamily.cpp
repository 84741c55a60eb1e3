#include "ShapeFamily.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace TesselLevels {
namespace {

// Where a cell lies, in the terms the figures are drawn in. Every term is the same for a cell and
// its mirror image across the middle column, so every figure is symmetric left to right, and on
// an even width its count is even.
struct Cell {
    int y;         // row, 0 at the top
    int edgeX;     // cells between this one and the nearer side column (0 on the border)
    int edgeY;     // the same towards the nearer end row
    int middleX2;  // twice the distance from the middle of the grid in columns
    int middleY2;
    double u;   // -1 (left) .. +1 (right), measured at the cell centre pulled a quarter of a
    double v;   // cell towards the middle so that outlines reach the borders; v grows downward
    double r2;  // u * u + v * v
};

double PullTowardsMiddle(int index, int count) {
    const double centre = (2.0 * index + 1.0 - count) / count;
    const double pulled = std::max(0.0, std::abs(centre) - 0.5 / count);
    return centre < 0 ? -pulled : pulled;
}

template <typename Inside>
Mask Paint(int columns, int rows, Inside inside) {
    Mask mask(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            Cell cell;
            cell.y = y;
            cell.edgeX = std::min(x, columns - 1 - x);
            cell.edgeY = std::min(y, rows - 1 - y);
            cell.middleX2 = std::abs(2 * x - (columns - 1));
            cell.middleY2 = std::abs(2 * y - (rows - 1));
            cell.u = PullTowardsMiddle(x, columns);
            cell.v = PullTowardsMiddle(y, rows);
            cell.r2 = cell.u * cell.u + cell.v * cell.v;
            mask.Set(x, y, inside(cell));
        }
    }
    return mask;
}

// A bar through the middle about `thickness` cells wide; its width follows the parity of the grid
// so that it stays centred.
bool InMiddleBar(int middle2, int thickness) {
    return middle2 < thickness + 1;
}

Mask Block(int columns, int rows, int variant) {
    const int cut = variant;  // corners cut off by a diagonal of this many cells
    return Paint(columns, rows, [&](const Cell& c) { return c.edgeX + c.edgeY >= cut; });
}

Mask Frame(int columns, int rows, int variant) {
    static constexpr double kThickness[] = {0.2, 0.3, 0.4};
    const int wall =
        std::max(1, static_cast<int>(std::lround(std::min(columns, rows) * kThickness[variant])));
    if (columns - 2 * wall < 1 || rows - 2 * wall < 1) {
        return Mask(columns, rows);
    }
    return Paint(columns, rows, [&](const Cell& c) { return c.edgeX < wall || c.edgeY < wall; });
}

Mask Diamond(int columns, int rows, int variant) {
    return Paint(columns, rows, [&](const Cell& c) {
        const double d = std::abs(c.u) + std::abs(c.v);
        switch (variant) {
            case 0:
                return d <= 1.0;
            case 1:
                return d <= 1.0 && d >= 0.45;
            default:
                return d >= 0.6;  // a diamond-shaped hole in a block
        }
    });
}

Mask Cross(int columns, int rows, int variant) {
    static constexpr double kArm[] = {0.3, 0.45, 0.6};
    const double arm = kArm[variant];
    return Paint(columns, rows,
                 [&](const Cell& c) { return std::abs(c.u) <= arm || std::abs(c.v) <= arm; });
}

// The classic implicit heart (x² + y² − 1)³ ≤ x² y³, about 2.3 wide and 2.25 high.
bool InHeart(double u, double v, double scale) {
    const double x = u * 1.15 / scale;
    const double y = (0.12 - v * 1.13) / scale;
    const double a = x * x + y * y - 1.0;
    return a * a * a - x * x * y * y * y <= 0.0;
}

Mask Heart(int columns, int rows, int variant) {
    return Paint(columns, rows, [&](const Cell& c) {
        switch (variant) {
            case 0:
                return InHeart(c.u, c.v, 1.0);
            case 1:
                return InHeart(c.u, c.v, 1.0) && !InHeart(c.u, c.v, 0.45);
            default:
                return !InHeart(c.u, c.v, 0.55);  // a heart-shaped hole in a block
        }
    });
}

Mask RowStripes(int columns, int rows, int variant) {
    const int period = variant + 2;  // every period-th row from the ends stays empty
    return Paint(columns, rows, [&](const Cell& c) { return c.edgeY % period != period - 1; });
}

Mask ColumnStripes(int columns, int rows, int variant) {
    const int period = variant + 2;
    return Paint(columns, rows, [&](const Cell& c) { return c.edgeX % period != period - 1; });
}

Mask Checker(int columns, int rows, int variant) {
    return Paint(columns, rows, [&](const Cell& c) {
        switch (variant) {
            case 0:
                return (c.edgeX + c.edgeY) % 2 == 0;
            case 1:
                return c.edgeX % 2 == 0 || c.edgeY % 2 == 0;
            default:
                return c.edgeX % 3 != 1 || c.edgeY % 3 != 1;
        }
    });
}

Mask Disc(int columns, int rows, int variant) {
    return Paint(columns, rows, [&](const Cell& c) {
        switch (variant) {
            case 0:
                return c.r2 <= 1.0;
            case 1:
                return c.r2 <= 1.0 && c.r2 >= 0.12;
            default:
                return c.r2 >= 0.2;  // a round hole in a block
        }
    });
}

Mask Ring(int columns, int rows, int variant) {
    return Paint(columns, rows, [&](const Cell& c) {
        switch (variant) {
            case 0:
                return c.r2 <= 1.0 && c.r2 >= 0.36;
            case 1:
                return c.r2 <= 1.0 && (c.r2 >= 0.5 || c.r2 <= 0.12);  // a ring round a dot
            default:
                return c.r2 <= 0.25 || c.r2 >= 0.5;  // a round moat in a block
        }
    });
}

Mask Hourglass(int columns, int rows, int variant) {
    static constexpr double kWaist[] = {0.1, 0.25, 0.45};
    return Paint(columns, rows,
                 [&](const Cell& c) { return std::abs(c.u) <= std::abs(c.v) + kWaist[variant]; });
}

Mask DiagonalCross(int columns, int rows, int variant) {
    static constexpr double kBand[] = {0.3, 0.42, 0.55};
    return Paint(columns, rows, [&](const Cell& c) {
        return std::abs(std::abs(c.u) - std::abs(c.v)) <= kBand[variant];
    });
}

Mask Window(int columns, int rows, int variant) {
    const int wall = variant + 1;
    return Paint(columns, rows, [&](const Cell& c) {
        return c.edgeX < wall || c.edgeY < wall || InMiddleBar(c.middleX2, wall) ||
               InMiddleBar(c.middleY2, wall);
    });
}

Mask Rings(int columns, int rows, int variant) {
    const int period = variant + 2;  // every period-th frame from the border stays empty
    if (std::min(columns, rows) < 2 * period + 1) {
        return Mask(columns, rows);  // no room for a ring inside the gap
    }
    return Paint(columns, rows,
                 [&](const Cell& c) { return std::min(c.edgeX, c.edgeY) % period != period - 1; });
}

Mask Islands(int columns, int rows, int variant) {
    const int side = variant + 2;  // square islands of side x side tiles, one cell apart
    if (std::min(columns, rows) < 2 * side + 1) {
        return Mask(columns, rows);  // no gap in one direction: stripes, not islands
    }
    return Paint(columns, rows, [&](const Cell& c) {
        return c.edgeX % (side + 1) != side && c.edgeY % (side + 1) != side;
    });
}

Mask Bridge(int columns, int rows, int variant) {
    static constexpr double kSpan[] = {0.55, 0.4, 0.3};
    const double span = kSpan[variant];
    return Paint(columns, rows, [&](const Cell& c) {
        const double du = c.u / span;
        const double dv = (c.v - 1.0) / (span * 1.6);
        return du * du + dv * dv > 1.0;
    });
}

Mask Pyramid(int columns, int rows, int variant) {
    return Paint(columns, rows, [&](const Cell& c) {
        const bool roof = std::abs(c.u) <= (c.v + 1.0) * 0.5 + 0.05;
        switch (variant) {
            case 0:
                return roof;
            case 1:
                return roof || c.v >= 0.2;  // a house: a roof on a block
            default:
                return roof || c.v >= -0.3;
        }
    });
}

Mask Octagon(int columns, int rows, int variant) {
    const int cut = std::max(1, std::min(columns, rows) * 3 / 10);
    return Paint(columns, rows, [&](const Cell& c) {
        const bool body = c.edgeX + c.edgeY >= cut;
        switch (variant) {
            case 0:
                return body;
            case 1:
                return body && !(InMiddleBar(c.middleX2, 1) && InMiddleBar(c.middleY2, 1));
            default:
                return body && !(InMiddleBar(c.middleX2, 1) && std::abs(c.v) < 0.5) &&
                       !(InMiddleBar(c.middleY2, 1) && std::abs(c.u) < 0.5);
        }
    });
}

Mask LetterH(int columns, int rows, int variant) {
    static constexpr double kPost[] = {0.5, 0.4, 0.3};
    return Paint(columns, rows, [&](const Cell& c) {
        return std::abs(c.u) >= kPost[variant] || std::abs(c.v) <= 0.25;
    });
}

Mask Lens(int columns, int rows, int variant) {
    return Paint(columns, rows, [&](const Cell& c) {
        const bool lens = std::abs(c.v) <= 1.05 - c.u * c.u;
        switch (variant) {
            case 0:
                return lens;
            case 1:
                return lens && c.r2 >= 0.1;  // an eye with its pupil open
            default:
                return lens && (c.r2 >= 0.1 || c.r2 <= 0.02);  // the pupil as a dot
        }
    });
}

Mask Chevrons(int columns, int rows, int variant) {
    const int period = variant + 3;
    return Paint(columns, rows, [&](const Cell& c) {
        const int depth = c.y + c.middleX2 / 2;  // rises by one a column out from the middle
        return depth % period != period - 1;
    });
}

Mask Bowtie(int columns, int rows, int variant) {
    static constexpr double kWaist[] = {0.1, 0.25, 0.45};
    return Paint(columns, rows,
                 [&](const Cell& c) { return std::abs(c.v) <= std::abs(c.u) + kWaist[variant]; });
}

// A die showing five: round pips cut out of a block.
Mask Dice(int columns, int rows, int variant) {
    static constexpr double kPip[] = {0.3, 0.22, 0.16};
    const double pip = kPip[variant] * kPip[variant];
    return Paint(columns, rows, [&](const Cell& c) {
        const double du = std::abs(c.u) - 0.5;
        const double dv = std::abs(c.v) - 0.5;
        return du * du + dv * dv > pip && c.r2 > pip;
    });
}

// Slots laid like bricks in a wall: every other row of slots shifted by half a slot.
Mask Bricks(int columns, int rows, int variant) {
    const int length = variant + 3;  // cells per brick, the slot between two bricks included
    return Paint(columns, rows, [&](const Cell& c) {
        if (c.edgeY % 2 == 0) {
            return true;
        }
        const int offset = (c.edgeY / 2) % 2 == 0 ? 0 : length / 2;
        return (c.middleX2 / 2 + offset) % length != length - 1;
    });
}

// Rows of gaps that rise and fall like waves.
Mask Waves(int columns, int rows, int variant) {
    const int period = variant + 3;  // rows from one wave to the next
    return Paint(columns, rows, [&](const Cell& c) {
        const double crest = 1.2 * std::cos(c.u * 3.14159265358979 * 1.5);
        const int level = static_cast<int>(std::lround(c.y + crest));
        return (level + period) % period != period - 1;
    });
}

// A four-pointed star, |u|^p + |v|^p <= 1 with p below 1.
bool InStar(double u, double v, double exponent, double scale) {
    return std::pow(std::abs(u) / scale, exponent) + std::pow(std::abs(v) / scale, exponent) <= 1.0;
}

Mask Star(int columns, int rows, int variant) {
    return Paint(columns, rows, [&](const Cell& c) {
        switch (variant) {
            case 0:
                return InStar(c.u, c.v, 0.6, 1.0);
            case 1:
                return InStar(c.u, c.v, 0.8, 1.0);
            default:
                return !InStar(c.u, c.v, 0.7, 0.7);  // a star-shaped hole in a block
        }
    });
}

// Four rooms split by a cross of gaps.
Mask Quarters(int columns, int rows, int variant) {
    return Paint(columns, rows, [&](const Cell& c) {
        const bool barX = InMiddleBar(c.middleX2, 1);
        const bool barY = InMiddleBar(c.middleY2, 1);
        switch (variant) {
            case 0:
                return !barX && !barY;
            case 1:
                return !(barX ^ barY);  // the crossing stays as a pillar
            default:
                return !((barX && std::abs(c.v) < 0.6) || (barY && std::abs(c.u) < 0.6));
        }
    });
}

}  // namespace

const std::vector<ShapeFamily>& ShapeFamilies() {
    static const std::vector<ShapeFamily> families = {
        {"block", 3, true, 0.0, Block},
        {"frame", 3, false, 0.0, Frame},
        {"diamond", 3, false, 0.0, Diamond},
        {"cross", 3, false, 0.0, Cross},
        {"heart", 3, false, 0.9, Heart},
        {"row-stripes", 3, false, 0.0, RowStripes},
        {"column-stripes", 3, false, 0.0, ColumnStripes},
        {"checker", 3, false, 0.0, Checker},
        {"disc", 3, false, 1.0, Disc},
        {"ring", 3, false, 1.0, Ring},
        {"hourglass", 3, false, 0.0, Hourglass},
        {"diagonal-cross", 3, false, 0.0, DiagonalCross},
        {"window", 3, false, 0.0, Window},
        {"rings", 3, false, 0.0, Rings},
        {"islands", 3, false, 0.0, Islands},
        {"bridge", 3, false, 0.0, Bridge},
        {"pyramid", 3, false, 0.8, Pyramid},
        {"octagon", 3, false, 1.0, Octagon},
        {"letter-h", 3, false, 0.0, LetterH},
        {"lens", 3, false, 0.75, Lens},
        {"chevrons", 3, false, 0.0, Chevrons},
        {"bowtie", 3, false, 0.0, Bowtie},
        {"dice", 3, false, 0.0, Dice},
        {"bricks", 3, false, 0.0, Bricks},
        {"waves", 3, false, 0.0, Waves},
        {"star", 3, false, 1.0, Star},
        {"quarters", 3, false, 0.0, Quarters},
    };
    return families;
}

const ShapeFamily* FindShapeFamily(std::string_view name) {
    for (const ShapeFamily& family : ShapeFamilies()) {
        if (family.name == name) {
            return &family;
        }
    }
    return nullptr;
}

}  // namespace TesselLevels
