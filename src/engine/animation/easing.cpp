/*
 * Maps a share of time to a share of change with one closed formula per curve, without keeping any
 * state.
 */
#include "engine/animation/easing.h"

#include "engine/math/math.h"

namespace kb {

namespace {

constexpr float kOvershoot = 1.70158f;  // makes BackOut peak at 1.1

constexpr float cube(float value) {
    return value * value * value;
}

}  // namespace

float eased(Ease ease, float t) {
    // Returning early keeps the ends free of rounding in the formulas, and is what lets Step reach
    // 1.
    if (t <= 0 || t >= 1) return clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut: return std::sin(t * kPi / 2);
        case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
        case Ease::QuadIn: return square(t);
        case Ease::QuadOut: return 1 - square(1 - t);
        case Ease::CubicIn: return cube(t);
        case Ease::CubicOut: return 1 - cube(1 - t);
        // The halves meet at t = 0.5, where both give 4 * 0.125 = 0.5.
        case Ease::CubicInOut: return t < 0.5f ? 4 * cube(t) : 1 - 4 * cube(1 - t);
        case Ease::BackOut: return 1 + (kOvershoot + 1) * cube(t - 1) + kOvershoot * square(t - 1);
    }
    return t;
}

}  // namespace kb
