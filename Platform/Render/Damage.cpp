/*
 * Keeps the pixels to draw again as a short list of rectangles. Each rectangle added is followed
 * by a settling pass that joins pairs, so between calls the list holds no empty rectangle, at most
 * MostRects of them, and no pair that would be as cheap to draw joined.
 */
#include "Platform/Render/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

PixelRect PixelRect::Covering(float left, float top, float right, float bottom) {
    // A pixel is drawn when its centre is inside, so an edge a hair past a whole pixel does
    // not reach into the next one.
    const int x = static_cast<int>(std::floor(left + 0.001f));
    const int y = static_cast<int>(std::floor(top + 0.001f));
    // A right edge of 20.0005 gives ceil(19.9995) = 20 rather than 21, and a left edge of 9.9995
    // gives floor(10.0005) = 10 rather than 9.
    const int xMax = static_cast<int>(std::ceil(right - 0.001f));
    const int yMax = static_cast<int>(std::ceil(bottom - 0.001f));
    return {x, y, std::max(0, xMax - x), std::max(0, yMax - y)};
}

PixelRect PixelRect::Intersect(PixelRect other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    // Rectangles that do not meet give a negative difference, held at 0 so that the result counts
    // as empty.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect PixelRect::Union(PixelRect other) const {
    // Without these two checks an empty rectangle at 0, 0 would stretch the result to the corner.
    // Bounds relies on this when it starts from an empty one.
    if (other.Empty()) {
        return *this;
    }
    if (Empty()) {
        return other;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

void Damage::Add(PixelRect rect) {
    if (rect.Empty()) {
        return;
    }
    rects_.push_back(rect);
    Settle();
}

void Damage::Settle() {
    // What joining two rectangles costs over drawing them apart: the pixels the joined one
    // draws that neither would.
    const auto cost = [&](std::size_t a, std::size_t b) {
        // Two 10 × 10 squares side by side cost 200 - 200 = 0 and are joined; with a gap of 10
        // between them they cost 300 - 200 = 100 and stay apart while there is room. Overlap can
        // make the cost negative.
        return rects_[a].Union(rects_[b]).Area() - rects_[a].Area() - rects_[b].Area();
    };
    for (;;) {
        std::size_t bestA = 0;
        std::size_t bestB = 0;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < rects_.size(); ++a) {
            for (std::size_t b = a + 1; b < rects_.size(); ++b) {
                const long long extra = cost(a, b);
                if (extra < best) {
                    best = extra;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        // best is still the maximum when there are fewer than two rectangles and so no pair.
        if (best == std::numeric_limits<long long>::max() ||
            (best > 0 && rects_.size() <= MostRects)) {
            return;
        }
        rects_[bestA] = rects_[bestA].Union(rects_[bestB]);
        // bestB is always after bestA, so erasing it leaves bestA's place valid. The joined
        // rectangle may now be cheap to join with another, so the search starts over; each round
        // removes one, so it ends.
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

Damage Damage::Within(PixelRect area) const {
    Damage inside;
    for (const PixelRect& rect : rects_) {
        // Add drops the rectangles that fall outside, and joining two that lie inside area cannot
        // reach beyond it.
        inside.Add(rect.Intersect(area));
    }
    return inside;
}

long long Damage::Area() const {
    long long area = 0;
    for (const PixelRect& rect : rects_) {
        area += rect.Area();
    }
    return area;
}

PixelRect Damage::Bounds() const {
    PixelRect bounds;
    for (const PixelRect& rect : rects_) {
        bounds = bounds.Union(rect);
    }
    return bounds;
}

}  // namespace Platform
