/*
 * Small value types for positions, colours and rectangles, computed in single-precision floats.
 * Operators return new values and leave their operands alone, and nearly everything is constexpr,
 * so constants can be built at compile time. Colours convert from bytes or hexadecimal text to
 * floats and back to bytes, where limiting to the valid range happens only on the way out.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison of the floats with no tolerance, so results reached by different arithmetic
    // may differ.
    constexpr bool operator==(const Vector2&) const = default;
    // Leaves out the square root; compare it with a squared distance.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // t is not limited: from 2 to 6, t = 0.25 gives 3 and t = 1.5 overshoots to 8.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// Red, green, blue, alpha, each 0 to 1.
struct Color {
    // The defaults make opaque white, which leaves a picture unchanged when multiplied by it.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    // Values outside 0 to 255 are not limited here and give channels outside 0 to 1.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "RRGGBB" (opaque) or "RRGGBBAA", either case, nothing before or after; none otherwise.
    static constexpr std::optional<Color> FromHex(std::string_view digits) {
        // Also guarantees an even length, so digits[i + 1] below stays within the text.
        if (digits.size() != 6 && digits.size() != 8) {
            return std::nullopt;
        }
        // The alpha of 255 stays in place when only six digits are given.
        std::array<int, 4> bytes{0, 0, 0, 255};
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const int high = HexDigit(digits[i]);
            const int low = HexDigit(digits[i + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // For "FF8000", i = 2 reads '8' and '0', giving 8 * 16 + 0 = 128 for bytes[1], the
            // green channel.
            bytes[i / 2] = high * 16 + low;
        }
        return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    // Each channel limited to 0 ... 1 and brought to the nearest of 0 ... 255.
    std::array<std::uint8_t, 4> ToBytes() const {
        const auto byte = [](float channel) {
            // Limiting comes first so that the result fits a byte: 1.2 becomes 255, and 0.5
            // becomes 127.5, which lround takes to 128.
            return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

private:
    // Answers -1 for a character that is no hexadecimal digit, which FromHex turns into an empty
    // result.
    static constexpr int HexDigit(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }
};

// x, y is the lower-left corner; y grows upward.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open on the right and upper sides, so a shared edge belongs to one rectangle only.
    constexpr bool Contains(Vector2 p) const {
        // With x = 0 and width = 10, 0 is inside and 10 is not; a rectangle of zero width or
        // height contains no point.
        return x <= p.x && p.x < xMax() && y <= p.y && p.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace Platform
