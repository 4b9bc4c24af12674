#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/easing.h"

namespace kb {

template <class T>
struct Keyframe {
    float time = 0;  ///< Seconds.
    T value{};
    Ease ease = Ease::SineInOut;  ///< Of the way here from the keyframe before.
};

/// Keyframes in order of time; at least one.
template <class T>
using Curve = std::vector<Keyframe<T>>;

/// Holds the first value before the curve begins and the last after it ends.
template <class T>
T valueAt(const Curve<T>& curve, float time) {
    const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe<T>::time);
    if (next == curve.begin()) return curve.front().value;
    if (next == curve.end()) return curve.back().value;
    const Keyframe<T>& last = *(next - 1);
    return last.value + (next->value - last.value) * eased(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace kb
