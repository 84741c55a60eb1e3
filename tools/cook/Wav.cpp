/*
 * Builds a WAV file in memory, a 44-byte header followed by the samples. Text and Number only
 * append to one buffer, so the order of the calls is the file's layout.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace TesselCook {

namespace {

void Text(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// WAV numbers are little-endian whatever the machine.
void Number(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    constexpr int channels = 1;
    constexpr int bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Text(out, "RIFF");
    // Counts the bytes after this field: three samples give 6 data bytes, so 42 in a file of 50.
    Number(out, 36 + dataBytes, 4);
    Text(out, "WAVE");
    Text(out, "fmt ");
    Number(out, 16, 4);
    Number(out, 1, 2);  // integer PCM
    Number(out, channels, 2);
    Number(out, sampleRate, 4);
    Number(out, sampleRate * channels * bytesPerSample, 4);
    Number(out, channels * bytesPerSample, 2);
    Number(out, bytesPerSample * 8, 2);
    Text(out, "data");
    Number(out, dataBytes, 4);
    for (float sample : samples) {
        // Clamping first keeps the result within 16 bits: 1.7 becomes 32767, -3 becomes -32767,
        // and 0.5 rounds up to 16384.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Number(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    return out;
}

}  // namespace TesselCook
