/*
 * Turns a button message into a flipped stored switch, a matching picture and a new volume. Each
 * toggle writes the preference first, because both the picture and GameData::UpdateTesselVolume
 * read it back. UpdateBtnStatus only redraws; GameSetting calls it after a save has changed the
 * switches.
 */
#include "Games/Tessel/Scripts/Audio/BtnMusic.h"

#include <stdexcept>

#include "Games/Tessel/Scripts/Audio/SpriteSwitch.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"

namespace TesselGame {
namespace {

bool IsOn(const IntPreference& key) {
    return Read(key) == 1;
}

void Flip(const IntPreference& key) {
    // Only 1 counts as on, so 1 becomes 0 and anything else becomes 1.
    Write(key, IsOn(key) ? 0 : 1);
}

}  // namespace

BtnMusic::BtnMusic() {
    RegisterMessage("BgMusicToggle", [this](const std::string&) { BgMusicToggle(); });
    RegisterMessage("ActionToggle", [this](const std::string&) { ActionToggle(); });
    RegisterMessage("UpdateBtnStatus", [this](const std::string&) { UpdateBtnStatus(); });
}

void BtnMusic::Start() {
    Platform::Transform* toggle = transform().Find("toggleBtn");
    // A missing child is let through here, because the UpdateBtnStatus call below ends in Show,
    // which throws with the button's name.
    if (toggle != nullptr) {
        m_spriteSwapper = toggle->gameObject().GetComponent<SpriteSwitch>();
    }
    UpdateBtnStatus();
}

bool BtnMusic::BgMusicOn() {
    return IsOn(PreferenceKeys::BgmOn);
}

bool BtnMusic::ActionOn() {
    return IsOn(PreferenceKeys::ActionMusicOn);
}

void BtnMusic::BgMusicToggle() {
    Flip(PreferenceKeys::BgmOn);
    Show(BgMusicOn());
    GameData::UpdateTesselVolume();
}

void BtnMusic::ActionToggle() {
    Flip(PreferenceKeys::ActionMusicOn);
    Show(ActionOn());
    GameData::UpdateTesselVolume();
}

void BtnMusic::UpdateBtnStatus() {
    Show(isActionBtn ? ActionOn() : BgMusicOn());
}

void BtnMusic::Show(bool on) {
    if (!m_spriteSwapper) {
        throw std::runtime_error("the button " + gameObject().name +
                                 " has no SpriteSwitch on its child toggleBtn");
    }
    m_spriteSwapper->SwapSprite(on);
}

void BtnMusic::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("isActionBtn", isActionBtn);
}

}  // namespace TesselGame
