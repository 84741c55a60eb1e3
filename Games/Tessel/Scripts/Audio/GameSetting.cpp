/*
 * Runs the settings popup between the stored preferences and the live audio. Start copies the
 * preferences into the toggles and sliders, then listens to the sliders; Preview applies their
 * positions to the audio without storing anything. SettingSave writes the positions back and has
 * the scene's two BtnMusic buttons redraw, while UpdateSetting sets the volumes from the
 * preferences again. Both are reached through messages that close the popup first.
 */
#include "Games/Tessel/Scripts/Audio/GameSetting.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Games/Common/TesselData.h"
#include "Games/Tessel/Scripts/Audio/AudioManager.h"
#include "Games/Tessel/Scripts/Audio/BtnMusic.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/MusicSource.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"

namespace TesselGame {
namespace {

constexpr int Easy = 1;
constexpr int Hard = 2;

template <class T>
T& Part(const Platform::ObjectRef<T>& part, const char* field, const Platform::GameObject& popup) {
    // Puts the field's name into the error, so a popup with an unconnected part can be mended from
    // the message alone.
    if (!part) {
        throw std::runtime_error("the settings popup " + popup.name + " has no " + field);
    }
    return *part;
}

// The whole-number part, the stored form of a slider's position.
int Whole(const Platform::Slider& slider) {
    // Truncation drops the fraction: 0.9 is stored as 0, and only a slider that reaches 1 gives 1.
    return int(std::trunc(slider.value()));
}

// False when the scene has no such button.
bool RefreshButton(const char* path) {
    Platform::GameObject* button = Platform::GameObject::Find(path);
    auto* music = button != nullptr ? button->GetComponent<BtnMusic>() : nullptr;
    if (music != nullptr) {
        music->UpdateBtnStatus();
    }
    return music != nullptr;
}

}  // namespace

GameSetting::GameSetting() {
    RegisterMessage("SettingSave", [this](const std::string&) {
        // Closing first: the values are stored even when a button to refresh is missing.
        ClosePopup();
        SettingSave();
    });
    RegisterMessage("UpdateSetting", [this](const std::string&) {
        // UpdateSetting throws when the scene has no music source; with the closing done first,
        // the popup does not stay open in that case.
        ClosePopup();
        UpdateSetting();
    });
}

void GameSetting::Start() {
    // Any stored value other than Easy selects the hard toggle, so exactly one of the two starts
    // on.
    const bool easy = Read(PreferenceKeys::GameModel) == Easy;
    Part(simpleModelObj, "simpleModelObj", gameObject()).SetIsOnWithoutNotify(easy);
    Part(hardModelObj, "hardModelObj", gameObject()).SetIsOnWithoutNotify(!easy);

    Platform::Slider& music = Part(bgAudioObj, "bgAudioObj", gameObject());
    Platform::Slider& sound = Part(actionAudioObj, "actionAudioObj", gameObject());
    // The stored positions are set without notification and before the listeners are added, so
    // filling in the popup does not run Preview.
    music.SetValueWithoutNotify(float(Read(PreferenceKeys::BgmOn)));
    sound.SetValueWithoutNotify(float(Read(PreferenceKeys::ActionMusicOn)));
    // The listeners hold this reference instead of a bare this and check it on each call, so a
    // slider event that comes after the popup is gone does nothing.
    const Platform::ObjectRef<GameSetting> self(this);
    auto preview = [self](float) {
        if (GameSetting* setting = self.get()) {
            setting->Preview();
        }
    };
    music.onValueChanged.AddListener(preview);
    sound.onValueChanged.AddListener(preview);

    GameData::UpdateTesselVolume();

    Part(settingsLabel, "settingsLabel", gameObject()).text =
        TesselData::localStringByKey("settings");
    Part(gameModeLabel, "gameModeLabel", gameObject()).text =
        TesselData::localStringByKey("gamemode");
    Part(easyLabel, "easyLabel", gameObject()).text = TesselData::localStringByKey("easy");
    Part(hardLabel, "hardLabel", gameObject()).text = TesselData::localStringByKey("hard");
    Part(cancelLabel, "cancelLabel", gameObject()).text = TesselData::localStringByKey("cancel");
    Part(saveLabel, "saveLabel", gameObject()).text = TesselData::localStringByKey("Save");
}

// Relies on Start having checked both sliders, since it uses them without Part. It must not write
// preferences: cancelling works only because the stored values are still the old ones.
void GameSetting::Preview() {
    Platform::AudioListener::SetVolume(float(Whole(*actionAudioObj)));
    AudioManager::SceneMusic().SetVolume(bgAudioObj->value() > 0.0f ? GameData::BackgroundBgVolume()
                                                                    : 0.0f);
}

void GameSetting::SettingSave() {
    // The easy toggle alone decides the difficulty; the hard toggle is not read.
    const bool easy = Part(simpleModelObj, "simpleModelObj", gameObject()).isOn();
    Write(PreferenceKeys::GameModel, easy ? Easy : Hard);
    Write(PreferenceKeys::BgmOn, Whole(Part(bgAudioObj, "bgAudioObj", gameObject())));
    Write(PreferenceKeys::ActionMusicOn,
          Whole(Part(actionAudioObj, "actionAudioObj", gameObject())));
    // Both refreshes run before the check, so one missing button does not leave the other with an
    // outdated picture. When both are missing, the error names the sound button.
    const bool sound = RefreshButton(SoundButtonPath);
    const bool music = RefreshButton(MusicButtonPath);
    if (!sound || !music) {
        throw std::runtime_error(std::string("the settings are stored, but the scene has no ") +
                                 (sound ? MusicButtonPath : SoundButtonPath));
    }
}

void GameSetting::UpdateSetting() {
    GameData::UpdateTesselVolume();
}

void GameSetting::ClosePopup() {
    // A popup object without a PopupObject is left open, and the save or cancel action still runs.
    if (auto* popup = gameObject().GetComponent<PopupObject>()) {
        popup->Close();
    }
}

void GameSetting::Fields(Platform::FieldVisitor& visitor) {
    // Each part is visited under the same name that Part reports when it is empty, so a renamed
    // field has to change in both places.
    visitor.Field("simpleModelObj", simpleModelObj);
    visitor.Field("hardModelObj", hardModelObj);
    visitor.Field("bgAudioObj", bgAudioObj);
    visitor.Field("actionAudioObj", actionAudioObj);
    visitor.Field("settingsLabel", settingsLabel);
    visitor.Field("gameModeLabel", gameModeLabel);
    visitor.Field("easyLabel", easyLabel);
    visitor.Field("hardLabel", hardLabel);
    visitor.Field("cancelLabel", cancelLabel);
    visitor.Field("saveLabel", saveLabel);
}

}  // namespace TesselGame
