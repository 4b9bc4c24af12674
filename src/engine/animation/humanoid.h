#pragma once

#include <array>
#include <cstddef>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace kb {

/// The segments of a jointed figure. Each is an object of its own, the child of the one it hangs from.
enum class Bone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};
inline constexpr std::size_t kBoneCount = 17;

/// The ends that limb placement can put on a goal.
enum class Limb { RightHand, LeftHand, RightFoot, LeftFoot };
inline constexpr std::size_t kLimbCount = 4;

/// The three bones of a limb, from the body outwards.
struct LimbBones {
    Bone upper, middle, end;
};

constexpr LimbBones bonesOf(Limb limb) {
    switch (limb) {
        case Limb::RightHand: return {Bone::RightUpperArm, Bone::RightForearm, Bone::RightHand};
        case Limb::LeftHand: return {Bone::LeftUpperArm, Bone::LeftForearm, Bone::LeftHand};
        case Limb::RightFoot: return {Bone::RightThigh, Bone::RightShin, Bone::RightFoot};
        case Limb::LeftFoot: return {Bone::LeftThigh, Bone::LeftShin, Bone::LeftFoot};
    }
    return {};
}

/// Which objects of a figure are which bones. A figure is built standing, every bone turned as its root is; that pose
/// is the one that clips turn the bones from.
struct Humanoid {
    std::array<Ref<Object>, kBoneCount> bones;
    /// Which way each limb's middle joint bends where its animated pose is straight, in the axes of the bone that the
    /// limb hangs from: elbows back, knees forward.
    std::array<Vec3, kLimbCount> bends{-kForward, -kForward, kForward, kForward};

    Ref<Object>& operator[](Bone bone) { return bones[static_cast<std::size_t>(bone)]; }
    const Ref<Object>& operator[](Bone bone) const { return bones[static_cast<std::size_t>(bone)]; }
};

}  // namespace kb
