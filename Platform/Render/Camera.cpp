/*
 * Picks the camera to draw with and converts between screen pixels and world units. Both
 * conversions measure from the screen's middle, which shows the camera's position, and share one
 * scale, so each undoes the other in x and y.
 */
#include "Platform/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Screen.h"

namespace Platform {
namespace {

// A camera squashed to nothing would divide by zero; it shows a speck of the world instead.
constexpr float SmallestSize = 1e-4f;

}  // namespace

Camera* Camera::main() {
    // A named object without an enabled camera does not end the search; the scene's objects are
    // tried next.
    if (GameObject* named = GameObject::Find("MainCamera")) {
        if (Camera* camera = named->GetComponent<Camera>(); camera != nullptr && camera->enabled) {
            return camera;
        }
    }
    for (GameObject* root : SceneManager::activeScene().GetRootGameObjects()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (camera->enabled && !camera->gameObject().destroyRequested()) {
                return camera;
            }
        }
    }
    return nullptr;
}

float Camera::PixelsPerWorldUnit() const {
    // NaN and infinity would pass through or spoil std::max, so they are replaced first; zero and
    // negative sizes are raised by it.
    const float size =
        std::isfinite(orthographicSize) ? std::max(orthographicSize, SmallestSize) : SmallestSize;
    // A screen 1080 pixels high with size 5 shows 10 units, so 108 pixels each.
    return static_cast<float>(Screen::height()) / (2.0f * size);
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screenPixel) const {
    const Vector3 centre = transform().position();
    const float perUnit = PixelsPerWorldUnit();
    // At 108 pixels per unit on a screen 1920 wide, pixel x 1068 lies (1068 - 960) / 108 = 1 unit
    // right of the centre.
    return {centre.x + (screenPixel.x - Screen::width() * 0.5f) / perUnit,
            centre.y + (screenPixel.y - Screen::height() * 0.5f) / perUnit, 0.0f};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 centre = transform().position();
    const float perUnit = PixelsPerWorldUnit();
    return {Screen::width() * 0.5f + (world.x - centre.x) * perUnit,
            Screen::height() * 0.5f + (world.y - centre.y) * perUnit};
}

void Camera::Fields(FieldVisitor& visitor) {
    visitor.Field("orthographicSize", orthographicSize);
    visitor.Field("backgroundColor", backgroundColor);
}

}  // namespace Platform
