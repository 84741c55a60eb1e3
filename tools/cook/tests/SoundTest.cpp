#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "Music.h"
#include "Synth.h"
#include "Vorbis.h"
#include "Wav.h"

namespace TesselCook {
namespace {

std::uint32_t Read(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= std::uint32_t(bytes[at + i]) << (8 * i);
    }
    return value;
}

std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

TEST(EncodeWav, WritesAMono16BitPcmFile) {
    const std::vector<std::uint8_t> wav = EncodeWav({0.0f, 0.5f, -1.0f});
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    EXPECT_EQ(Read(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(Read(wav, 16, 4), 16u);
    EXPECT_EQ(Read(wav, 20, 2), 1u);      // integer PCM
    EXPECT_EQ(Read(wav, 22, 2), 1u);      // mono
    EXPECT_EQ(Read(wav, 24, 4), 44100u);  // samples a second
    EXPECT_EQ(Read(wav, 28, 4), 88200u);  // bytes a second
    EXPECT_EQ(Read(wav, 32, 2), 2u);      // bytes a sample
    EXPECT_EQ(Read(wav, 34, 2), 16u);     // bits a sample
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(Read(wav, 40, 4), 6u);
    EXPECT_EQ(std::int16_t(Read(wav, 44, 2)), 0);
    EXPECT_EQ(std::int16_t(Read(wav, 46, 2)), 16384);
    EXPECT_EQ(std::int16_t(Read(wav, 48, 2)), -32767);
}

// Too loud a sample is held at full scale; it must never wrap round to the other sign.
TEST(EncodeWav, ClipsInsteadOfWrapping) {
    const std::vector<std::uint8_t> wav = EncodeWav({1.7f, -3.0f});
    EXPECT_EQ(std::int16_t(Read(wav, 44, 2)), 32767);
    EXPECT_EQ(std::int16_t(Read(wav, 46, 2)), -32767);
}

// The file decoded as the game decodes it, through vorbisfile, as mono floats.
Samples DecodeVorbis(const std::vector<std::uint8_t>& file) {
    struct Reader {
        const std::vector<std::uint8_t>& bytes;
        std::size_t at = 0;
    } reader{file};
    ov_callbacks callbacks{};
    callbacks.read_func = [](void* out, std::size_t size, std::size_t count, void* source) {
        auto& r = *static_cast<Reader*>(source);
        const std::size_t n = std::min(size * count, r.bytes.size() - r.at);
        std::copy_n(r.bytes.data() + r.at, n, static_cast<std::uint8_t*>(out));
        r.at += n;
        return n / size;
    };
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&reader, &vorbis, nullptr, 0, callbacks) != 0) {
        ADD_FAILURE() << "not an Ogg Vorbis file";
        return {};
    }
    EXPECT_EQ(ov_info(&vorbis, -1)->channels, 1);
    EXPECT_EQ(ov_info(&vorbis, -1)->rate, SampleRate);
    Samples samples;
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long count = ov_read_float(&vorbis, &channels, 4096, &section);
        if (count <= 0) {
            EXPECT_EQ(count, 0) << "a decoding error";
            break;
        }
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&vorbis);
    return samples;
}

// A decoder pads nothing and cuts nothing: what was encoded is what comes back, sample for
// sample in length and close in sound.
TEST(EncodeVorbis, KeepsEverySampleAndNoMore) {
    for (const std::size_t length : {std::size_t(1), std::size_t(1000), std::size_t(44107)}) {
        SCOPED_TRACE(length);
        Samples tone(length);
        for (std::size_t i = 0; i < length; ++i) {
            tone[i] = 0.5f * std::sin(6.2831853f * 440.0f * float(i) / SampleRate);
        }
        const Samples decoded = DecodeVorbis(EncodeVorbis(tone, 0.0f));
        ASSERT_EQ(decoded.size(), length);
        double error = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            error += double(decoded[i] - tone[i]) * (decoded[i] - tone[i]);
        }
        EXPECT_LT(std::sqrt(error / double(length)), 0.05);
    }
}

// What the game streams: a few hundred kilobytes that still loop without a jump once decoded.
TEST(BackgroundMusic, AsOggVorbisItStaysSmallAndLoopsWithoutAJump) {
    const Samples music = BackgroundMusic();
    const std::vector<std::uint8_t> file = EncodeVorbis(music, 0.0f);
    EXPECT_LT(file.size(), 800u * 1024u);
    const Samples decoded = DecodeVorbis(file);
    ASSERT_EQ(decoded.size(), music.size());
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < decoded.size(); ++i) {
        largestStep = std::max(largestStep, std::fabs(decoded[i] - decoded[i - 1]));
    }
    EXPECT_LE(std::fabs(decoded.front() - decoded.back()), largestStep);
}

TEST(WrapLoop, FoldsTheTailOntoTheStart) {
    Samples samples(SampleRate + 2, 0.0f);
    samples[0] = 0.25f;
    samples[SampleRate] = 0.5f;
    samples[SampleRate + 1] = -0.125f;
    WrapLoop(samples, 1.0f);
    ASSERT_EQ(samples.size(), std::size_t(SampleRate));
    EXPECT_FLOAT_EQ(samples[0], 0.75f);
    EXPECT_FLOAT_EQ(samples[1], -0.125f);
}

// A voice that is cut off while still sounding would click at its end.
TEST(AddTone, EndsInSilence) {
    Samples samples;
    AddTone(samples, 0.0f,
            {.startHz = 220, .endHz = 220, .length = 0.5f, .decay = 10.0f, .amplitude = 1.0f});
    ASSERT_EQ(samples.size(), std::size_t(SampleRate / 2));
    EXPECT_LT(std::fabs(samples.back()), 1e-3f);
    float loudest = 0.0f;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    EXPECT_GT(loudest, 0.9f);
}

// The music repeats without a seam: the jump from its last sample to its first is no larger
// than the steps inside it.
TEST(BackgroundMusic, LoopsWithoutAJump) {
    const Samples music = BackgroundMusic();
    ASSERT_EQ(music.size(), std::size_t(MusicLoopSeconds * SampleRate));
    float largestStep = 0.0f;
    float loudest = 0.0f;
    for (std::size_t i = 1; i < music.size(); ++i) {
        largestStep = std::max(largestStep, std::fabs(music[i] - music[i - 1]));
        loudest = std::max(loudest, std::fabs(music[i]));
    }
    EXPECT_LE(std::fabs(music.front() - music.back()), largestStep);
    EXPECT_LT(loudest, 1.0f);
}

// Players leave music on only when it does not wear thin: a minute or more passes before the
// loop comes round, and no part of it is a copy of another (a shift by any whole number of
// bars leaves most of the sound different).
TEST(BackgroundMusic, RunsAMinuteWithoutRepeatingItself) {
    const Samples music = BackgroundMusic();
    ASSERT_GE(Seconds(music), 60.0f);
    const std::size_t bar = std::size_t(3.0f * SampleRate);  // four beats at 80 a minute
    double power = 0.0;
    for (float sample : music) {
        power += double(sample) * sample;
    }
    for (std::size_t shift = bar; shift < music.size(); shift += bar) {
        double difference = 0.0;
        for (std::size_t i = 0; i < music.size(); ++i) {
            const double d = music[i] - music[(i + shift) % music.size()];
            difference += d * d;
        }
        EXPECT_GT(difference, 0.5 * power) << "the music repeats after " << shift / bar << " bars";
    }
}

}  // namespace
}  // namespace TesselCook
