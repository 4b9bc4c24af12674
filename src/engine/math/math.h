#pragma once

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees.

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace kb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float square(float value) {
    return value * value;
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The factor is clamped to 0..1, here and in every other lerp.
constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
/// Takes the shorter way round.
float lerpAngle(float from, float to, float t);

/// Where `value` lies between the two, clamped to 0..1.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}
constexpr float smoothstep(float from, float to, float value) {
    const float t = inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// The shortest signed turn from one angle to another, -180..180.
float deltaAngle(float from, float to);
inline float roundHalfEven(float value) {
    return std::nearbyint(value);
}
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// Follows `to` as a critically damped spring that gets there in about `smoothTime`, without overshooting it.
/// `velocity` is its state between calls.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
/// The same the shorter way round.
float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

inline float lengthSquared(Vec3 v) {
    return dot(v, v);
}
/// A vector too short to have a direction gives zero, never NaN.
Vec3 normalized(Vec3 v);
Vec2 normalized(Vec2 v);
inline Vec3 projectOnPlane(Vec3 v, Vec3 unitNormal) {
    return v - unitNormal * dot(v, unitNormal);
}
/// Unsigned, 0..180.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

/// Turns about z, then x, then y. Positive yaw turns right; positive pitch looks down.
Quat euler(float pitch, float yaw, float roll);
inline Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}
/// The inverse of euler(), each angle in 0..360.
Vec3 eulerAngles(Quat rotation);
Quat angleAxis(float angle, Vec3 axis);
/// The rotation whose z axis is `forward` and whose y axis is as near to `up` as can be.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat rotateTowards(Quat from, Quat to, float maxAngle);

/// Scales, then turns, then moves.
Mat4 compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = kOne);
inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
};

}  // namespace kb
