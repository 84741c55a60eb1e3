/*
 * Builds a complete WAV file as a byte vector, so that decoder tests need no file on disk. The
 * chunk sizes are worked out up front and the bytes then appended strictly in file order.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Platform::Testing {

// A WAV file of 16-bit samples in memory, with a chunk of its own before the format, as editors
// write them.
inline std::vector<std::uint8_t> WavBytes(int rate, int channels,
                                          const std::vector<std::int16_t>& samples) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(s[i]));
        }
    };
    // Shifts out the lowest byte first, as WAV needs, whatever the byte order of the host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    // The size leaves out its own eight-byte header: two samples give 36 + 12 + 4 = 52 in a
    // 60-byte file.
    u32(36 + 12 + bytes);
    text("WAVE");
    text("LIST");
    u32(4);
    text("INFO");
    text("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    text("data");
    u32(bytes);
    for (std::int16_t sample : samples) {
        u16(static_cast<std::uint16_t>(sample));
    }
    return out;
}

}  // namespace Platform::Testing
