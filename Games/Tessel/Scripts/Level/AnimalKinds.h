#pragma once

#include <array>
#include <string_view>

namespace TesselGame {

// Every animal a tile can show. A name is also the folder of that animal's pictures.
inline constexpr std::array<std::string_view, 28> AnimalKinds{
    "Alligator",  "Bear",    "Bee",       "BirdBlue", "BirdYellow", "BunnyBlue", "BunnyPink",
    "BunnyWhite", "CatBlue", "CatOrange", "CatPink",  "CatPurple",  "Cow",       "Deer",
    "Dog",        "Dolphin", "Elephant",  "Fox",      "Frog",       "Giraffe",   "Koala",
    "Mouse",      "Owl",     "Panda",     "Penguin",  "Pig",        "Racoon",    "Sheep"};

}  // namespace TesselGame
