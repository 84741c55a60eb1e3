/*
 * Computes the largest centred rectangle of the screen's shape inside an area, and maps area
 * points back through that same rectangle so that both directions agree.
 */
#include "Platform/Render/Letterbox.h"

#include <algorithm>

namespace Platform {

Rect Letterbox::Fit(float screenWidth, float screenHeight, float areaWidth, float areaHeight) {
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || areaWidth <= 0.0f || areaHeight <= 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    // The smaller ratio lets both sides fit: 100x200 in 300x400 takes min(3, 2) = 2, giving
    // 200x400 at x = 50.
    const float scale = std::min(areaWidth / screenWidth, areaHeight / screenHeight);
    const float width = screenWidth * scale;
    const float height = screenHeight * scale;
    return {(areaWidth - width) * 0.5f, (areaHeight - height) * 0.5f, width, height};
}

Vector2 Letterbox::AreaToScreen(Vector2 areaPoint, float screenWidth, float screenHeight,
                                float areaWidth, float areaHeight) {
    const Rect box = Fit(screenWidth, screenHeight, areaWidth, areaHeight);
    if (box.width <= 0.0f || box.height <= 0.0f) {
        return {0.0f, 0.0f};
    }
    // In that example (150, 100) gives x = 50 and 50 from the top, so y = 150.
    const float x = (areaPoint.x - box.x) * screenWidth / box.width;
    const float yFromTop = (areaPoint.y - box.y) * screenHeight / box.height;
    return {x, screenHeight - yFromTop};
}

}  // namespace Platform
