/*
 * Works out where a wheel is drawn, where it touches the ground and what shape it has, from the
 * results kept of the last physics step and the object's present pose. The hub's drop goes through
 * extension() and then hubPose().
 */
#include "engine/physics/wheel_collider.h"

#include "engine/game.h"
#include "engine/physics/internal/geometry.h"

namespace kb {

Pose WheelCollider::worldPose() const {
    // In a frame the hub lags behind the last step by as much as the body is drawn to.
    const Clock& clock = game().clock();
    // At a step blend of 0.25 the lag is 0.75, so the hub is drawn three quarters of the way back
    // to its last extension.
    const float lag = clock.stepping() || !stepped_ ? 0 : 1 - clock.stepBlend();
    return hubPose(lerp(extension(), lastExtension_, lag), roll_ - degrees(spin_) * clock.stepTime * lag);
}

std::optional<WheelHit> WheelCollider::groundHit() const {
    std::optional<WheelHit> hit = hit_;
    if (hit) hit->point = mountPoint() - object().up() * groundDistance_;
    return hit;
}

Geometry WheelCollider::geometry(Vec3 /*scale*/) const {
    return {Geometry::Kind::Disc, {width / 2, radius, radius}};
}

void WheelCollider::onDisable() {
    Collider::onDisable();
    stepped_ = false;
    hit_.reset();
    spin_ = 0;
    impulses_ = kZero;
}

float WheelCollider::extension() const {
    if (!stepped_) return restExtension * suspensionDistance;
    return hit_ ? std::min(groundDistance_ - radius, suspensionDistance) : suspensionDistance;
}

Pose WheelCollider::hubPose(float drop, float roll) const {
    return {mountPoint() - object().up() * drop, object().rotation() * euler(roll, steerAngle, 0)};
}

}  // namespace kb
