#pragma once

#include "engine/physics/internal/space.h"
#include "engine/physics/internal/tyre.h"
#include "engine/physics/internal/wheel_layout.h"
#include "engine/physics/wheel_collider.h"

namespace kb {

/// Carries, drives and steers a body on its wheels. All its springs and tyres are solved together, by going round them
/// several times, starting from the impulses of the step before.
class WheelSolver {
public:
    explicit WheelSolver(const Space& space) : space_(space) {}

    /// After the body's other forces.
    void solve(BodyProxy& body, float stepTime);
    /// After its object has moved.
    static void followGround(const BodyProxy& body);

private:
    /// One direction in which a wheel pushes the body at one point.
    struct Push {
        Push() = default;
        Push(BodyProxy& body, Vec3 point, Vec3 unitDirection);

        float speed(BodyProxy& body) const;
        void setImpulse(BodyProxy& body, float total);

        Vec3 direction = kZero;
        Vec3 lever = kZero;  ///< The torque per newton.
        Vec3 turn = kZero;   ///< The angular velocity gained per N s.
        float response = 0;  ///< m/s that the point gains per N s.
        float impulse = 0;
    };

    struct GroundedWheel {
        WheelCollider* wheel;
        Push normal;
        Push sideways;
        Push forward;
        float springImpulse = 0;  ///< If the body neither rose nor sank.
        float damping = 0;        ///< N s less for each m/s that it rises.
        float leastRise = 0;      ///< m/s; below it the suspension would bottom out.
        Tyre tyre;
    };

    void findGround(BodyProxy& body);
    void lookDown(LayerMask layers);
    void prepareSpring(BodyProxy& body, GroundedWheel& grounded, const WheelMount& mount, float stepTime) const;
    static void prepareTyre(BodyProxy& body, GroundedWheel& grounded, const WheelMount& mount, float stepTime);
    static Tyre drive(const WheelCollider& wheel, float groundSpeed, float tractionImpulse, float stepTime);
    static void spinInAir(WheelCollider& wheel, BodyProxy& body, float stepTime);
    static void solveSpring(BodyProxy& body, GroundedWheel& grounded);
    static void solveTyre(BodyProxy& body, GroundedWheel& grounded);
    static void record(BodyProxy& body, const GroundedWheel& grounded, float stepTime);

    const Space& space_;
    // Of the body in hand; members only to save allocations.
    std::vector<WheelCollider*> wheels_;
    std::vector<Ray> rays_;
    std::vector<WheelMount> mounts_;
    std::vector<GroundedWheel> grounded_;
};

}  // namespace kb
