#pragma once

#include <memory>

#include "Platform/Core/Behaviour.h"
#include "Platform/Render/Sprite.h"

namespace TesselGame {

// Shows one of two pictures on its object's image: the on and off faces of a music or sound
// switch.
class SpriteSwitch : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::Sprite> enabledSprite;
    std::shared_ptr<Platform::Sprite> disabledSprite;

    void SwapSprite(bool enable);

    void Fields(Platform::FieldVisitor& visitor) override;
};

}  // namespace TesselGame
