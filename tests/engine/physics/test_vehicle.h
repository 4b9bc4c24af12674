/*
 * Builds a drivable car or motorbike from a few numbers and records how badly it slides, tilts or
 * drifts. build() puts the body, hull and wheels on an object, the test then sets torques and
 * steering, and onStep() updates grip, records and anti-roll forces at each step. The order in
 * which build() adds the wheels matters, because steering and the anti-roll bars find left, right
 * and front by index.
 */
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace kb {

struct VehicleBuild {
    const char* name = "saloon";
    float mass = 1400;
    Vec3 centerOfMass{0, -0.4f, 0};
    Vec3 size{1.6f, 1, 4};
    Vec3 boxCenter{0, 0.18f, 0};
    std::vector<float> axles{1.3f, -1.3f};  ///< The first steers.
    float track = 1.5f;                     ///< 0 makes a motorbike.
    float sidewaysStiffness = 1;
};

/// A vehicle handled as the game handles its own: less grip at a standstill, and anti-roll bars.
class TestVehicle : public Component {
public:
    static constexpr float kRideHeight = 0.73f;

    static TestVehicle& build(Object& object, const VehicleBuild& build = {}) {
        TestVehicle& vehicle = object.add<TestVehicle>();
        vehicle.body = &object.add<RigidBody>(build.mass).setCenterOfMass(build.centerOfMass);
        // A motorbike has nothing to hold it upright sideways, so its roll is locked.
        vehicle.body->rotationLocks.z = build.track == 0;
        object.add<BoxCollider>(build.size, build.boxCenter);
        for (const float z : build.axles) {
            // Left comes before right on each axle. With no track both would be in the same place,
            // so the loop stops after one.
            for (const float side : {-0.5f, 0.5f}) {
                auto& wheel = object.addChild("Wheel", {side * build.track, -0.3f, z}).add<WheelCollider>();
                wheel.sidewaysFriction.stiffness = build.sidewaysStiffness;
                vehicle.wheels.push_back(&wheel);
                if (build.track == 0) break;
            }
        }
        return vehicle;
    }

    void setAll(float WheelCollider::*field, float value) {
        // The value goes to each wheel in full and is not divided among them, so four driven
        // wheels give four times the torque.
        for (WheelCollider* wheel : wheels) wheel->*field = value;
    }
    void drive(float torque) { setAll(&WheelCollider::motorTorque, torque); }
    void brake(float torque) { setAll(&WheelCollider::brakeTorque, torque); }
    /// The left wheel turns further either way, as in the game.
    void steer(float angle) {
        // With two wheels, index 1 is the rear one and must not steer. Otherwise 0 and 1 are the
        // front left and right: an angle of 10 becomes 10.9 and 9.1.
        if (wheels.size() == 2) {
            wheels[0]->steerAngle = angle;
            return;
        }
        wheels[0]->steerAngle = angle * 1.09f;
        wheels[1]->steerAngle = angle * 0.91f;
    }
    /// Rolls it up to that speed without any sliding.
    void launch(float speed) {
        // Only sets up the launch. onStep() then forces the velocity for the next 40 steps,
        // overriding what driving or braking did to it.
        launchSpeed_ = speed;
        launchSteps_ = kLaunchSteps;
    }
    float forwardSpeed() const { return dot(body->velocity(), object().forward()); }
    void resetRecords() { mostSlip = mostTilt = mostDrift = 0; }

    static constexpr int kLaunchSteps = 40;
    // Set by build(), and needed by onStep() from the first step. The wheels are plain pointers to
    // components that the child objects hold.
    RigidBody* body = nullptr;
    std::vector<WheelCollider*> wheels;
    float mostSlip = 0;
    float mostTilt = 0;   ///< Degrees from upright.
    float mostDrift = 0;  ///< Degrees between its heading and its course.

private:
    void onStep() override {
        for (WheelCollider* wheel : wheels) {
            // Written again at each step, so a test cannot set this stiffness itself. The sideways
            // one keeps its value from build().
            wheel->forwardFriction.stiffness = body->speed() <= 0.9f ? 0.7f : 2.5f;
            const WheelHit hit = wheel->groundHit().value_or(WheelHit{});
            mostSlip = std::max({mostSlip, std::abs(hit.forwardSlip), std::abs(hit.sidewaysSlip)});
        }
        mostTilt = std::max(mostTilt, angleBetween(object().up(), kUp));
        // At low speed the course swings about with tiny movements, and at rest there is none, so
        // drift is not measured there.
        if (body->speed() > 5) mostDrift = std::max(mostDrift, angleBetween(object().forward(), body->velocity()));
        // Takes the wheels two by two as the left and right of an axle, (0, 1) and then (2, 3).
        // Motorbikes have no such pairs and are left out.
        for (std::size_t i = 0; wheels.size() > 2 && i < wheels.size(); i += 2) antiRoll(*wheels[i], *wheels[i + 1]);

        // Comes last so that what was recorded above during a launch is wiped again, and the
        // records begin with free driving.
        if (launchSteps_ == 0) return;
        --launchSteps_;
        body->setVelocity(object().forward() * launchSpeed_);
        resetRecords();
    }

    // Tells how far the suspension is extended, from 0 when fully pressed in to 1 when fully out
    // or off the ground. A contact 0.5 m below the wheel's object, with a radius of 0.35 and a
    // suspension of 0.3, gives 0.5.
    static float travel(const WheelCollider& wheel) {
        if (!wheel.isGrounded()) return 1;
        return (-wheel.object().pointToLocal(wheel.groundHit()->point).y - wheel.radius) / wheel.suspensionDistance;
    }
    void antiRoll(const WheelCollider& left, const WheelCollider& right) {
        // In a lean to the left with travels of 0.3 and 0.7 this is 400 N downwards. Its opposite
        // lifts the left side and the force itself presses down the right, so the pair turns the
        // body back without adding to its weight. A wheel in the air gets no force.
        const Vec3 force = object().up() * ((travel(left) - travel(right)) * 1000);
        if (left.isGrounded()) body->addForceAt(-force, left.object().position());
        if (right.isGrounded()) body->addForceAt(force, right.object().position());
    }

    float launchSpeed_ = 0;
    int launchSteps_ = 0;
};

}  // namespace kb
