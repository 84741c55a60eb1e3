/*
 * A float image with the drawing and filtering steps the art is made from. Pixels are stored with
 * their colour multiplied by alpha, so blending, averaging and blurring are plain sums and clear
 * pixels add no colour. At, Set and Recolour convert to and from straight colour at the border,
 * while the other methods work on the stored form. Fill and Erase sample a shape's signed distance
 * at pixel centres and turn it into soft edges.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

namespace TesselCook {

namespace {

// Half-clear red (1, 0, 0, 0.5) is stored as (0.5, 0, 0, 0.5).
Colour Premultiplied(Colour c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

Colour Straight(Colour c) {
    // A clear pixel has no colour left to recover, and dividing by its alpha would fail.
    if (c.a <= 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

float Coverage(float distance, float feather) {
    // Distance is negative inside the shape. The ramp is as wide as feather and centred on the
    // edge: with feather 4, a distance of 0 gives 0.5, 1 gives 0.25 and 2 gives 0. Feather must be
    // above zero.
    return std::clamp(0.5f - distance / feather, 0.0f, 1.0f);
}

// Pixel rows or columns [first, last) that a shape's bounds can touch.
void Span(float low, float high, float feather, int size, int& first, int& last) {
    // Bounds 10.2 to 20.7 with feather 1 give [9, 23), slightly more than needed. A shape wholly
    // outside the image gives first >= last, so the callers' loops do nothing.
    first = std::max(0, static_cast<int>(std::floor(low - feather)));
    last = std::min(size, static_cast<int>(std::ceil(high + feather)) + 1);
}

// How much of the source cell [start, start + width) falls into source pixel i.
float Overlap(float start, float width, int i) {
    // A cell from 1.5 to 3 takes half of pixel 1 and all of pixel 2.
    return std::max(0.0f, std::min(start + width, i + 1.0f) - std::max(start, float(i)));
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, Colour{0, 0, 0, 0}) {}

// Coordinates are not checked here or in Set and Blend, so the caller must stay inside the image.
Colour Image::At(int x, int y) const {
    return Straight(pixels_[std::size_t(y) * width_ + x]);
}

void Image::Set(int x, int y, Colour colour) {
    pixels_[std::size_t(y) * width_ + x] = Premultiplied(colour);
}

void Image::Blend(int x, int y, Colour colour, float coverage) {
    Colour& pixel = pixels_[std::size_t(y) * width_ + x];
    // Takes a straight colour and lays it over the stored pixel. White at coverage 0.5 on opaque
    // black gives 0.5 grey that is still opaque.
    const float a = colour.a * coverage;
    pixel.r = colour.r * a + pixel.r * (1.0f - a);
    pixel.g = colour.g * a + pixel.g * (1.0f - a);
    pixel.b = colour.b * a + pixel.b * (1.0f - a);
    pixel.a = a + pixel.a * (1.0f - a);
}

void Image::Fill(const Shape& shape, const Paint& paint, float feather) {
    int x0, x1, y0, y1;
    Span(shape.bounds.left, shape.bounds.right, feather, width_, x0, x1);
    Span(shape.bounds.top, shape.bounds.bottom, feather, height_, y0, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Point centre{x + 0.5f, y + 0.5f};
            const float coverage = Coverage(shape(centre), feather);
            if (coverage > 0.0f) {
                Blend(x, y, paint(centre), coverage);
            }
        }
    }
}

void Image::Erase(const Shape& shape, float feather) {
    int x0, x1, y0, y1;
    Span(shape.bounds.left, shape.bounds.right, feather, width_, x0, x1);
    Span(shape.bounds.top, shape.bounds.bottom, feather, height_, y0, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float keep = 1.0f - Coverage(shape({x + 0.5f, y + 0.5f}), feather);
            Colour& pixel = pixels_[std::size_t(y) * width_ + x];
            // All four channels shrink by the same factor, so the pixel gets clearer without
            // changing its colour.
            pixel = {pixel.r * keep, pixel.g * keep, pixel.b * keep, pixel.a * keep};
        }
    }
}

void Image::Draw(const Image& picture, int left, int top, float opacity) {
    // Starting at max(0, top) and stopping at the smaller end clips the picture, so left and top
    // may be negative.
    for (int y = std::max(0, top); y < std::min(height_, top + picture.height_); ++y) {
        for (int x = std::max(0, left); x < std::min(width_, left + picture.width_); ++x) {
            const Colour& source =
                picture.pixels_[std::size_t(y - top) * picture.width_ + (x - left)];
            Colour& pixel = pixels_[std::size_t(y) * width_ + x];
            // The source is already multiplied by its alpha, so its colour needs only the opacity;
            // multiplying by alpha again would darken soft edges.
            const float keep = 1.0f - source.a * opacity;
            pixel.r = source.r * opacity + pixel.r * keep;
            pixel.g = source.g * opacity + pixel.g * keep;
            pixel.b = source.b * opacity + pixel.b * keep;
            pixel.a = source.a * opacity + pixel.a * keep;
        }
    }
}

void Image::Recolour(const std::function<Colour(Colour)>& change) {
    for (Colour& pixel : pixels_) {
        // Clear pixels are skipped, so change never sees one. It receives and returns straight
        // colour.
        if (pixel.a > 0.0f) {
            pixel = Premultiplied(change(Straight(pixel)));
        }
    }
}

Image Image::Resized(int width, int height) const {
    Image resized(width, height);
    // Each target pixel averages the source area it covers. Going from 3 pixels to 2 makes cells
    // 1.5 wide, so the second takes half of pixel 1 and all of pixel 2, divided by 1.5. Enlarging
    // mostly repeats pixels and does not smooth between them.
    const float cellWidth = float(width_) / width;
    const float cellHeight = float(height_) / height;
    for (int y = 0; y < height; ++y) {
        const float sy = y * cellHeight;
        for (int x = 0; x < width; ++x) {
            const float sx = x * cellWidth;
            Colour sum{0, 0, 0, 0};
            float weight = 0.0f;
            for (int j = int(sy); j < std::min(height_, int(std::ceil(sy + cellHeight))); ++j) {
                const float wy = Overlap(sy, cellHeight, j);
                for (int i = int(sx); i < std::min(width_, int(std::ceil(sx + cellWidth))); ++i) {
                    const float w = wy * Overlap(sx, cellWidth, i);
                    const Colour& c = pixels_[std::size_t(j) * width_ + i];
                    sum = {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w, sum.a + c.a * w};
                    weight += w;
                }
            }
            if (weight > 0.0f) {
                resized.pixels_[std::size_t(y) * width + x] = {sum.r / weight, sum.g / weight,
                                                               sum.b / weight, sum.a / weight};
            }
        }
    }
    return resized;
}

// Spreads the picture's alpha outwards by radius in a single colour, filling the inside as well.
// The result keeps the image's size, so a rim that would pass the border is cut off there. The
// work per pixel grows with the square of the radius.
Image Image::Silhouette(float radius, Colour colour) const {
    Image rim(width_, height_);
    const int reach = static_cast<int>(std::ceil(radius + 0.5f));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float alpha = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) {
                        continue;
                    }
                    // With radius 2, neighbours up to 1.5 pixels away count fully, those at 2 by
                    // half and those at 2.5 not at all, which smooths the rim.
                    const float near =
                        std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                    alpha = std::max(alpha, pixels_[std::size_t(sy) * width_ + sx].a * near);
                }
            }
            rim.pixels_[std::size_t(y) * width_ + x] =
                Premultiplied(WithAlpha(colour, colour.a * alpha));
        }
    }
    return rim;
}

Image Image::Blurred(int radius) const {
    Image result = *this;
    std::vector<Colour> line;
    auto pass = [&](int count, int length, auto at) {
        for (int n = 0; n < count; ++n) {
            // The row or column is copied first, because the averages are written back in place
            // and must not read values already blurred.
            line.assign(length, Colour{0, 0, 0, 0});
            for (int i = 0; i < length; ++i) {
                line[i] = at(n, i);
            }
            for (int i = 0; i < length; ++i) {
                Colour sum{0, 0, 0, 0};
                for (int k = i - radius; k <= i + radius; ++k) {
                    if (k >= 0 && k < length) {
                        const Colour& c = line[k];
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                    }
                }
                // The divisor stays 2 * radius + 1 at the borders, as if clear pixels lay outside.
                // With radius 2, the end pixel of an evenly opaque line keeps 3/5.
                const float share = 1.0f / (2 * radius + 1);
                at(n, i) = {sum.r * share, sum.g * share, sum.b * share, sum.a * share};
            }
        }
    };
    // Two rounds of rows then columns turn the hard box average into a softer falloff.
    for (int repeat = 0; repeat < 2; ++repeat) {
        pass(height_, width_,
             [&](int y, int x) -> Colour& { return result.pixels_[std::size_t(y) * width_ + x]; });
        // The first argument is the line's number, here a column, so x and y swap places compared
        // with the rows.
        pass(width_, height_,
             [&](int x, int y) -> Colour& { return result.pixels_[std::size_t(y) * width_ + x]; });
    }
    return result;
}

Image Image::Trimmed(float threshold) const {
    // These start values are inverted, so the first visible pixel sets all four sides; right still
    // at -1 means there was none.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (pixels_[std::size_t(y) * width_ + x].a > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return Image();
    }
    Image trimmed(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
        // The whole rectangle is copied, including pixels below the threshold between visible
        // ones. Columns 3 to 7 give a width of 5.
        std::copy_n(pixels_.begin() + std::ptrdiff_t(y) * width_ + left, trimmed.width_,
                    trimmed.pixels_.begin() + std::ptrdiff_t(y - top) * trimmed.width_);
    }
    return trimmed;
}

}  // namespace TesselCook
