#pragma once

namespace kb {

/// How a change is spread over its time. "In" starts slowly, "Out" ends slowly.
enum class Ease {
    Linear,
    Step,  ///< Holds the old value until the very end.
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackOut,  ///< Overshoots by a tenth and comes back.
};

/// The share of the change that is done when the share `t` of its time has passed. Exactly 0 and 1 at the ends.
float eased(Ease ease, float t);

}  // namespace kb
