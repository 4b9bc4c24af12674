#pragma once

#include "engine/animation/animator.h"
#include "engine/math/color.h"

namespace kb {

/// The motorcyclist: the root ("BikerMan") with its animator and ragdoll (bodies kinematic, colliders off).
struct RiderRig {
    Ref<Object> root;
    Ref<Animator> animator;
};

/// Seats a helmeted rider on the leaning body of a motorbike, the hips at `seat` (in `mainBody`'s space). If the holds
/// "IKRightHand", "IKLeftHand", "IKRightFoot" and "IKLeftFoot" are already under `mainBody`, the riding pose is fitted
/// to them, so that the hands and feet are on them before limb placement does anything.
///
/// The animator's parameters: "speed" (negative when reversing), "right" (the steering, -1..1) and "grounded". It
/// rides upright, crouches at speed, leans its head and shoulders into a turn, puts the left foot down as it comes to
/// rest, paddles backwards with both feet, and rises off the seat in the air.
RiderRig addRider(Object& mainBody, const Pose& seat, Color jacket);

}  // namespace kb
