#pragma once

#include <functional>
#include <vector>

#include "Colour.h"
#include "Paint.h"
#include "Shape.h"

namespace TesselCook {

// A picture being drawn, transparent to begin with. Pixels are kept with alpha multiplied in,
// so that layering and resizing never bleed the colour of transparent pixels into edges.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Alpha not multiplied in.
    Colour At(int x, int y) const;
    void Set(int x, int y, Colour colour);

    // Paints over the pixels the shape covers. The edge is `feather` pixels wide: 1 gives a
    // crisp smooth edge, more a soft glow or shadow.
    void Fill(const Shape& shape, const Paint& paint, float feather = 1.0f);
    // Makes the pixels the shape covers transparent again.
    void Erase(const Shape& shape, float feather = 1.0f);
    // Layers `picture` over this one, its top-left corner at (left, top).
    void Draw(const Image& picture, int left, int top, float opacity = 1.0f);
    // Replaces every pixel by what `change` makes of it (alpha not multiplied in).
    void Recolour(const std::function<Colour(Colour)>& change);

    // Each new pixel is the average of the old pixels it covers.
    Image Resized(int width, int height) const;
    // The picture's outline widened by `radius` pixels, filled with `colour`: a sticker's rim
    // when drawn under the picture.
    Image Silhouette(float radius, Colour colour) const;
    // Softened by two passes of a box `radius` pixels wide each way; for shadows and glows.
    Image Blurred(int radius) const;
    // The smallest part holding every pixel whose alpha exceeds `threshold`; an empty picture
    // when none does.
    Image Trimmed(float threshold = 0.02f) const;

private:
    void Blend(int x, int y, Colour colour, float coverage);

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

}  // namespace TesselCook
