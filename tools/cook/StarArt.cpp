/*
 * Draws one star design at any size and saves it in yellow, grey and near white. DrawStar layers
 * shadow, rim, face and highlights; CookStars only chooses sizes, colours and paths.
 */
#include "StarArt.h"

#include "Painting.h"

namespace TesselCook {

Image DrawStar(int size, Colour light, Colour dark, Colour edge) {
    Image star(size, size);
    // The coordinates below belong to a grid of 128 units. At a size of 64 the scale is 0.5, so
    // the same design comes out at half size.
    const DesignFrame f{size / 128.0f};
    // Growing the sharp star by 9 units is what rounds its tips. They end 46 + 9 = 55 units from
    // the centre.
    const Shape shape = Grown(Star(f.At(64, 68), f.Size(46), f.Size(22), 5), f.Size(9));
    DropShadow(star, f, shape, 4, 8, 0.3f);
    star.Fill(shape, Solid(edge));
    // Shrinking by 5 units leaves a rim of the edge colour around the face.
    star.Fill(Grown(shape, -f.Size(5)), Vertical(f, 14, light, 116, dark));
    // A soft highlight on the upper left arm and a bright glint.
    star.Fill(Turned(Ellipse(f.At(48, 50), f.Size(14), f.Size(7)), f.At(48, 50), -35),
              Solid(Hex(0xFFFFFF, 0.5f)), f.Size(3));
    star.Fill(Circle(f.At(80, 48), f.Size(4)), Solid(Hex(0xFFFFFF, 0.7f)), f.Size(2));
    return star;
}

void CookStars(CookOutput& output) {
    // Listed in the order DrawStar takes them: light, dark, edge.
    const Colour yellow[] = {Hex(0xFFEB6B), Hex(0xFFB300), Hex(0xD97A00)};
    const Colour grey[] = {Hex(0xE6EAEE), Hex(0xADB6BF), Hex(0x7D8893)};
    output.Picture("Images/Icons/Icons/Stars/Basic/MirelStar-(Soft)Yellow",
                   DrawStar(128, yellow[0], yellow[1], yellow[2]));
    output.Picture("Images/Icons/Icons/Stars/Basic/MirelStar-(Soft)Gray",
                   DrawStar(128, grey[0], grey[1], grey[2]));
    // Near white, for a popup that colours its stars with a tint.
    output.Picture("Images/UI/Popup/Star",
                   DrawStar(160, Hex(0xFFFFFF), Hex(0xECECEC), Hex(0xA8A8A8)));
    output.Picture("Images/Icons/Icons/Stars/Level/MirelStar-Yellow",
                   DrawStar(64, yellow[0], yellow[1], yellow[2]));
    output.Picture("Images/Icons/Icons/Stars/Level/MirelStar-Gray",
                   DrawStar(64, grey[0], grey[1], grey[2]));
}

}  // namespace TesselCook
