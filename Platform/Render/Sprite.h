#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Math.h"
#include "Platform/Render/Texture.h"

namespace Platform {

// A picture to draw: a texture (or part of it), its size in pixels, 100 pixels per world unit,
// pivot at the centre.
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture);

    std::shared_ptr<const Texture> texture;
    // The part of the texture in pixels; x from the left, y from the bottom.
    Rect rect;
    float pixelsPerUnit = DefaultPixelsPerUnit;
    // Normalised within rect; (0.5, 0.5) is the centre.
    Vector2 pivot{0.5f, 0.5f};
    std::string name;
    // The packaged path it was loaded from ("Images/UI/Buttons/Play"); empty for a
    // sprite made in code.
    std::string resourcePath;

    // Size in world units at pixelsPerUnit.
    Vector2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // rect as a fraction of the texture, for Renderer::DrawQuad.
    Rect UvRect() const;
};

}  // namespace Platform
