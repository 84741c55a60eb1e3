#pragma once

#include <vector>

namespace Platform {

class Camera;
class Renderer;

// A component drawn in the world through the main camera: sprites and lines. Every live one is
// listed, so the world pass finds those of the active scene and of the objects kept across
// scene loads alike; it draws them by sortingOrder, and in hierarchy order among equals.
class WorldDrawable {
public:
    WorldDrawable();
    virtual ~WorldDrawable();
    WorldDrawable(const WorldDrawable&) = delete;
    WorldDrawable& operator=(const WorldDrawable&) = delete;

    virtual int drawingOrder() const = 0;
    virtual void Draw(Renderer& renderer, const Camera& camera) const = 0;

    static const std::vector<WorldDrawable*>& All();
};

}  // namespace Platform
