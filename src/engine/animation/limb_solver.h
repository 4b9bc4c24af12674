#pragma once

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace kb {

class Animator;

/// Where a limb's end should be, and how much of that to take over the animated pose. The weights hold until they are
/// set again; the goal is the animated place of the end until it is set in the frame.
struct LimbGoal {
    Vec3 position = kZero;        ///< Of the end bone's origin, in the world.
    Quat rotation = kNoRotation;  ///< The end bone's, in the world.
    float positionWeight = 0;     ///< 0..1
    float rotationWeight = 0;
};

/// A component on an animator's object that sets its limb goals, after the frame's pose and before the limbs are
/// placed.
class LimbPlacer {
public:
    virtual void onLimbPlacement(Animator& animator) = 0;

protected:
    ~LimbPlacer() = default;
};

/// Turns the upper and middle bones of a limb so that the end reaches towards the goal, by its weights, and turns the
/// end to the goal's rotation. The middle joint bends the way it was bent, or towards `bend` (a direction in the world)
/// where the limb is straight. A goal out of reach gets the limb stretched straight at it.
void placeLimb(Object& upper, Object& middle, Object& end, const LimbGoal& goal, Vec3 bend);

}  // namespace kb
