/*
 * Opens the game's scenes through the screens fixture and checks that what is heard, the two
 * switch buttons, the settings popup and the stored preferences agree. The music has a volume of
 * its own on the AudioManager's source, while the effects follow the global listener volume, so
 * the tests read the two separately. The buttons and the popup's Save write the preferences;
 * moving a slider changes just what is heard. The AudioManager outlives a change of scene, and
 * after a restart the same state has to come back from the stored values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Games/Tessel/Scripts/Audio/AudioManager.h"
#include "Games/Tessel/Scripts/Audio/GameSetting.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Scene/ScreensFixture.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/MusicSource.h"
#include "Platform/Core/Input.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"

namespace TesselGame::Testing {
namespace {

// Paths in the scene's object tree, which must match the layout's names letter for letter,
// "AcctionAudio" included.
constexpr const char* SoundButton = "Canvas/RightBottomAudioBtn/AcctionAudio";
constexpr const char* MusicButton = "Canvas/RightBottomAudioBtn/BgmAudio";
constexpr const char* Settings = "PopupCanvas/GameSetting";

// The helpers look up the live objects at each call, so they stay usable after another scene has
// been opened.
class AudioSettings : public ScreensTest {
protected:
    // Needs a scene with an AudioManager to have been opened first, since the instance is
    // dereferenced unchecked.
    static Platform::MusicSource& Music() { return *AudioManager::Instance->m_audioSource; }
    // The global volume, which the sound switch moves between 0 and 1.
    static float Effects() { return Platform::AudioListener::volume(); }
    // The picture the button's switch shows: "Sound", "SoundOff", "Music" or "MusicOff".
    static std::string Face(const std::string& button) {
        const auto& sprite = Component<Platform::Image>(button + "/toggleBtn").sprite;
        // A button without a sprite gives "". Without a slash in the path rfind gives npos, and
        // adding 1 wraps to 0, so the whole text is returned.
        const std::string path = sprite != nullptr ? sprite->resourcePath : "";
        return path.substr(path.rfind('/') + 1);
    }
    // The popup needs frames to appear before its component can be found. The reference is good
    // while that popup exists, so it must be fetched again after a restart or a new scene.
    GameSetting& OpenSettings() {
        Press("Canvas/Buttons/SettingsButton");
        Step(2);
        return Component<GameSetting>(Settings);
    }
};

TEST_F(AudioSettings, ASecondAudioManagerGoesAndTheFirstPlaysOn) {
    Open("HomeScene");
    // Kept as a plain pointer to compare identity: after each change of scene the instance must be
    // this very object.
    AudioManager* first = AudioManager::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(Music().volume(), GameData::BackgroundBgVolume());

    Open("GameScene");  // its layout holds another copy
    EXPECT_EQ(AudioManager::Instance.get(), first);
    // The lookup by name must also lead to the first manager's object, so the scene's copy is not
    // found in its place.
    EXPECT_EQ(&Object(AudioManager::ObjectName), &first->gameObject());
    EXPECT_EQ(&AudioManager::SceneMusic(), &Music());
    Open("HomeScene");
    EXPECT_EQ(AudioManager::Instance.get(), first);
    EXPECT_EQ(&Object(AudioManager::ObjectName), &first->gameObject());
}

// Any of these can be the first screen of a run, so each brings the music with it.
class FirstScreen : public AudioSettings, public testing::WithParamInterface<const char*> {};

TEST_P(FirstScreen, StartsTheMusic) {
    GameData::InitGameData();  // what the program writes when it opens elsewhere than home
    Open(GetParam());
    ASSERT_TRUE(AudioManager::Instance);
    EXPECT_EQ(AudioManager::Instance->gameObject().name, AudioManager::ObjectName);
    // Switching the sounds off sets the listener volume to 0; the music has to ignore that volume
    // or it would fall silent with them.
    EXPECT_TRUE(Music().ignoreListenerVolume());
    EXPECT_TRUE(Music().loop);
    ASSERT_NE(Music().clip, nullptr);
    EXPECT_EQ(Music().clip->resourcePath(), "Audio/Music/Background");
    EXPECT_FLOAT_EQ(Music().volume(), GameData::BackgroundBgVolume());
}

// Each scene becomes a test of its own, so each really is the first one opened.
INSTANTIATE_TEST_SUITE_P(Scenes, FirstScreen,
                         testing::Values("HomeScene", "LevelScene", "GameScene"));

// A press is heard as an effect: a soft click, like the tiles' sounds under the sound switch.
TEST_F(AudioSettings, EveryPressClicks) {
    Open("HomeScene");
    // Opened after the scene, so it holds just what the taps cause, and at Debug level so that the
    // lines about sound effects are included.
    Platform::LogCapture log(Platform::LogLevel::Debug);
    // Taps through the event system, as a player would. A failed ASSERT leaves the lambda, not the
    // test.
    const auto tap = [this](const std::string& path) {
        Platform::GameObject* object = Platform::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(Platform::EventSystem::current()->Tap(*object)) << path;
        Step(60);  // a popup takes taps once it has grown to its size
    };
    tap("Canvas/Buttons/SettingsButton");
    // The words of a choice take the tap too, as a finger or the keyboard's Enter gives it at the
    // middle of the choice.
    tap(std::string(Settings) + "/Content/Mode/Hard");
    EXPECT_TRUE(Component<GameSetting>(Settings).hardModelObj->isOn());
    tap(std::string(Settings) + "/Buttons/Cancel");
    const std::vector<std::string> lines = log.Lines();
    // Three taps, three clicks: the settings button, Hard and Cancel. Choosing Hard also turns the
    // easy choice off, and that change must not click again.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("sound effect: tesselClick") != std::string::npos;
                            }),
              3);
}

TEST_F(AudioSettings, TheMusicAndSoundSwitchesAreIndependent) {
    Open("HomeScene");
    EXPECT_EQ(Face(SoundButton), "Sound");
    EXPECT_EQ(Face(MusicButton), "Music");

    // One press has to do three things: store 0, change the picture and silence the effects.
    Press(SoundButton);
    EXPECT_EQ(Stored("actionmusic_on"), 0);
    EXPECT_EQ(Face(SoundButton), "SoundOff");
    EXPECT_FLOAT_EQ(Effects(), 0.0f);
    // The music ignores the global volume, so it plays on at its own.
    EXPECT_FLOAT_EQ(Music().EffectiveVolume(), 0.2f);

    // Turning the music off and the sound back on gives the opposite mix, so each switch has been
    // seen off while the other was on.
    Press(MusicButton);
    Press(SoundButton);
    EXPECT_EQ(Stored("bgm_on"), 0);
    EXPECT_EQ(Face(MusicButton), "MusicOff");
    EXPECT_FLOAT_EQ(Music().EffectiveVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Effects(), 1.0f) << "music off leaves the effects audible";
}

// Escape (a gamepad's B) is the popup's Cancel, as on every popup its way out.
TEST_F(AudioSettings, SlidersAreHeardAtOnceAndCancelGoesBackToTheStoredState) {
    // Both ways out must behave alike, so the whole course runs twice, each time from a freshly
    // opened scene.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "the Cancel button");
        Open("HomeScene");
        GameSetting& settings = OpenSettings();
        EXPECT_FLOAT_EQ(settings.bgAudioObj->value(), 1.0f);

        // The slider rounds to 0 or 1, and 0.4 goes to 0, so the music falls silent at once
        // without Save.
        settings.bgAudioObj->SetValue(0.4f);  // whole steps: that is off
        EXPECT_FLOAT_EQ(settings.bgAudioObj->value(), 0.0f);
        EXPECT_FLOAT_EQ(Music().volume(), 0.0f);
        settings.actionAudioObj->SetValue(0.0f);
        EXPECT_FLOAT_EQ(Effects(), 0.0f);
        EXPECT_EQ(Stored("bgm_on"), 1) << "a preview stores nothing";
        EXPECT_EQ(Stored("actionmusic_on"), 1);

        if (byKey) {
            // The key is released as well as pressed before the frame, so it does not stay down
            // for later steps.
            Platform::Input::FeedKeyDown("Escape");
            Platform::Input::FeedKeyUp("Escape");
            Step();
        } else {
            Press(std::string(Settings) + "/Buttons/Cancel");
        }
        // The sound is back before the popup has gone: volumes and picture are checked first, and
        // the steps after that give the popup time to close.
        EXPECT_FLOAT_EQ(Music().volume(), 0.2f);
        EXPECT_FLOAT_EQ(Effects(), 1.0f);
        EXPECT_EQ(Face(MusicButton), "Music");
        Step(40);
        EXPECT_EQ(Platform::GameObject::Find("GameSetting"), nullptr) << "cancel closes the popup";
    }
}

TEST_F(AudioSettings, SavedSettingsShowOnTheButtonsAndApplyAtTheNextStart) {
    Open("HomeScene");
    GameSetting& settings = OpenSettings();
    // The two toggles exclude each other, so setting one is enough; Save then stores the hard
    // choice as 2.
    settings.hardModelObj->SetIsOn(true);
    EXPECT_FALSE(settings.simpleModelObj->isOn()) << "the two difficulties are one choice";
    settings.bgAudioObj->SetValue(0.0f);
    settings.actionAudioObj->SetValue(0.0f);
    Press(std::string(Settings) + "/Buttons/Save");
    EXPECT_EQ(Stored("gameModel"), 2);
    EXPECT_EQ(Stored("bgm_on"), 0);
    EXPECT_EQ(Stored("actionmusic_on"), 0);
    EXPECT_EQ(Face(MusicButton), "MusicOff");
    EXPECT_EQ(Face(SoundButton), "SoundOff");

    Restart();
    // Sets the global volume to full by hand, so the 0 read after opening the scene must come from
    // the stored switch and not from before the restart.
    Platform::AudioListener::SetVolume(1.0f);
    Open("HomeScene");
    EXPECT_FLOAT_EQ(Music().volume(), 0.0f);
    EXPECT_FLOAT_EQ(Effects(), 0.0f);
    EXPECT_EQ(Face(MusicButton), "MusicOff");
    EXPECT_EQ(Face(SoundButton), "SoundOff");
    // The popup is opened anew, and its toggles and sliders must show the stored values.
    GameSetting& again = OpenSettings();
    EXPECT_TRUE(again.hardModelObj->isOn());
    EXPECT_FALSE(again.simpleModelObj->isOn());
    EXPECT_FLOAT_EQ(again.bgAudioObj->value(), 0.0f);
    EXPECT_FLOAT_EQ(again.actionAudioObj->value(), 0.0f);
}

TEST_F(AudioSettings, SavingWhereTheSceneHasNoAudioButtonsStillStoresTheValues) {
    Open("HomeScene");
    GameSetting& settings = OpenSettings();
    // Takes both buttons out of the scene, and the step lets that take effect before Save tries to
    // update them.
    Platform::GameObject::Destroy(&Object("Canvas/RightBottomAudioBtn"));
    Step();
    settings.bgAudioObj->SetValue(0.0f);
    Platform::LogCapture log(Platform::LogLevel::Error);
    Press(std::string(Settings) + "/Buttons/Save");
    EXPECT_EQ(Stored("bgm_on"), 0);
    // Exactly one error is expected: the absent buttons are reported, but the value has been
    // stored all the same.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// No scene is opened, so no AudioManager exists and the update throws. The effects volume must
// already follow the stored 0 by then, and the music's preference must keep its 1.
TEST_F(AudioSettings, WithoutAnAudioManagerTheEffectsStillFollowTheStoredSwitch) {
    Platform::Preferences::SetInt("actionmusic_on", 0);
    Platform::Preferences::SetInt("bgm_on", 1);
    EXPECT_THROW(GameData::UpdateTesselVolume(), std::runtime_error);
    EXPECT_FLOAT_EQ(Effects(), 0.0f);
    EXPECT_EQ(Stored("bgm_on"), 1);
}

using LabelCase = std::tuple<const char*, std::array<const char*, 6>>;
// Each case pairs a language code with six labels, in the order title, difficulty, easy, hard,
// cancel, save.
class SettingsLabels : public AudioSettings, public testing::WithParamInterface<LabelCase> {};

TEST_P(SettingsLabels, ComeFromTheLanguageFile) {
    const auto& [language, expected] = GetParam();
    // The answer has to be set before the scene opens, so that the language is known when the
    // texts are chosen.
    host.host->answers["currentDeviceLanguage"] = language;
    Open("HomeScene");
    GameSetting& settings = OpenSettings();
    // Must keep the order of the expected labels, as the loop compares them by index. The elements
    // are std::string, so EXPECT_EQ compares the text and not two pointers.
    const std::array<std::string, 6> shown = {
        settings.settingsLabel->text, settings.gameModeLabel->text, settings.easyLabel->text,
        settings.hardLabel->text,     settings.cancelLabel->text,   settings.saveLabel->text};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], expected[i]);
    }
}

// The zh_hk labels differ from zh_cn in wording as well as in script, 儲存 against 保存 for Save, so
// converting the characters alone would not pass.
INSTANTIATE_TEST_SUITE_P(
    Languages, SettingsLabels,
    testing::Values(LabelCase{"en", {"Settings", "Difficulty", "Easy", "Hard", "Cancel", "Save"}},
                    LabelCase{"zh_cn", {"设置", "游戏难度", "简单", "困难", "取消", "保存"}},
                    LabelCase{"zh_hk", {"設定", "遊戲難度", "簡單", "困難", "取消", "儲存"}}));

}  // namespace
}  // namespace TesselGame::Testing
