#include "Portrait.h"

#include <algorithm>
#include <cmath>

namespace TesselCook {

Image Portrait(const Image& glyph, int size, int margin) {
    Image square(size, size);
    if (glyph.Width() == 0 || glyph.Height() == 0) {
        return square;
    }
    double covered = 0.0;
    for (int y = 0; y < glyph.Height(); ++y) {
        for (int x = 0; x < glyph.Width(); ++x) {
            covered += glyph.At(x, y).a;
        }
    }
    const float room = float(size - 2 * margin);
    const float byBox = room / std::max(glyph.Width(), glyph.Height());
    // A round face fills about 70 % of the room; thinner animals grow until they touch it.
    const float byArea = room * 0.84f / std::sqrt(float(std::max(covered, 1.0)));
    const float scale = std::min(byBox, byArea);
    const int width = std::max(1, int(std::lround(glyph.Width() * scale)));
    const int height = std::max(1, int(std::lround(glyph.Height() * scale)));
    Image animal(size, size);
    animal.Draw(glyph.Resized(width, height), (size - width) / 2, (size - height) / 2);
    // A soft shadow and a thin light rim lift the animal off any tile colour.
    const float unit = size / 128.0f;
    const Image rim = animal.Silhouette(2.0f * unit, Hex(0xFFFFFF, 0.9f));
    square.Draw(rim.Silhouette(1.0f * unit, Hex(0x000000, 0.35f)).Blurred(int(2 * unit)), 0,
                int(std::lround(2 * unit)));
    square.Draw(rim, 0, 0);
    square.Draw(animal, 0, 0);
    return square;
}

}  // namespace TesselCook
