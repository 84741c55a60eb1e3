/*
 * Places a sprite's quad in the world, projects its corners to the screen and hands them to the
 * renderer with the tint, the texture part and the material's draw state.
 */
#include "Platform/Render/SpriteRenderer.h"

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/ResourceField.h"
#include "Platform/Render/Resources.h"

namespace Platform {

std::array<Vector2, 4> SpriteRenderer::WorldCorners() const {
    if (!sprite) {
        return {};
    }
    const Vector2 size = sprite->WorldSize();
    // The pivot falls on the object's origin: 200 by 100 pixels at 100 per unit is 2 by 1, so a
    // centred pivot gives left -1 and bottom -0.5.
    const float left = -sprite->pivot.x * size.x;
    const float bottom = -sprite->pivot.y * size.y;
    const Transform& place = transform();
    return {place.TransformPoint({left, bottom}), place.TransformPoint({left + size.x, bottom}),
            place.TransformPoint({left + size.x, bottom + size.y}),
            place.TransformPoint({left, bottom + size.y})};
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    // A sprite faded out completely is skipped before its texture is uploaded or its corners are
    // worked out.
    if (!sprite || !sprite->texture || color.a <= 0.0f) {
        return;
    }
    std::array<Vector2, 4> corners = WorldCorners();
    for (Vector2& corner : corners) {
        corner = camera.WorldToScreenPoint({corner.x, corner.y, 0.0f});
    }
    renderer.DrawQuad(sprite->texture, corners, color, sprite->UvRect(),
                      material ? material->state : DrawState{});
}

void SpriteRenderer::Fields(FieldVisitor& visitor) {
    ResourceField(visitor, "sprite", sprite, &Sprite::resourcePath);
    ResourceField(visitor, "material", material, &Material::name);
    visitor.Field("color", color);
    visitor.Field("sortingOrder", sortingOrder);
    visitor.Field("enabled", enabled);
}

}  // namespace Platform
