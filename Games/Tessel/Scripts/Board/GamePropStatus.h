#pragma once

#include <cstdint>
#include <string_view>

namespace TesselGame {

// The tool a tap or a popup refers to. The play session only ever arms GamePropNone or
// GamePropBomb; the other two name a tool when its exchange popup opens.
enum GamePropStatus : std::int32_t {
    GamePropNone = 0,
    GamePropBomb = 1,
    GamePropRefreshMap = 2,
    GamePropAutoConnect = 3,
};

// The value's own name ("GamePropBomb"); the exchange popup and the ads pass tools around by it.
// A value outside the enumeration has no name and gives an empty text.
constexpr std::string_view GamePropStatusName(GamePropStatus status) {
    switch (status) {
        case GamePropNone:
            return "GamePropNone";
        case GamePropBomb:
            return "GamePropBomb";
        case GamePropRefreshMap:
            return "GamePropRefreshMap";
        case GamePropAutoConnect:
            return "GamePropAutoConnect";
    }
    return {};
}

}  // namespace TesselGame
