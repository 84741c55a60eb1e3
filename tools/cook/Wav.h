#pragma once

#include <cstdint>
#include <vector>

namespace TesselCook {

constexpr int SampleRate = 44100;

// A complete mono 16-bit PCM WAV file holding `samples` (-1 to 1; louder values are clipped).
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate = SampleRate);

}  // namespace TesselCook
