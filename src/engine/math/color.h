/*
 * Colours as floats for arithmetic and as bytes for storage. The operators work on the sRGB values
 * as they are and do not limit them, so shading can go above 1; the conversion to Rgba8 brings
 * each channel back into range.
 */
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace kb {

/// sRGB channels and straight alpha, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Lighter or darker by a factor, at the same alpha.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    // 0xFF8000 gives 1, 128 / 255 = 0.502 and 0.
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

constexpr Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White rather than black, so that fading from white to clear changes only the alpha and does not
// darken on the way.
inline constexpr Color kClear{1, 1, 1, 0};

/// A colour as pictures and vertices store it.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba8() = default;
    // Not explicit, so a Color can be given wherever an Rgba8 is expected.
    constexpr Rgba8(Color color) : r(byte(color.r)), g(byte(color.g)), b(byte(color.b)), a(byte(color.a)) {}
    constexpr Color color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Rgba8&) const = default;

private:
    static constexpr std::uint8_t byte(float channel) {
        // Multiplying by 256 gives each byte an equal share of the range, and the cap keeps 1 from
        // overflowing to 0. A byte turned into a float and back is unchanged: 128 / 255 * 256 is
        // 128.5, cut to 128.
        return static_cast<std::uint8_t>(std::min(clamp01(channel) * 256, 255.0f));
    }
};

}  // namespace kb
