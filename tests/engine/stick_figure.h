/*
 * Builds a skeleton of plain objects under the given root and returns the map from bone to object.
 * Each offset is relative to the parent bone, so heights add up along a chain: the head is at 0.98
 * + 0.1 + 0.2 + 0.2 + 0.1 = 1.58 m.
 */
#pragma once

#include "engine/animation/humanoid.h"
#include "engine/scene/scene.h"

namespace kb {

/// A standing figure of bare bones, 1.75 m tall, its root at the ground between its feet.
inline Humanoid stickFigure(Object& root) {
    Humanoid figure;
    const auto add = [&](Bone bone, Object& under, Vec3 at) -> Object& {
        Object& object = under.addChild("Bone" + std::to_string(static_cast<int>(bone)), at);
        // Registers the bone as it is made, so the returned figure can't miss one that was added
        // here.
        figure[bone] = object;
        return object;
    };
    Object& hips = add(Bone::Hips, root, {0, 0.98f, 0});
    Object& spine = add(Bone::Spine, hips, {0, 0.1f, 0});
    Object& chest = add(Bone::Chest, spine, {0, 0.2f, 0});
    add(Bone::Head, add(Bone::Neck, chest, {0, 0.2f, 0}), {0, 0.1f, 0});
    // Left is negative x. The limbs hang straight down, which puts the hands at 0.88 m and the
    // feet at 0.07 m.
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        Object& arm = add(left ? Bone::LeftUpperArm : Bone::RightUpperArm, chest, {side * 0.19f, 0.16f, 0});
        Object& forearm = add(left ? Bone::LeftForearm : Bone::RightForearm, arm, {0, -0.3f, 0});
        add(left ? Bone::LeftHand : Bone::RightHand, forearm, {0, -0.26f, 0});
        Object& thigh = add(left ? Bone::LeftThigh : Bone::RightThigh, hips, {side * 0.095f, -0.04f, 0});
        Object& shin = add(left ? Bone::LeftShin : Bone::RightShin, thigh, {0, -0.44f, 0});
        add(left ? Bone::LeftFoot : Bone::RightFoot, shin, {0, -0.43f, 0});
    }
    return figure;
}

}  // namespace kb
