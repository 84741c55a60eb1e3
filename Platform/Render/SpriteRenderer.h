#pragma once

#include <array>
#include <memory>

#include "Platform/Base/Math.h"
#include "Platform/Core/AlphaTarget.h"
#include "Platform/Core/Component.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/WorldDrawable.h"

namespace Platform {

// Draws a sprite at its object's place: pixelsPerUnit pixels of the picture to a world unit,
// times the object's world scale, turned with it, centred on the sprite's pivot.
class SpriteRenderer : public Component, public WorldDrawable, public AlphaTarget {
public:
    std::shared_ptr<Sprite> sprite;
    // Multiplies the picture's colours; its alpha is what a fade changes.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int sortingOrder = 0;
    // Null draws the picture as it is.
    std::shared_ptr<Material> material;

    // The picture's corners in the world: lower left, lower right, upper right, upper left.
    std::array<Vector2, 4> WorldCorners() const;

    int drawingOrder() const override { return sortingOrder; }
    void Draw(Renderer& renderer, const Camera& camera) const override;
    float alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }
    // "sprite" and "material" are packaged paths ("Images/UI/Buttons/Play").
    void Fields(FieldVisitor& visitor) override;
};

}  // namespace Platform
