#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace TesselGame {

class SpriteSwitch;

// The music or the sound button: a press flips its stored switch and applies it; its child
// "toggleBtn" shows the on or off picture.
class BtnMusic : public Platform::Behaviour {
public:
    // True for the sound effects button, false for the music button.
    bool isActionBtn = false;
    Platform::ObjectRef<SpriteSwitch> m_spriteSwapper;

    BtnMusic();

    void Start() override;

    static bool BgMusicOn();
    static bool ActionOn();
    void BgMusicToggle();
    void ActionToggle();
    // Shows the stored state of its kind, after something else changed it.
    void UpdateBtnStatus();

    void Fields(Platform::FieldVisitor& visitor) override;

private:
    void Show(bool on);
};

}  // namespace TesselGame
