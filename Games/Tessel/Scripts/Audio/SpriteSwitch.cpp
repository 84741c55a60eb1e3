/*
 * Puts the enabled or disabled sprite on the image of the component's own object and exposes both
 * sprites as resource fields.
 */
#include "Games/Tessel/Scripts/Audio/SpriteSwitch.h"

#include <stdexcept>

#include "Platform/Core/GameObject.h"
#include "Platform/Render/ResourceField.h"
#include "Platform/UI/Image.h"

namespace TesselGame {

void SpriteSwitch::SwapSprite(bool enable) {
    auto* image = gameObject().GetComponent<Platform::Image>();
    // The image is looked up on each call, and an object without one throws before anything is
    // assigned.
    if (image == nullptr) {
        throw std::runtime_error("SpriteSwitch on " + gameObject().name + " has no image");
    }
    image->sprite = enable ? enabledSprite : disabledSprite;
}

void SpriteSwitch::Fields(Platform::FieldVisitor& visitor) {
    Platform::ResourceField(visitor, "enabledSprite", enabledSprite,
                            &Platform::Sprite::resourcePath);
    Platform::ResourceField(visitor, "disabledSprite", disabledSprite,
                            &Platform::Sprite::resourcePath);
}

}  // namespace TesselGame
