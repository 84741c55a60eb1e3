/*
 * Plays clips and music through the audio classes and reads the resulting state back from Mixer,
 * which holds the volumes and voices in effect. The fixture opens the audio system for each test
 * and sets the listener's volume back to full, because both are shared by the process. One-shot
 * effects follow the listener's volume, while a music source follows it only when told to. The
 * last test stands outside the fixture because it needs the audio system to fail to open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/MusicSource.h"
#include "Platform/Base/Log.h"
#include "Platform/Render/Resources.h"
#include "WavBytes.h"

namespace Platform {
namespace {

// A short 16-bit mono tone as a WAV file.
std::vector<std::uint8_t> ToneWav(float seconds = 0.5f) {
    const int rate = 22050;
    // Half a second gives 11025 samples. The peak of 8000 stays well inside the 16-bit range, so
    // the cast cannot overflow.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
    }
    return Testing::WavBytes(rate, 1, samples);
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test's body, so no test runs
        // without an open device.
        ASSERT_TRUE(AudioSystem::Open()) << "the dummy audio driver must open";
        AudioListener::SetVolume(1.0f);
    }
    void TearDown() override {
        AudioListener::SetVolume(1.0f);
        AudioSystem::Close();
    }
    std::shared_ptr<AudioClip> tone = std::make_shared<AudioClip>("tone", ToneWav());
};

TEST_F(Audio, OneShotsPlayAtTheListenerVolume) {
    AudioListener::SetVolume(0.25f);
    AudioSource::PlayOneShot(tone, 1.0f);
    AudioSource::PlayClipAtPoint(tone, {1, 2, -10}, 0.5f);
    // The tone lasts half a second, so both effects are still sounding when they are counted.
    EXPECT_EQ(Mixer::PlayingEffects(), 2);
    // The volumes given to the single shots, 1 and 0.5, belong to their own voices and do not
    // change this shared value.
    EXPECT_FLOAT_EQ(Mixer::EffectsVolume(), 0.25f);
    AudioListener::SetVolume(7.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f) << "the volume is clamped to 0..1";
}

TEST_F(Audio, MusicKeepsItsOwnVolumeWhenTheListenerIsSilenced) {
    MusicSource music;
    music.clip = tone;
    music.SetVolume(0.2f);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(Mixer::MusicVolume(), 0.2f);

    AudioListener::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(Mixer::MusicVolume(), 0.2f) << "the music ignores the listener";
    // From here the two volumes multiply: 0.2 * 0 is silent, and with the listener at 0.5 the
    // music comes to 0.1.
    music.SetIgnoreListenerVolume(false);
    EXPECT_EQ(Mixer::MusicVolume(), 0.0f);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Mixer::MusicVolume(), 0.1f);

    music.SetIgnoreListenerVolume(true);
    music.SetMute(true);
    EXPECT_EQ(Mixer::MusicVolume(), 0.0f);
    // Unmuted before the volume goes to 0, so the silence checked next can come only from the
    // volume.
    music.SetMute(false);
    music.SetVolume(0.0f);
    EXPECT_EQ(Mixer::MusicVolume(), 0.0f) << "volume 0 silences at once";
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(Mixer::MusicPlaying());
}

TEST_F(Audio, ASecondMusicSourceTakesTheStreamAndTheFirstCannotStopIt) {
    MusicSource second;
    second.clip = tone;
    {
        // The inner scope destroys the first source before the final checks, so neither its Stop
        // nor its destruction may end the music that the second one now plays.
        MusicSource first;
        first.clip = tone;
        first.Play();
        second.Play();
        EXPECT_FALSE(first.isPlaying());
        first.Stop();
    }
    EXPECT_TRUE(second.isPlaying());
    EXPECT_TRUE(Mixer::MusicPlaying());
}

TEST_F(Audio, BytesThatAreNotASoundFailWithTheClipsName) {
    // Making the clip stands outside the try block: three bad bytes are accepted here, and the
    // error comes when the clip is played.
    auto broken = std::make_shared<AudioClip>("tesselChoose", std::vector<std::uint8_t>{1, 2, 3});
    try {
        AudioSource::PlayOneShot(broken);
        FAIL() << "a broken clip played";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("tesselChoose"), std::string::npos);
    }
}

TEST(AudioWithoutDevice, EverySoundIsASilentNoOpAfterOneWarning) {
    // Closes a device that an earlier test may have opened; otherwise the driver name set below
    // might not be tried.
    AudioSystem::Close();
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log(LogLevel::Warning);
    EXPECT_FALSE(AudioSystem::Open());
    EXPECT_FALSE(AudioSystem::Open());
    // Both attempts to open fail, but only one of them may log a warning.
    EXPECT_EQ(log.Lines().size(), 1u);

    auto tone = std::make_shared<AudioClip>("tone", ToneWav());
    AudioSource::PlayOneShot(tone);
    AudioListener::SetVolume(0.5f);
    MusicSource music;
    music.clip = tone;
    music.Play();
    music.SetVolume(0.2f);
    music.Stop();
    // The listener's volume outlives this test, and no fixture puts it back here.
    AudioListener::SetVolume(1.0f);

    if (previous != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace Platform
