#pragma once

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// The look of the explosion where tiles vanish: each drawer under the effect's object grows,
// turns and fades out. The play screen places the copy and destroys it; this only animates it.
class ExplosionBurst : public Platform::Behaviour {
public:
    // Scales of the drawers' objects at the start and at the end of the burst.
    float growFrom = 0.6f;
    float growTo = 1.3f;
    // How long the burst shows at full strength, then how long it fades.
    float holdSeconds = 0.1f;
    float fadeSeconds = 0.35f;
    // Degrees a second, counter-clockwise.
    float spin = 90.0f;

    void Awake() override;
    void Update() override;
    void Fields(Platform::FieldVisitor& visitor) override;
};

}  // namespace TesselGame
