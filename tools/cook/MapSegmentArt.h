#pragma once

#include <vector>

#include "CookOutput.h"
#include "Image.h"

namespace TesselCook {

// The nine backgrounds of the level map, "Images/UI/LevelMap/Map1" (bottom) to "Map9" (top).
// The whole map is painted as one picture and then cut at the segments' edges, so the segments
// join without a seam: the ground, the path and the scenery all run on across the cuts. The path
// winds through the level buttons at the very positions the level map puts them.
void CookMapSegments(CookOutput& output);

// Pixels of the pictures per canvas unit of the level map.
inline constexpr float MapPixelsPerUnit = 0.5f;

// The whole map, bottom segment at the bottom of the picture.
Image PaintLevelMap();
// The map cut into its segments, "Map1" first.
std::vector<Image> CutIntoSegments(const Image& map);
// Where a level's button centre lies in the whole map's picture (1 to 90).
Point ButtonPixel(int level);

}  // namespace TesselCook
