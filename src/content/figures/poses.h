#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "content/figures/figure_kit.h"
#include "engine/animation/animation_clip.h"

namespace kb {

/// Euler degrees by bone, from the standing pose.
using Angles = std::vector<std::pair<Bone, Vec3>>;

/// The same bone on the other side.
Bone mirrored(Bone bone);
/// Left and right of a pose: the same bones on the other side, with yaw and roll the other way.
Angles mirrored(const Angles& angles);
/// Later entries add to earlier ones for the same bone.
Angles combined(Angles base, const Angles& extra);
/// The entries of `extra` in place of those of `base` for the same bones.
Angles replaced(Angles base, const Angles& extra);

/// A still pose as a clip.
AnimationClip still(const Figure& figure, const Angles& angles);

/// A moment of a movement, in the axes of the figure's root. Limbs with a goal are fitted to it; the rest keep
/// `turns`.
struct Moment {
    Vec3 hips = kZero;  ///< Away from where the hips bone was built.
    Angles turns;
    std::array<std::optional<Pose>, kLimbCount> goals;  ///< By `Limb`: where the limb's end bone goes.
};

/// A movement of `length` seconds sampled at `keys` evenly spaced moments (the last at `length`), each pose fitted
/// to its goals on the figure and read back as the bones' turns. The figure is left standing again.
AnimationClip sampled(const Figure& figure, float length, int keys, const std::function<Moment(float time)>& at);

}  // namespace kb
