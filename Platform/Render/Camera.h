#pragma once

#include "Platform/Base/Math.h"
#include "Platform/Core/Component.h"

namespace Platform {

// An orthographic camera looking down at the x, y plane, centred on its object. It shows
// 2 × orthographicSize world units from the bottom of the screen to the top; the width follows
// the screen's aspect.
class Camera : public Component {
public:
    // Half the visible height in world units.
    float orthographicSize = 5.0f;
    // The colour behind every world object.
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The camera of the object named "MainCamera", else the first camera of the live scenes;
    // null when there is none.
    static Camera* main();

    // Screen pixels (origin bottom left) to the world plane z = 0, and back.
    Vector3 ScreenToWorldPoint(Vector2 screenPixel) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // Screen pixels per world unit at the current screen size.
    float PixelsPerWorldUnit() const;

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace Platform
