#pragma once

#include "engine/animation/humanoid.h"

namespace kb {

/// The build of a figure's ragdoll.
struct RagdollBuild {
    float mass = 75;          ///< kg, shared among the segments as a person's is
    int layer = 0;            ///< Of the bones that carry its colliders.
    float armRadius = 0.05f;  ///< metres
    float legRadius = 0.07f;
    float headRadius = 0.11f;
    float trunkDepth = 0.22f;
};

/// Gives a standing figure a rigid body and a collider for each main segment (hips, trunk, head, upper arms, forearms
/// with hands, thighs, shins with feet) and joints between them: balls at the waist, neck, shoulders and hips, hinges
/// at the elbows and knees, each within a person's reach. The bodies start kinematic and the colliders off, so the
/// figure is the animation's until `setLimp` lets it go.
void addRagdoll(const Humanoid& figure, const RagdollBuild& build);

/// Every rigid body under `figure` stops being kinematic (keeping the motion it had) and every collider under it is
/// switched on; or the reverse.
void setLimp(Object& figure, bool limp);

}  // namespace kb
