#pragma once

#include "Image.h"

namespace TesselCook {

// The accessory that tells colour variants of one animal apart by shape, for players who cannot
// tell the colours apart. One mark stands for one colour in every family (a blue cat and a blue
// rabbit both wear the star), so a player learns them once.
enum class Mark { None, Star, Heart, Flower, Leaf, Bow, Crown, Paw };

// Draws the mark on a square animal picture as a sticker: a dark outline, a white rim and the
// shape. Badges sit in the lower right corner, the bow on the right ear, the crown on the head.
void DrawMark(Image& picture, Mark mark);

}  // namespace TesselCook
