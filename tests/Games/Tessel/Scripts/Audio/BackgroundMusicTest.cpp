#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/SoundStream.h"

namespace TesselGame::Testing {
namespace {

using Platform::MixFormat;

std::vector<std::int16_t> Frames(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// The packaged music, read as the game streams it: the whole loop to its last sample, and round
// again from a rewind with no jump at the seam that the music itself does not make.
TEST(BackgroundMusic, TheGameStreamsTheWholeLoopAndRoundAgainWithoutASeam) {
    const std::string path = std::string(TESSEL_DATA_DIR) + "/Audio/Music/Background.ogg";
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    ASSERT_NE(file, nullptr) << path;
    std::unique_ptr<Platform::SoundStream> music = Platform::SoundStream::Open(file);
    const std::vector<std::int16_t> first = Frames(music->ReadAll());
    ASSERT_EQ(first.size() / MixFormat::Channels, 72u * MixFormat::Rate);

    int largestStep = 0;
    for (std::size_t i = MixFormat::Channels; i < first.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(first[i] - first[i - MixFormat::Channels]));
    }
    ASSERT_TRUE(music->Rewind());
    const std::vector<std::int16_t> again = Frames(music->ReadAll());
    EXPECT_EQ(again, first);
    for (int channel = 0; channel < MixFormat::Channels; ++channel) {
        const int seam = std::abs(again[static_cast<std::size_t>(channel)] -
                                  first[first.size() - MixFormat::Channels + channel]);
        EXPECT_LE(seam, largestStep) << "channel " << channel;
    }
}

}  // namespace
}  // namespace TesselGame::Testing
