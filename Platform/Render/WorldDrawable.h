#pragma once

namespace Platform {

class Camera;
class Renderer;

// A component drawn in the world through the main camera: sprites and lines. The world pass
// draws them by sortingOrder, and in hierarchy order among equals.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual int drawingOrder() const = 0;
    virtual void Draw(Renderer& renderer, const Camera& camera) const = 0;
};

}  // namespace Platform
