/*
 * Animates the drawers under its object: Awake starts their growth and fade as tweens, and Update
 * adds the turning frame by frame.
 */
#include "Games/Tessel/Scripts/Play/ExplosionBurst.h"

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Tween.h"
#include "Platform/Render/SpriteRenderer.h"

namespace TesselGame {

void ExplosionBurst::Awake() {
    for (Platform::SpriteRenderer* drawer :
         gameObject().GetComponentsInChildren<Platform::SpriteRenderer>()) {
        Platform::GameObject& part = drawer->gameObject();
        part.transform().localScale = {growFrom, growFrom, 1.0f};
        // Growth lasts for the hold and the fade together, 0.1 + 0.35 = 0.45 seconds with the
        // default values.
        Platform::Tween::Sequence(part)
            .ScaleTo({growTo, growTo, 1.0f}, holdSeconds + fadeSeconds)
            .Play();
        // A second sequence lets the fade overlap the growth; steps added to the first one would
        // wait until the growth had ended.
        Platform::Tween::Sequence(part).Wait(holdSeconds).FadeTo(0.0f, fadeSeconds).Play();
    }
}

void ExplosionBurst::Update() {
    // The parts turn, not the effect's own object, which stays as it was placed.
    const float turn = spin * Platform::Time::deltaTime();
    for (Platform::SpriteRenderer* drawer :
         gameObject().GetComponentsInChildren<Platform::SpriteRenderer>()) {
        // Scaled by the frame's time, so the speed does not depend on the frame rate: at 90
        // degrees a second, a frame of 0.02 seconds adds 1.8 degrees.
        drawer->transform().localRotation += turn;
    }
}

void ExplosionBurst::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("growFrom", growFrom);
    visitor.Field("growTo", growTo);
    visitor.Field("holdSeconds", holdSeconds);
    visitor.Field("fadeSeconds", fadeSeconds);
    visitor.Field("spin", spin);
}

}  // namespace TesselGame
