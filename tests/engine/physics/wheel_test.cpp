/*
 * Drives test vehicles on wheel colliders over flat ground, up ramps and kerbs and into walls, and
 * compares what they do with physics worked out by hand. The fixture sets a vehicle down on its
 * wheels, at rest or already rolling. A test then sets torque, brake and steering, lets time pass
 * by seconds (run), by frames or by physics steps, and reads the body, the wheels and the peaks of
 * slip, tilt and drift. Loops over several cases remove their vehicle at the end of a pass, so
 * that the next has the place to itself. The last test does without the fixture and compares whole
 * games for exact equality.
 */
#include "engine/physics/physics_test.h"
#include "engine/physics/test_vehicle.h"

namespace kb {
namespace {

// Turns km/h into the metres per second that the physics works in: 120 * kKmh is 33.3.
constexpr float kKmh = 1 / 3.6f;

// Rows with named members keep the defaults for the rest, and the empty first row is the default
// car. The last three rows are positional, so a change in the order of VehicleBuild's members
// would change these vehicles.
const VehicleBuild kVehicles[] = {
    {},
    {.name = "sticky tyres", .sidewaysStiffness = 3},
    {.name = "truck", .mass = 500, .centerOfMass{0, -0.1f, 0}, .sidewaysStiffness = 2},
    {"bus", 500, {0, -0.1f, -3.1f}, {2.5f, 2.54f, 10.7f}, {0, 0.88f, -2.88f}, {0, -5.6f}, 2.1f},
    {"six wheels", 400, kZero, {2.4f, 2, 7}, {0, 0.7f, 0}, {2.4f, -1.2f, -2.4f}, 2, 2},
    {"motorbike", 1400, {0, -0.6f, 0}, {0.5f, 0.8f, 2}, kZero, {0.7f, -0.7f}, 0},
};

class WheelTest : public PhysicsTest {
protected:
    // The place is a point on the ground. The lift to ride height goes along the vehicle's own up,
    // not the world's, so that on a slope the wheels still just touch the surface.
    TestVehicle& addVehicle(const VehicleBuild& build = {}, Vec3 place = kZero, Quat rotation = kNoRotation) {
        return TestVehicle::build(scene().add("Car", place + rotation * kUp * TestVehicle::kRideHeight, rotation),
                                  build);
    }
    // The launch steps are run before the vehicle is handed over, so it has already rolled on from
    // the place given.
    TestVehicle& addRollingVehicle(float speed, const VehicleBuild& build = {}, Vec3 place = kZero) {
        TestVehicle& vehicle = addVehicle(build, place);
        vehicle.launch(speed);
        steps(TestVehicle::kLaunchSteps);
        return vehicle;
    }
    // The reference is dead after this, so a test must read all its measurements first. Time runs
    // on before the caller puts the next vehicle in the same spot.
    void remove(TestVehicle& vehicle) {
        vehicle.object().destroy();
        frames();
    }
};

TEST_F(WheelTest, HoldsOnARampWhenBrakedAndRollsBackWhenNot) {
    const Quat slope = euler(-degrees(std::atan(0.1f)), 0, 0);
    addGround(slope);
    for (const float heading : {0.0f, 50.0f}) {
        TestVehicle& car = addVehicle({}, kZero, slope * euler(0, heading, 0));
        car.brake(300);
        // The car may settle on its springs before its position is noted; otherwise that small
        // movement would count as creeping.
        run(2);
        const Vec3 start = car.object().position();
        run(60);
        // A whole minute within one centimetre rules out a slow creep, which a short run would not
        // show.
        EXPECT_TRUE(near(car.object().position(), start, 0.01f));
        EXPECT_EQ(car.wheels[0]->rpm(), 0);

        car.brake(0);
        run(3);
        // Gravity along a slope of 1 in 10 is 9.81 * 0.0995 = 0.98 m/s², a little more than the
        // 0.95 expected, since the wheels have to be spun up too. At a heading of 50 degrees the
        // cosine leaves -3 * 0.95 * 0.64 = -1.83 m/s.
        EXPECT_NEAR(car.forwardSpeed(), -3 * 0.95f * std::cos(radians(heading)), 0.1f);
        remove(car);
    }
}

TEST_F(WheelTest, AcceleratesAsTorqueRadiusAndInertiaGive) {
    addGround();
    for (const float torque : {100.0f, 500.0f, -300.0f}) {
        TestVehicle& car = addVehicle();
        car.drive(torque);
        run(4);
        const WheelCollider& wheel = *car.wheels[0];
        // Force over effective mass. A wheel taken as a solid disc has the inertia m * r² / 2,
        // which at the rim weighs like another m / 2, hence the four halves added to the body. The
        // 1400 has to match the mass of the default build.
        const float expected = 4 * torque / wheel.radius / (1400 + 4 * wheel.mass / 2);
        // Speed over the four seconds is the mean acceleration. As a ratio to the expected one,
        // the same tolerance serves weak, strong and backward torque.
        EXPECT_NEAR(car.forwardSpeed() / 4 / expected, 1, 0.05f);
        // Rpm times pi / 30 is radians per second, so this compares the speed of the tread with
        // that of the car: the wheels roll.
        EXPECT_NEAR(wheel.rpm() * kPi / 30 * wheel.radius, car.forwardSpeed(), 0.05f);
        EXPECT_LT(car.mostSlip, 0.05f);
        remove(car);
    }
}

TEST_F(WheelTest, CreepsRoundTheGeometricCircleAtFullLockEitherWay) {
    addGround();
    for (const float lock : {32.0f, -32.0f}) {
        TestVehicle& car = addVehicle({.sidewaysStiffness = 3});
        car.setAll(&WheelCollider::rollingResistance, 150);
        car.drive(50);
        car.steer(lock);
        run(20);
        // A car that rolls without slipping turns about a point on the line of its rear axle, so
        // the radius is measured there, 1.3 m behind the middle.
        const float rearSpeed = length(car.body->velocityAt(car.object().pointToWorld({0, -0.4f, -1.3f})));
        // The radius takes its sign from the yaw rate. With the lock turned the other way both it
        // and the tangent below are negative, and the ratio stays positive.
        const float radius = rearSpeed / car.body->angularVelocity().y;
        // The geometric radius is wheelbase / tan(lock): 2.6 / tan(32°) = 4.16 m.
        EXPECT_NEAR(radius * std::tan(radians(lock)) / 2.6f, 1, 0.1f);
        // At a crawl the resistance grows with speed until it balances the drive: 50 is a third of
        // 150, which gives 4 / 3 = 1.33 m/s.
        EXPECT_NEAR(car.body->speed(), 4 * 50.0f / 150, 0.15f);
        EXPECT_LT(car.mostSlip, 0.05f);
        remove(car);
    }
}

// A drive equal to the full resistance has to hold 40 m/s. If resistance went on growing with
// speed, as it does at a crawl, the car would slow down.
TEST_F(WheelTest, RollingResistanceLevelsOff) {
    addGround();
    TestVehicle& car = addRollingVehicle(40);
    car.setAll(&WheelCollider::rollingResistance, 100);
    car.drive(100);
    run(5);
    EXPECT_NEAR(car.forwardSpeed(), 40, 0.2f);
}

TEST_F(WheelTest, TownDrivingHardlySlips) {
    addGround();
    TestVehicle& car = addVehicle();
    car.drive(400);
    run(4);
    car.drive(0);
    car.brake(500);
    run(1.5f);
    car.brake(0);
    for (int frame = 0; frame < 240; ++frame) {
        // The steering grows by half a degree a pass and stays at 14 from pass 28 on, as a driver
        // would turn the wheel rather than jerk it.
        car.steer(std::min(frame * 0.5f, 14.0f));
        frames();
    }
    // Guards the slip check: a car that had come to rest would hardly slip either.
    EXPECT_GT(car.body->speed(), 20 * kKmh);
    EXPECT_LT(car.mostSlip, 0.08f);
}

TEST_F(WheelTest, EverGrowingBrakesLockTheWheelsAndStopEachVehicleStraight) {
    addGround();
    for (const VehicleBuild& build : kVehicles) {
        SCOPED_TRACE(build.name);
        TestVehicle& vehicle = addRollingVehicle(120 * kKmh, build);
        for (int frame = 1; frame <= 360; ++frame) {
            // The torque rises without a limit, from 80 to 28800, so it passes the point where the
            // tyres lose their grip whatever the vehicle weighs.
            vehicle.brake(80.0f * frame);
            frames();
            if (frame != 90) continue;
            EXPECT_EQ(vehicle.wheels.back()->rpm(), 0);
            // A slip of -1 is that of a wheel standing still while the ground moves under it. The
            // vehicle must therefore still be sliding at this frame.
            EXPECT_NEAR(vehicle.wheels.back()->groundHit()->forwardSlip, -1, 0.01f);
        }
        EXPECT_LT(vehicle.body->speed(), 0.001f);
        // It was launched from x = 0 straight ahead, so any x or turn now is a swerve.
        EXPECT_NEAR(vehicle.object().position().x, 0, 0.1f);
        EXPECT_LT(angleBetween(vehicle.object().forward(), kForward), 1);
        EXPECT_LT(vehicle.mostTilt, 8);
        remove(vehicle);
    }
}

TEST_F(WheelTest, NoVehicleTipsOrSpinsWhenThrownAbout) {
    addGround();
    for (const VehicleBuild& build : kVehicles) {
        // The first pair gives the list its type. Its speed is an int, so the trace reads "at 60"
        // without decimals.
        for (const auto& [speed, lock] : {std::pair(60, 30.0f), {100, 4.0f}, {160, 10.0f}}) {
            SCOPED_TRACE(std::string(build.name) + " at " + std::to_string(speed));
            TestVehicle& vehicle = addRollingVehicle(speed * kKmh, build);
            // Three swings from side to side, then straight ahead, so that the check on angular
            // velocity finds out whether the turning has died away.
            for (const float angle : {lock, -lock, lock, 0.0f}) {
                vehicle.steer(angle);
                run(1.5f);
            }
            EXPECT_LT(vehicle.mostTilt, 6);
            EXPECT_LT(vehicle.mostDrift, 20);
            EXPECT_LT(length(vehicle.body->angularVelocity()), 0.05f);
            remove(vehicle);
        }
    }
}

TEST_F(WheelTest, BrakingInABendDoesNotSpinTheCar) {
    addGround();
    for (const float mostTorque : {800.0f, 1500.0f, 100000.0f}) {
        TestVehicle& car = addRollingVehicle(70 * kKmh);
        car.steer(2.5f);
        run(1);
        for (int frame = 1; frame <= 240; ++frame) {
            // The cap is reached at frame 10 for 800 and at frame 19 for 1500. The largest is out
            // of reach, as the ramp ends at 80 * 240 = 19200, so that case brakes harder and
            // harder to the end.
            car.brake(std::min(80.0f * frame, mostTorque));
            frames();
        }
        EXPECT_LT(car.mostDrift, 20) << mostTorque;
        remove(car);
    }
}

TEST_F(WheelTest, ReportsARealSlideSideways) {
    addGround();
    TestVehicle& car = addRollingVehicle(10);
    // A velocity change takes no account of mass: 10 m/s to the right on top of 10 m/s ahead makes
    // a slide at 45 degrees.
    car.body->addForce(kRight * 10.0f, ForceMode::VelocityChange);
    // A few steps are enough for the wheels to report the slide, before the tyres have taken it
    // away.
    steps(3);
    const WheelHit hit = *car.wheels[3]->groundHit();
    EXPECT_GT(hit.sidewaysSlip, 0.8f);
    EXPECT_TRUE(near(hit.sidewaysDirection, kRight, 0.05f));
    EXPECT_EQ(hit.collider->object().name, "Ground");
}

TEST_F(WheelTest, TooMuchTorqueSpinsTheWheelsOnlySoFarAndTheCarRunsStraight) {
    addGround();
    // Far back, to leave room: at 250 km/h, 69.4 m/s, the 20 seconds of coasting alone cover 1389
    // m.
    TestVehicle& car = addVehicle({}, {0, 0, -1900});
    car.drive(2000);
    run(0.5f);
    // Shows that the torque does overcome the grip; without this the upper limit below would prove
    // little.
    EXPECT_GT(car.mostSlip, 0.3f);
    while (car.forwardSpeed() < 250 * kKmh && game.clock().time() < 10) frames();
    car.drive(0);
    run(20);
    EXPECT_LT(car.mostSlip, 0.6f);
    // Coasting costs the car hardly any speed. This also shows that the loop above ended by speed
    // and not by running out of time.
    EXPECT_NEAR(car.forwardSpeed(), 250 * kKmh, 1);
    EXPECT_NEAR(car.object().position().x, 0, 0.5f);
}

TEST_F(WheelTest, NeverPassesThroughAThinWall) {
    addGround();
    addBox("Wall", {0, 2, 100}, {100, 4, 0.1f});
    // A sheet without any thickness, stood upright, and far enough aside that the box wall, which
    // ends at x = 50, is not in its way.
    scene().add("Sheet", {500, 0, 100}, euler(-90, 0, 0)).add<MeshCollider>(squareMesh(100));
    for (const float x : {0.0f, 500.0f}) {
        for (const float heading : {0.0f, 30.0f, 90.0f}) {
            // The starts are 0.6 m apart, so that the wall falls at different points of the
            // distance covered in one step.
            for (const float start : {90.0f, 90.6f, 91.2f}) {
                TestVehicle& car = addVehicle({}, {x, 0, start}, euler(0, heading, 0));
                // The velocity points at the wall whatever the heading, so the car strikes it with
                // its nose, a corner or its flank.
                car.body->setVelocity(kForward * (300 * kKmh));
                float furthest = 0;
                for (int step = 0; step < 50; ++step) {
                    steps(1);
                    // The furthest point is kept, since a car that went through and was pushed
                    // back would end up looking right.
                    furthest = std::max(furthest, car.object().position().z);
                }
                EXPECT_LT(furthest, 99.5f) << x << ' ' << heading << ' ' << start;
                remove(car);
            }
        }
    }
}

TEST_F(WheelTest, RestsLevelAtTheSameHeightWhenMassAndCentreChange) {
    addGround();
    for (const VehicleBuild& build : kVehicles) {
        SCOPED_TRACE(build.name);
        TestVehicle& vehicle = addVehicle(build);
        // Checked before any step has run: the wheels must touch the ground from the start.
        EXPECT_NEAR(vehicle.wheels[0]->worldPose().position.y, vehicle.wheels[0]->radius, 0.002f);
        vehicle.body->mass = 1000;
        // Another mass and an off-centre balance, held long enough to settle, so that going back
        // to the build's own values is a real change for the springs.
        vehicle.body->setCenterOfMass(build.boxCenter + kForward * 0.3f);
        run(0.5f);
        vehicle.body->mass = build.mass;
        vehicle.body->setCenterOfMass(build.centerOfMass);
        float jump = 0;
        for (int step = 0; step < 100; ++step) {
            steps(1);
            // Measured from the first step after the change, so a hop counts even if the vehicle
            // comes back to its height.
            jump = std::max(jump, distance(vehicle.object().position(), kUp * TestVehicle::kRideHeight));
        }
        EXPECT_LT(jump, 0.003f);

        float load = 0;
        for (const WheelCollider* wheel : vehicle.wheels) {
            load += wheel->groundHit()->force;
            EXPECT_NEAR(wheel->worldPose().position.y, wheel->radius, 0.002f);
        }
        // Together the wheels must carry exactly the weight: force over mass is the acceleration
        // of gravity.
        EXPECT_NEAR(load / build.mass, 9.81f, 0.05f);
        remove(vehicle);
    }
}

TEST_F(WheelTest, MountsAKerbWithoutBeingThrown) {
    addGround();
    addBox("Pavement", {0, 0, 130}, {50, 0.3f, 200});
    for (const float speed : {2.0f, 15.0f}) {
        // The pavement begins at z = 130 - 100 = 30 and its top is at 0.15. Both speeds bring the
        // car to z = 28 after one second.
        TestVehicle& car = addVehicle({}, {0, 0, 28 - speed});
        // Less travel than the kerb is high, so the springs cannot swallow it and the body has to
        // be lifted.
        car.setAll(&WheelCollider::suspensionDistance, 0.1f);
        car.launch(speed);
        float highest = 0;
        for (int step = 0; step < 250; ++step) {
            steps(1);
            highest = std::max(highest, car.object().position().y);
        }
        EXPECT_NEAR(car.wheels[3]->groundHit()->point.y, 0.15f, 0.001f);
        // The car ends at rest height on the pavement, so the difference is how far it was thrown
        // above that.
        EXPECT_LT(highest - car.object().position().y, 0.05f);
        remove(car);
    }
}

TEST_F(WheelTest, ARideCarriesACarThatIsItsChild) {
    Object& ferry = scene().add("Ferry");
    // The deck is 2 m thick and centred 1 m down, which puts its surface at the ferry's own height
    // zero.
    ferry.addChild("Deck", -kUp).add<BoxCollider>(Vec3(6, 2, 12));
    TestVehicle& car = addVehicle();
    car.brake(300);
    car.object().setParent(&ferry);
    for (int frame = 0; frame < 600; ++frame) {
        // By the end the ferry has turned by 120 degrees, travelled 300 m along its curve and
        // climbed 60 m.
        ferry.setRotation(euler(0, frame * 0.2f, 0));
        ferry.setPosition(ferry.position() + ferry.forward() * 0.5f + kUp * 0.1f);
        frames();
    }
    EXPECT_TRUE(near(car.object().localPosition(), kUp * TestVehicle::kRideHeight, 0.02f));
    EXPECT_LT(angleBetween(car.object().forward(), ferry.forward()), 0.5f);
    // The speed is that relative to the ferry: the car stands still on a deck that is moving fast.
    EXPECT_LT(car.body->speed(), 0.01f);
}

TEST_F(WheelTest, WheelsSetOffOnlyTheZonesThatTheirLayerMeetsAndOnlyWhereTheyAre) {
    constexpr int kWheelLayer = 1;
    constexpr int kJudgeLayer = 2;
    // Wheels and judge no longer meet, so the judge may hear of the car's body but not of its
    // wheels.
    game.physics().layers.set(layerMask(kWheelLayer), layerMask(kJudgeLayer), false);
    addGround();
    auto& judge = addZone("Judge", {0, 1, 10}, {10, 2, 0.1f}).setLayer(kJudgeLayer).add<Witness>();
    auto& kerb = addZone("Kerb", {0.93f, 0, 10}, {0.2f, 0.3f, 5}).add<Witness>();
    // The kerbs are not quite symmetrical: the inner edge is at 0.83 on one side and at -0.87 on
    // the other. Those 4 cm decide whether the wheels touch.
    auto& farKerb = addZone("Kerb", {-0.97f, 0, 10}, {0.2f, 0.3f, 5}).add<Witness>();
    TestVehicle& car = addVehicle();
    for (WheelCollider* wheel : car.wheels) wheel->object().setLayer(kWheelLayer);
    car.drive(200);
    run(5);

    using Events = std::vector<std::string>;
    EXPECT_EQ(judge.events, (Events{"enter Car", "exit Car"}));
    // Two wheels pass on this side. The zone is 5 m long, more than the 2.6 m between the axles,
    // so the second enters before the first has left.
    EXPECT_EQ(kerb.events, (Events{"enter Wheel", "enter Wheel", "exit Wheel", "exit Wheel"}));
    EXPECT_EQ(farKerb.events, Events{});
}

// Positions are compared bit for bit. A result that hung on addresses in memory, or on how steps
// are shared out among frames, would differ in one of the three runs.
TEST(PhysicsRun, APileUpEndsTheSameEveryTimeAtAnyFrameRate) {
    std::vector<std::unique_ptr<Game>> games;  // all kept, so that each lies elsewhere in memory
    const auto play = [&](float frameTime) {
        Game& game = *games.emplace_back(std::make_unique<Game>());
        Scene& scene = game.scene();
        scene.add("Ground").add<MeshCollider>(squareMesh(400));
        for (int i = 0; i < 12; ++i) {
            const Quat heading = euler(0, i * 31.0f, 0);
            // Each car stands 20 m or more behind the origin along its own heading, so all twelve
            // drive at the crates in the middle.
            TestVehicle::build(scene.add("Car", heading * Vec3(0, 0.8f, -20 - i), heading)).drive(600);
            Object& crate = scene.add("Crate", {i % 3 * 0.7f, 0.5f + i, 0});
            crate.add<BoxCollider>();
            crate.add<RigidBody>(20);
        }
        while (game.clock().stepCount() < 400) game.frame(frameTime);
        std::vector<Vec3> places;
        for (const auto& object : scene.root().children()) places.push_back(object->position());
        return places;
    };
    const std::vector<Vec3> first = play(1.0f / 60);
    EXPECT_EQ(play(1.0f / 60), first);
    EXPECT_EQ(play(1.0f / 144), first);
    for (const Vec3 place : first) EXPECT_GT(place.y, -0.01f);
}

}  // namespace
}  // namespace kb
