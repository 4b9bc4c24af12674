/*
 * Works out poses as lists of bone angles and turns them into animation clips. The list functions
 * mirror, add or replace entries without touching a figure, and a single pose becomes a clip with
 * one key per entry. For a movement, the figure itself serves as the workbench: it is posed at
 * each moment, its limbs are fitted to their goals, and the resulting local turns are read back
 * into curves. Those curves are kept continuous from key to key, because they are eased as
 * separate angles.
 */
#include "content/figures/poses.h"

#include <algorithm>
#include <map>

#include "engine/animation/limb_solver.h"

namespace kb {

Bone mirrored(Bone bone) {
    switch (bone) {
        case Bone::LeftUpperArm: return Bone::RightUpperArm;
        case Bone::LeftForearm: return Bone::RightForearm;
        case Bone::LeftHand: return Bone::RightHand;
        case Bone::RightUpperArm: return Bone::LeftUpperArm;
        case Bone::RightForearm: return Bone::LeftForearm;
        case Bone::RightHand: return Bone::LeftHand;
        case Bone::LeftThigh: return Bone::RightThigh;
        case Bone::LeftShin: return Bone::RightShin;
        case Bone::LeftFoot: return Bone::RightFoot;
        case Bone::RightThigh: return Bone::LeftThigh;
        case Bone::RightShin: return Bone::LeftShin;
        case Bone::RightFoot: return Bone::LeftFoot;
        default: return bone;
    }
}

// For example, a left thigh at (-30, 0, -14) becomes a right thigh at (-30, 0, 14).
Angles mirrored(const Angles& angles) {
    Angles other;
    for (const auto& [bone, turn] : angles) other.emplace_back(mirrored(bone), Vec3(turn.x, -turn.y, -turn.z));
    return other;
}

// Angles are summed axis by axis, not composed as rotations: hips at 28 with an extra -6 give 22.
// A bone that `extra` names twice gets both turns.
Angles combined(Angles base, const Angles& extra) {
    for (const auto& [bone, turn] : extra) {
        const auto found = std::ranges::find(base, bone, &std::pair<Bone, Vec3>::first);
        if (found == base.end())
            base.emplace_back(bone, turn);
        else
            found->second += turn;
    }
    return base;
}

// A replaced bone loses its whole old turn, not just the axes that differ. If `extra` repeats a
// bone, its last entry wins.
Angles replaced(Angles base, const Angles& extra) {
    for (const auto& entry : extra) {
        std::erase_if(base, [&](const auto& old) { return old.first == entry.first; });
        base.push_back(entry);
    }
    return base;
}

AnimationClip still(const Figure& figure, const Angles& angles) {
    AnimationClip clip;
    for (const auto& [bone, turn] : angles) clip.turn(bonePath(figure, bone), {{0, turn}});
    return clip;
}

namespace {

/// The angles of `rotation` that lie closest to the last of `before`, since angles between keys are eased one by one:
/// the other way of giving the same turn, and whole turns either way, would swing the limb round in between.
Vec3 nearest(Quat rotation, const Curve<Vec3>& before) {
    const Vec3 angles = eulerAngles(rotation);
    if (before.empty()) return angles;
    const Vec3 last = before.back().value;
    const auto unwrapped = [&](Vec3 candidate) {
        // Takes the shortest way from the last angle, even past 180: after 170, a candidate of
        // -175 becomes 185, a step of 15 rather than -345.
        for (int axis = 0; axis < 3; ++axis) candidate[axis] = last[axis] + deltaAngle(last[axis], candidate[axis]);
        return candidate;
    };
    Vec3 best = unwrapped(angles);
    // The same turn can be written a second way. After (80, 0, 0), a rotation read as (80, 180,
    // 180) is also (100, 0, 0), only 20 away. The check below accepts this form only if it really
    // gives the same rotation.
    const Vec3 other = unwrapped({180 - angles.x, angles.y + 180, angles.z + 180});
    if (angleBetween(euler(other), rotation) < 0.01f && distance(other, last) < distance(best, last)) best = other;
    return best;
}

}  // namespace

AnimationClip sampled(const Figure& figure, float length, int keys, const std::function<Moment(float time)>& at) {
    const Humanoid& bones = figure.bones;
    const Object& root = *figure.root;
    const Vec3 hipsBuilt = bones[Bone::Hips]->localPosition();
    std::map<Bone, Curve<Vec3>> turns;
    Curve<Vec3> hips;
    for (int key = 0; key <= keys; ++key) {
        // `keys` must be at least 1, as it divides here. It counts the intervals, so 4 over 2
        // seconds gives five keys, 0.5 apart.
        const float time = length * static_cast<float>(key) / static_cast<float>(keys);
        const Moment moment = at(time);
        // Clears what the previous key left on the bones, so one that has dropped out of `turns`
        // goes back to standing.
        for (const Ref<Object>& bone : bones.bones) bone->setLocalRotation(kNoRotation);
        bones[Bone::Hips]->setLocalPosition(hipsBuilt + moment.hips);
        hips.push_back({time, moment.hips, Ease::Linear});
        // Hips and turns must be set before the fitting, since they move the shoulders and hip
        // joints from which the limbs reach for their goals.
        for (const auto& [bone, turn] : moment.turns) bones[bone]->setLocalRotation(euler(turn));
        std::vector<Bone> fitted;
        for (std::size_t i = 0; i < kLimbCount; ++i) {
            if (!moment.goals[i]) continue;
            const LimbBones chain = bonesOf(static_cast<Limb>(i));
            const Object& hangsFrom = *bones[chain.upper]->parent();
            const Pose& goal = *moment.goals[i];
            placeLimb(*bones[chain.upper], *bones[chain.middle], *bones[chain.end],
                      {root.pointToWorld(goal.position), root.rotation() * goal.rotation, 1, 1},
                      hangsFrom.directionToWorld(bones.bends[i]));
            fitted.insert(fitted.end(), {chain.upper, chain.middle, chain.end});
        }
        for (std::size_t i = 0; i < kBoneCount; ++i) {
            const Bone bone = static_cast<Bone>(i);
            const bool turned =
                std::ranges::find(moment.turns, bone, &std::pair<Bone, Vec3>::first) != moment.turns.end();
            // A bone that already has a curve keeps getting keys even when this moment leaves it
            // out; otherwise its last turn would linger instead of easing back to standing.
            if (turned || std::ranges::find(fitted, bone) != fitted.end() || turns.contains(bone))
                turns[bone].push_back({time, nearest(bones[bone]->localRotation(), turns[bone]), Ease::Linear});
        }
    }
    for (const Ref<Object>& bone : bones.bones) bone->setLocalRotation(kNoRotation);
    bones[Bone::Hips]->setLocalPosition(hipsBuilt);

    AnimationClip clip;
    clip.move(bonePath(figure, Bone::Hips), std::move(hips));
    for (auto& [bone, curve] : turns) clip.turn(bonePath(figure, bone), std::move(curve));
    return clip;
}

}  // namespace kb
