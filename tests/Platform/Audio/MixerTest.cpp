/*
 * Sums effects and music into a buffer by calling Mixer::Mix directly and compares exact samples,
 * then checks how SoundStream decodes, converts and refuses WAV bytes. With the device closed,
 * sounds advance only when a test calls Mixed, which makes the results repeatable. Voices, music
 * and volumes are static in Mixer, so the fixture drains and resets them both before and after
 * each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/SoundStream.h"
#include "WavBytes.h"

namespace Platform {
namespace {

using Testing::WavBytes;

std::unique_ptr<SoundStream> Stream(std::vector<std::uint8_t> bytes) {
    auto kept = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    // SDL_RWFromConstMem reads the vector in place without copying it, so its owner is passed
    // along with the stream.
    return SoundStream::Open(SDL_RWFromConstMem(kept->data(), static_cast<int>(kept->size())),
                             kept);
}

// Frames of the mix format, every sample the same.
Mixer::Samples Constant(std::int16_t value, int frames) {
    // The buffer is counted in bytes, so the 16-bit value is copied in two bytes at a time.
    auto out = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(frames) *
                                                           MixFormat::FrameBytes);
    for (std::size_t i = 0; i < out->size(); i += 2) {
        std::memcpy(out->data() + i, &value, 2);
    }
    return out;
}

std::vector<std::int16_t> Mixed(int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * MixFormat::Channels, 0);
    // Mix takes a length in bytes: 4 frames are 8 samples, or 16 bytes. Each call also moves
    // everything that is playing on by that many frames.
    Mixer::Mix(reinterpret_cast<std::uint8_t*>(out.data()), out.size() * 2);
    return out;
}

// The mix is heard by hand here: the device stays closed, so its thread takes nothing away.
class MixerSum : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::Close();
        // Music is stopped before the drain because a looped piece would not run out by itself,
        // however many frames were mixed.
        Mixer::StopMusic();
        Mixed(44100);  // whatever an earlier test left sounding plays out
        Mixer::SetEffectsVolume(1.0f);
        Mixer::SetMusicVolume(1.0f);
    }
    void TearDown() override {
        Mixer::StopMusic();
        Mixed(44100);
        Mixer::SetEffectsVolume(1.0f);
        Mixer::SetMusicVolume(1.0f);
    }
};

TEST_F(MixerSum, EffectsScaleByTheEffectsVolumeAndMusicByItsOwn) {
    Mixer::SetEffectsVolume(0.5f);
    ASSERT_TRUE(Mixer::PlayEffect(Constant(1000, 4), 1.0f));
    ASSERT_TRUE(Mixer::PlayEffect(Constant(1000, 2), 0.5f));
    // Six samples in two channels are three frames, one fewer than the longer effect.
    Mixer::PlayMusic(Stream(WavBytes(MixFormat::Rate, 2, std::vector<std::int16_t>(6, 2000))),
                     false);
    // 1000 at 0.5, 1000 at 0.25 for two frames, and three frames of music untouched by the
    // effects volume.
    const std::vector<std::int16_t> expected = {2750, 2750, 2750, 2750, 2500, 2500, 500, 500};
    // Frames one and two are 500 + 250 + 2000 = 2750. The short effect then ends, leaving 2500,
    // and in the fourth frame the music is over too, leaving 500.
    EXPECT_EQ(Mixed(4), expected);
    EXPECT_EQ(Mixer::PlayingEffects(), 0) << "a voice is free again at its sound's end";
    EXPECT_FALSE(Mixer::MusicPlaying()) << "unlooped music ends with its last sample";
}

TEST_F(MixerSum, EveryVoiceBusyRefusesTheNextEffect) {
    for (int i = 0; i < Mixer::Voices; ++i) {
        // Nothing is mixed inside the loop, so no effect gets any nearer to its end and no voice
        // is freed.
        ASSERT_TRUE(Mixer::PlayEffect(Constant(1, 100), 1.0f)) << i;
    }
    EXPECT_FALSE(Mixer::PlayEffect(Constant(1, 100), 1.0f));
    EXPECT_EQ(Mixer::PlayingEffects(), Mixer::Voices);
}

TEST_F(MixerSum, LoopedMusicStartsAgainAtItsEndAndAnEmptyPieceEnds) {
    Mixer::PlayMusic(Stream(WavBytes(MixFormat::Rate, 2, {100, 100, 200, 200, 300, 300})), true);
    // Seven frames are two full passes of the three-frame piece and the first frame of a third, so
    // the loop point is crossed twice within one call.
    const std::vector<std::int16_t> mix = Mixed(7);
    const std::vector<std::int16_t> expected = {100, 100, 200, 200, 300, 300, 100,
                                                100, 200, 200, 300, 300, 100, 100};
    EXPECT_EQ(mix, expected);
    EXPECT_TRUE(Mixer::MusicPlaying());

    // Replaces the looping piece without a stop. A loop with no frames can supply nothing, so it
    // has to end instead of starting again without limit.
    Mixer::PlayMusic(Stream(WavBytes(MixFormat::Rate, 2, {})), true);
    Mixed(4);
    EXPECT_FALSE(Mixer::MusicPlaying());
}

TEST(SoundStream, AMonoWavOfAnotherRateComesOutInTheMixFormat) {
    std::unique_ptr<SoundStream> stream =
        Stream(WavBytes(MixFormat::Rate / 2, 1, std::vector<std::int16_t>(1000, 3000)));
    const std::vector<std::uint8_t> all = stream->ReadAll();
    // Twice the frames, each with both channels, to the last one.
    EXPECT_EQ(all.size() / MixFormat::FrameBytes, 2000u);
    std::int16_t nearEnd[2];
    std::memcpy(nearEnd, all.data() + all.size() - 10 * MixFormat::FrameBytes, sizeof nearEnd);
    // Ten frames before the end the tolerance is ten times that at the middle, since converting
    // the rate can disturb samples near the edge.
    EXPECT_NEAR(nearEnd[0], 3000, 300) << "the end of the sound is kept";
    std::int16_t middle[2];
    // Dividing and then multiplying by FrameBytes rounds down to the start of a frame, so the two
    // samples read are the two channels of one frame.
    std::memcpy(middle, all.data() + all.size() / 2 / MixFormat::FrameBytes * MixFormat::FrameBytes,
                sizeof middle);
    EXPECT_NEAR(middle[0], 3000, 30);
    EXPECT_EQ(middle[0], middle[1]);
    ASSERT_TRUE(stream->Rewind());
    // The second pass must match byte for byte, so Rewind has to restart the rate conversion as
    // well as the reading position.
    EXPECT_EQ(stream->ReadAll(), all);
}

TEST(SoundStream, BytesThatAreNoSoundItKnowsAreRefusedWithTheReason) {
    const std::vector<std::uint8_t> wav = WavBytes(MixFormat::Rate, 2, {1, 2});
    // Changed in a copy, because the case that is cut short still needs the intact bytes.
    std::vector<std::uint8_t> adpcm = wav;
    adpcm[32] = 2;  // the format chunk's encoding
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // Only a part of the message, searched for in the error's text, so the wording around it
        // may change.
        const char* reason;
    };
    const Case cases[] = {
        {"no sound", {1, 2, 3, 4, 5}, "not a WAV or Ogg Vorbis sound"},
        {"cut short", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 36),
         "a WAV with a damaged format"},
        {"another encoding", adpcm, "an encoding other than"},
    };
    for (const Case& c : cases) {
        try {
            Stream(c.bytes);
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << c.name << " was taken for a sound";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace Platform
