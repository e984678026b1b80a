/*
 * Holds colours as floats for arithmetic and as bytes for storage, and converts between the two.
 * The arithmetic does not clamp, so a channel may leave 0..1 on the way; `Pack` brings it back
 * into range. Sums work on the display values as they are, without a conversion to linear light.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace busline {

/// Display (sRGB) channels in 0..1 with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and lighter above it; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too, unlike `Shaded`: half of an opaque colour is also half transparent.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

/// `Hex(0xF3CB47)`.
constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // For 0xF3CB47 the shifts 16, 8 and 0 pick out 0xF3, 0xCB and 0x47, so red is 243 / 255, about
    // 0.953. Bits above the lowest 24 are ignored.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

inline constexpr Color kWhite = Grey(1);
inline constexpr Color kBlack = Grey(0);
inline constexpr Color kClear = Grey(0, 0);

/// A colour as pixels and vertices store it.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;
};

// The cast truncates, so adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. A
// channel above 1 is stored as 255.
constexpr Color32 Pack(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and std::lround is not constexpr.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color Unpack(Color32 color) {
    const auto channel = [](uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace busline
