#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Platform {

// The live scene as JSON, for scripts, black-box tests and designers:
//   {"scene": NAME, "screenSize": [W, H], "objects": [{"path": "Canvas/Map/btn7", "active": true,
//   "screen": [x, y],
//     "text": ..., "sprite": ..., "material": ..., "components": [names]}, ...]}
// Every object of the active scene, then those kept across loads, depth-first in sibling
// order, inactive ones included. "active" is active in the hierarchy; "screen" is where the
// object shows (UI::ScreenCentre) in phone-screen pixels from the top left; "text" (a label's
// text), "sprite" (an Image's or SpriteRenderer's packaged picture path) and "material" appear
// only on objects that have them. Components are named as the ComponentRegistry knows them,
// those made only from code by their class name.
class SceneDump {
public:
    static nlohmann::ordered_json Make();
    // False, with the reason logged, when the file cannot be written.
    static bool Write(const std::string& path);
};

}  // namespace Platform
