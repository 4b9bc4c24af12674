#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace kb {

/// A tyre's grip, as a multiple of its load, against its slip. It holds up to the extremum, and fades to the asymptote
/// as it slides faster.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;  ///< Scales the whole curve.

    float grip(float slip) const {
        return stiffness * lerp(extremumValue, asymptoteValue, smoothstep(extremumSlip, asymptoteSlip, std::abs(slip)));
    }
};

/// A slip is the tread's speed over the ground as a share of the speed of travel: 0 rolling, 1 in size when locked.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kZero;
    Vec3 forwardDirection = kZero;
    Vec3 sidewaysDirection = kZero;  ///< To the right.
    float force = 0;                 ///< The load, in newtons.
    float forwardSlip = 0;           ///< Positive when the wheel turns further forwards than it travels.
    float sidewaysSlip = 0;          ///< Positive when it slides to the right.
};

/// A sprung wheel of the rigid body above it: a ray down from its object, with a spin and a tyre of its own.
///
/// The hub hangs between 0 and `suspensionDistance` below the object. The springs are preloaded with the wheel's share
/// of the body's weight, so whatever the mass and its centre, the object rests `restHeight()` above level ground. The
/// wheel stands on scenery and kinematic bodies on the layers that its own meets, and sets off triggers as a disc.
/// Neither rays nor solids hit it.
class WheelCollider final : public Collider {
public:
    float radius = 0.33f;             ///< m, whatever the object's scale.
    float width = 0.2f;               ///< m; matters only to triggers.
    float mass = 20;                  ///< kg; gives the inertia of a disc, and adds nothing to the body's weight.
    float suspensionDistance = 0.2f;  ///< m
    float restExtension = 0.5f;       ///< The share of that distance at which the hub hangs at rest.
    float spring = 35000;             ///< N/m
    float damper = 4500;              ///< N s/m
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};

    /// N m. The resistance rises in proportion to the speed, reaches this at `rollingResistanceSpeed` and stays there;
    /// so a weaker motor torque T settles at T / rollingResistance of that speed.
    float rollingResistance = 0;
    float rollingResistanceSpeed = 4;  ///< m/s
    /// The forward slip beyond which the motor does not spin the wheel up, as an engine runs out of revolutions.
    float maxWheelspin = 0.45f;

    float motorTorque = 0;  ///< N m; positive drives forwards.
    float brakeTorque = 0;  ///< N m
    /// m/s. Below it, and above a walking pace, the brake lets off before it would lock the wheel, so that the car
    /// stops as hard as its tyres allow without sliding; faster, a hard stop locks the wheels. 0: it always may.
    float antiLockSpeed = 0;
    /// Degrees, positive to the right. The tyres of a body's steered wheels all follow the circle of their mean angle,
    /// as a steering linkage would make them, so unequal angles do not scrub.
    float steerAngle = 0;

    float rpm() const { return spin_ * (30 / kPi); }
    float restHeight() const { return radius + restExtension * suspensionDistance; }
    /// Of the hub, steered and spun: for the wheel's mesh.
    Pose worldPose() const;
    bool isGrounded() const { return hit_.has_value(); }
    /// Nothing in the air; `groundHit().value_or(WheelHit{})` is then all zeros.
    std::optional<WheelHit> groundHit() const;

private:
    friend class ColliderProxy;
    friend class WheelSolver;

    Geometry geometry(Vec3 scale) const override;
    void onDisable() override;
    Vec3 mountPoint() const { return object().pointToWorld(center()); }
    /// How far the hub hangs below the object.
    float extension() const;
    Pose hubPose(float drop, float roll) const;

    bool stepped_ = false;  ///< Until then the hub hangs as at rest, for a scene that opens paused.
    std::optional<WheelHit> hit_;
    float groundDistance_ = 0;  ///< From the object, while there is a hit.
    float lastExtension_ = 0;   ///< Before the last step.
    float spin_ = 0;            ///< rad/s
    float roll_ = 0;            ///< Degrees turned about the axle.
    Vec3 impulses_ = kZero;     ///< Of the last step: sideways, normal and forward. The next starts from them.
};

}  // namespace kb
