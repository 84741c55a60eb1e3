#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class Slider;
class Text;
class Toggle;
}  // namespace Platform

namespace TesselGame {

// The settings popup: the difficulty and two sliders, music and sound, each off (0) or on (1).
// Moving a slider is heard at once but stored only by save; cancel goes back to the stored
// state. Its save and cancel buttons close the popup after their action.
class GameSetting : public Platform::Behaviour {
public:
    static constexpr const char* SoundButtonPath = "Canvas/RightBottomAudioBtn/AcctionAudio";
    static constexpr const char* MusicButtonPath = "Canvas/RightBottomAudioBtn/BgmAudio";

    Platform::ObjectRef<Platform::Toggle> simpleModelObj;
    Platform::ObjectRef<Platform::Toggle> hardModelObj;
    Platform::ObjectRef<Platform::Slider> bgAudioObj;
    Platform::ObjectRef<Platform::Slider> actionAudioObj;
    Platform::ObjectRef<Platform::Text> settingsLabel;
    Platform::ObjectRef<Platform::Text> gameModeLabel;
    Platform::ObjectRef<Platform::Text> easyLabel;
    Platform::ObjectRef<Platform::Text> hardLabel;
    Platform::ObjectRef<Platform::Text> cancelLabel;
    Platform::ObjectRef<Platform::Text> saveLabel;

    GameSetting();

    void Start() override;

    // Stores the difficulty and both switches and refreshes the scene's music and sound
    // buttons.
    void SettingSave();
    // Drops the preview: the stored audio state again.
    void UpdateSetting();

    void Fields(Platform::FieldVisitor& visitor) override;

private:
    void Preview();
    void ClosePopup();
};

}  // namespace TesselGame
