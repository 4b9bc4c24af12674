/*
 * Interpolation, damping and rotations, with every angle taken and returned in degrees. Lengths
 * too small to give a direction become zero vectors in normalized, and lookRotation relies on that
 * to notice when it has no direction to work with. The angle functions build on wrap360 and
 * deltaAngle to go the short way round.
 */
#include "engine/math/math.h"

#include <algorithm>

namespace kb {
namespace {

constexpr float kShortest = 1e-6f;

float wrap360(float angle) {
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // A tiny negative angle plus 360 rounds to 360 itself, which must become 0 to stay below the
    // upper end.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat lerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation, so one is flipped when the two point
    // apart, to take the shorter way.
    return glm::normalize(from * (1 - t) + to * (dot(from, to) < 0 ? -t : t));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

float lerpAngle(float from, float to, float t) {
    return from + deltaAngle(from, to) * clamp01(t);
}

float deltaAngle(float from, float to) {
    const float turn = wrap360(to - from);
    // The result lies above -180 and up to 180: from 350 to 10 is 20, and from 10 to 350 is -20.
    return turn > 180 ? turn - 360 : turn;
}

// Moves like a spring that is damped just enough not to swing. The caller keeps the velocity from
// one call to the next.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any positive x, so a long frame cannot
    // make the motion blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = from - to;
    const float pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    float result = to + (change + pull) * decay;
    if ((to - from > 0) == (result > to)) {  // came past it
        result = to;
        velocity = 0;
    }
    return result;
}

float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // The target becomes the nearest equal angle, so the result can leave 0 to 360: from 350 to 10
    // it heads for 370.
    return smoothDamp(from, from + deltaAngle(from, to), velocity, smoothTime, deltaTime);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return distance(from, to) <= maxStep ? to : from + normalized(to - from) * maxStep;
}

Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size > kShortest ? v / size : kZero;
}

Vec2 normalized(Vec2 v) {
    return Vec2(normalized(Vec3(v, 0)));
}

float angleBetween(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees and needs no unit vectors.
    return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The absolute value makes a quaternion and its negative count as one rotation, so the angle
    // is at most 180.
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat euler(float pitch, float yaw, float roll) {
    // The rightmost turn acts first: roll, then pitch, then yaw. eulerAngles takes the matrix
    // apart on the same assumption.
    return angleAxis(yaw, kUp) * angleAxis(pitch, kRight) * angleAxis(roll, kForward);
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about one axis; yaw takes all of it.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {wrap360(degrees(pitch)), wrap360(degrees(yaw)), wrap360(degrees(roll))};
}

Quat angleAxis(float angle, Vec3 axis) {
    return glm::angleAxis(radians(angle), normalized(axis));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = normalized(cross(up, z));
    // Up is parallel to the forward direction here, so another axis stands in, chosen so as not to
    // be nearly parallel as well.
    if (x == kZero) x = normalized(projectOnPlane(std::abs(z.x) < 0.9f ? kRight : kForward, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat rotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = angleBetween(from, to);
    // Two equal rotations end in the first case when maxAngle is not negative, which keeps the
    // division away from zero.
    return angle <= maxAngle ? to : slerp(from, to, maxAngle / angle);
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the scaled, turned axes, so a point is scaled first, then rotated, then
    // moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace kb
