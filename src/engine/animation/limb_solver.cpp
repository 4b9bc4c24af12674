#include "engine/animation/limb_solver.h"

namespace kb {
namespace {

/// Any unit vector square to `v`.
Vec3 across(Vec3 v) {
    const Vec3 other = std::abs(v.x) < 0.9f ? kRight : kUp;
    return normalized(cross(v, other));
}

/// The least turn that takes the direction of `from` to that of `to`.
Quat turnBetween(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    if (from == kZero || to == kZero) return kNoRotation;
    const float cosine = std::clamp(dot(from, to), -1.0f, 1.0f);
    const Vec3 axis = cross(from, to);
    if (length(axis) < 1e-6f) return cosine > 0 ? kNoRotation : glm::angleAxis(kPi, across(from));
    return glm::normalize(glm::angleAxis(std::acos(cosine), normalized(axis)));
}

}  // namespace

void placeLimb(Object& upper, Object& middle, Object& end, const LimbGoal& goal, Vec3 bend) {
    const Vec3 root = upper.position();
    const Vec3 joint = middle.position();
    const Vec3 tip = end.position();
    const float upperLength = distance(root, joint);
    const float lowerLength = distance(joint, tip);
    constexpr float kShortest = 1e-4f;  // metres
    if (upperLength < kShortest || lowerLength < kShortest) return;

    const Vec3 target = lerp(tip, goal.position, clamp01(goal.positionWeight));
    Vec3 direction = normalized(target - root);
    if (direction == kZero) direction = normalized(tip - root);
    if (direction == kZero) direction = across(bend);

    // The plane of the bend: the way the joint stands out from the line through the limb, else the hint.
    const Vec3 line = normalized(tip - root);
    Vec3 pole = normalized(projectOnPlane(projectOnPlane(joint - root, line), direction));
    if (length(projectOnPlane(joint - root, line)) < 1e-3f * upperLength || pole == kZero)
        pole = normalized(projectOnPlane(bend, direction));
    if (pole == kZero) pole = across(direction);

    // The law of cosines, with the reach kept where the triangle still exists.
    const float reach =
        std::clamp(distance(root, target), std::abs(upperLength - lowerLength) + kShortest, upperLength + lowerLength);
    const float cosine = std::clamp(
        (square(upperLength) + square(reach) - square(lowerLength)) / (2 * upperLength * reach), -1.0f, 1.0f);
    const Vec3 placedJoint = root + direction * (upperLength * cosine) +
                             pole * (upperLength * std::sqrt(std::max(0.0f, 1 - square(cosine))));

    upper.setRotation(turnBetween(joint - root, placedJoint - root) * upper.rotation());
    middle.setRotation(turnBetween(end.position() - placedJoint, root + direction * reach - placedJoint) *
                       middle.rotation());
    if (goal.rotationWeight > 0) end.setRotation(slerp(end.rotation(), goal.rotation, goal.rotationWeight));
}

}  // namespace kb
