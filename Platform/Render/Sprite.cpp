/*
 * Makes sprites that cover a whole texture, and turns a sprite's pixel rect into fractions of its
 * texture.
 */
#include "Platform/Render/Sprite.h"

namespace Platform {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width()),
                        static_cast<float>(texture->height())};
        sprite->name = texture->name();
    }
    // Moved last: the size and name above are still read through the parameter.
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::UvRect() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    // In a texture 128 wide, a rect at x 64 and 32 wide gives 0.5 and 0.25.
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

}  // namespace Platform
