#pragma once

#include "engine/math/math.h"

namespace kb {

/// The fingers of a touch screen have ids from 0 up to here.
inline constexpr int kMouseFinger = 1000;
/// Ids from here on belong to keys that stand in for fingers.
inline constexpr int kFirstKeyFinger = 1001;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger as one frame sees it. It is Began in its first frame and Ended or Cancelled in a later, last one.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};  ///< Pixels from the bottom left of the screen.
    Vec2 delta{0, 0};     ///< Since the frame before.
    Vec2 start{0, 0};     ///< Where it came down.

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    bool fromKey() const { return id >= kFirstKeyFinger; }
};

}  // namespace kb
