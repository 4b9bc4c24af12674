/*
 * Draws numbers, choices and directions from a single 64-bit state. Each draw goes through bits(),
 * which moves the state on, so results depend on the order and number of earlier calls.
 */
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace kb {

/// A SplitMix64 stream: one seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t bits() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    /// 0 up to, but never, 1.
    float unit() { return static_cast<float>(bits() >> 40) / (1 << 24); }
    float range(float low, float high) { return low + (high - low) * unit(); }
    /// One of 0 .. count - 1.
    int index(int count) { return count > 0 ? static_cast<int>(bits() % count) : 0; }
    bool chance(float probability) { return unit() < probability; }

    Vec3 direction() {
        const float y = range(-1, 1);
        const float turn = range(0, 2 * kPi);
        // Equal bands of height on a sphere have equal area, so an even y spreads directions
        // evenly. With y = 0.6 the ring's radius is 0.8.
        const float ring = std::sqrt(1 - y * y);
        return {ring * std::cos(turn), y, ring * std::sin(turn)};
    }
    Vec3 insideUnitBall() {
        // Volume grows with the cube of the radius, so without the root points would crowd at the
        // centre.
        const float radius = std::cbrt(unit());
        return direction() * radius;
    }

private:
    std::uint64_t state_;
};

}  // namespace kb
