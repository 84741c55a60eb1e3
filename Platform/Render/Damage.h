#pragma once

#include <vector>

namespace Platform {

// A rectangle of whole output pixels, x and y from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The smallest rectangle of whole pixels that holds the corners (top left, bottom right).
    static PixelRect Covering(float left, float top, float right, float bottom);
    bool Empty() const { return width <= 0 || height <= 0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
    PixelRect Intersect(PixelRect other) const;
    // The smallest rectangle that holds both; an empty one adds nothing.
    PixelRect Union(PixelRect other) const;
    bool operator==(const PixelRect&) const = default;
};

// The output pixels to draw again: a few rectangles, so that two changes far apart (a score at
// the top, a tile at the bottom) do not draw everything between them. Rectangles that cost no
// more together than apart are joined.
class Damage {
public:
    static constexpr std::size_t MostRects = 4;

    void Add(PixelRect rect);
    // The same pixels, as far as they lie inside `area`.
    Damage Within(PixelRect area) const;
    const std::vector<PixelRect>& rects() const { return rects_; }
    bool Empty() const { return rects_.empty(); }
    // The pixels of all rectangles, counting those they share once for each.
    long long Area() const;
    // The smallest rectangle that holds them all.
    PixelRect Bounds() const;

private:
    // Joins rectangles while a pair costs no more joined, and the closest pair while there are
    // too many.
    void Settle();

    std::vector<PixelRect> rects_;
};

}  // namespace Platform
