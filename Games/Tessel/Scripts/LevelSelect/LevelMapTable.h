#pragma once

#include <array>

namespace TesselGame::LevelMapTable {

// The level map's fixed data: where each level button sits, what a slot shows, and the frame of
// each map segment. Plain numbers only, so that the art cooker draws the path through the very
// positions the screen puts its buttons at.

inline constexpr int SegmentCount = 9;
inline constexpr int SlotsPerSegment = 10;

// A button's local position in its segment's "LevelBtns" container, in canvas units, y up.
struct ButtonPosition {
    int x;
    int y;
};

// Segment "Map1" first, slot 1 first.
inline constexpr std::array<std::array<ButtonPosition, SlotsPerSegment>, SegmentCount> Positions{{
    {{{62, -829},
      {-33, -591},
      {185, -457},
      {127, -209},
      {25, 47},
      {66, 277},
      {-23, 488},
      {2, 725},
      {10, 950},
      {-70, 1147}}},
    {{{-25, -788},
      {63, -597},
      {2, -375},
      {128, -88},
      {-49, 47},
      {136, 152},
      {258, 377},
      {-5, 399},
      {-85, 629},
      {42, 840}}},
    {{{5, -830},
      {95, -644},
      {0, -468},
      {98, -311},
      {-4, -110},
      {56, 124},
      {237, 264},
      {105, 430},
      {128, 614},
      {68, 838}}},
    {{{106, -834},
      {23, -653},
      {34, -441},
      {16, -232},
      {68, -35},
      {45, 171},
      {183, 302},
      {85, 459},
      {1, 609},
      {-33, 831}}},
    {{{31, -818},
      {50, -584},
      {38, -364},
      {10, -111},
      {-27, 135},
      {-7, 344},
      {-177, 495},
      {-132, 692},
      {92, 742},
      {328, 842}}},
    {{{171, -811},
      {124, -588},
      {-50, -463},
      {71, -310},
      {-65, -156},
      {-35, 104},
      {32, 345},
      {-31, 553},
      {79, 696},
      {99, 876}}},
    {{{-5, -792},
      {35, -577},
      {-87, -376},
      {121, -283},
      {-12, -105},
      {-23, 138},
      {-26, 329},
      {52, 520},
      {44, 714},
      {-48, 878}}},
    {{{16, -780},
      {39, -535},
      {-79, -362},
      {62, -242},
      {145, -69},
      {29, 98},
      {35, 289},
      {-4, 481},
      {49, 658},
      {-36, 840}}},
    {{{14, -785},
      {-66, -562},
      {146, -473},
      {3, -306},
      {-24, -63},
      {0, 144},
      {184, 267},
      {1, 396},
      {-10, 627},
      {0, 850}}},
}};

// By slot: the animal head of a locked button and the circle colour of an unlocked one.
inline constexpr std::array<const char*, SlotsPerSegment> LockedHeads{
    "MirelShiba", "MirelFrog",      "MirelDevil",     "MirelChicken", "MirelCatGray",
    "MirelCat",   "MirelCat(Paws)", "MirelBunnyPink", "MirelPig",     "MirelPenguin"};
inline constexpr std::array<const char*, SlotsPerSegment> CircleColours{
    "MirelCircleButton-Yellow", "MirelCircleButton-Violet", "MirelCircleButton-Teal",
    "MirelCircleButton-Red",    "MirelCircleButton-Purple", "MirelCircleButton-PinkRose",
    "MirelCircleButton-Pink",   "MirelCircleButton-Orange", "MirelCircleButton-Lime",
    "MirelCircleButton-Indigo"};

// A segment's rectangle in canvas units and how far its "LevelBtns" container sits above the
// segment's centre. The segments stack without gaps, "Map1" at the bottom; the first leaves
// room below level 1, the last room above level 90 for the end of the road. The layout of
// "LevelScene" and the cooked segment pictures both follow these numbers.
struct SegmentFrame {
    int height;
    int buttonsOffsetY;
};
inline constexpr int SegmentWidth = 1280;
inline constexpr std::array<SegmentFrame, SegmentCount> Segments{{
    {2560, 0},
    {1920, 0},
    {1920, 0},
    {1920, 0},
    {1920, 0},
    {1920, 0},
    {1920, 0},
    {1920, 0},
    {2400, -240},
}};

// The height of all segments together.
constexpr int MapHeight() {
    int height = 0;
    for (const SegmentFrame& segment : Segments) {
        height += segment.height;
    }
    return height;
}

// The distance from the map's bottom edge to the bottom edge of a segment (0-based index).
constexpr int SegmentBottom(int segment) {
    int bottom = 0;
    for (int i = 0; i < segment; ++i) {
        bottom += Segments[static_cast<std::size_t>(i)].height;
    }
    return bottom;
}

}  // namespace TesselGame::LevelMapTable
