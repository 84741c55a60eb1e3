#pragma once

namespace TesselGame {

// The materials the game's screens draw with beyond the platform's own.
class GameMaterials {
public:
    GameMaterials() = delete;

    // Greys out a used-up tool and a shop offer that cannot be taken now.
    static constexpr const char* Gray = "Materials/TesselGray";

    // Makes them known to the platform's resources; once at start-up is enough.
    static void Define();
};

}  // namespace TesselGame
