// Driving in the car park itself.

#include "common/scene_names.h"
#include "content/scenery/paths.h"
#include "content/scenes/parking_layout.h"
#include "support/drive_test.h"

namespace kb {
namespace {

// Counts each contact that begins on the car, whatever the other object is. It is added before the
// driver gets ready, so a count of 0 covers the whole run.
struct Bumps : Component {
    int count = 0;
    void onContactEnter(const Collision& /*collision*/) override { ++count; }
};

TEST(CarPark, TheSaloonAndTheTruckBackIntoABay) {
    constexpr float kRadius = 6;
    const parking::Bay bay = parking::freeBay(parking::BayKind::Square);
    // The turning point lies 8 beyond the bay in x. The way back is 2 straight and then a quarter
    // circle of radius 6, and 2 + 6 brings the car level with the bay's middle.
    const Vec3 pastTheBay(bay.center.x + kRadius + 2, 0, parking::kRing.min.y);
    const Route lap(parking::lap());
    const Path approach = paths::slice(parking::lap(), 0, lap.nearest(pastTheBay, 0, lap.length()));

    for (const int car : {Car::Accent, Car::Truck}) {
        SCOPED_TRACE(car);
        Drive drive({.car = car, .scene = scenes::kParking, .framesPerSecond = 30});
        const Bumps& bumps = drive.car.object().add<Bumps>();
        drive.driver.getReady();
        ASSERT_TRUE(drive.driver.drive({.path = approach, .speed = 25, .guide = 0}));

        const BoxCollider& box = *drive.car.object().get<BoxCollider>();
        // The path is laid for the rear axle, but it is the middle of the box that must stop at
        // the bay's centre. With the axle 1.4 behind that middle, say, the last point lies 1.4
        // past the centre, as the car backs in with its nose towards kForward.
        const float axleToMiddle = box.center().z - drive.car.wheelRL->object().localPosition().z;
        Path wayIn = PathPen(pastTheBay, 270).straight(2).turn(-90, kRadius).path;
        wayIn.push_back(bay.center - kForward * axleToMiddle);
        ASSERT_TRUE(drive.driver.drive({.path = wayIn, .speed = 6, .backwards = true}));

        EXPECT_EQ(bumps.count, 0);
        for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
            const Vec3 offset = drive.car.object().pointToWorld(box.center() + corner * box.size() / 2.0f) - bay.center;
            // The car's sides must each keep 0.2 clear of the bay's edge, while its ends need just
            // stay inside.
            EXPECT_LT(std::abs(offset.x), bay.size.x / 2 - 0.2f);
            EXPECT_LT(std::abs(offset.z), bay.size.y / 2);
        }
    }
}

TEST(CarPark, TheBusAndTheLowestCarGetRoundAndOverTheRampUntouched) {
    for (const int car : {Car::Bus, Car::Veneno}) {
        SCOPED_TRACE(car);
        Drive drive({.car = car, .scene = scenes::kParking, .framesPerSecond = 30});
        const Bumps& bumps = drive.car.object().add<Bumps>();
        drive.driver.getReady();

        constexpr float kRadius = 7;
        // Turning off 7 before the foot with a radius of 7 lines the car up with the ramp.
        const Vec3 turnOff(parking::kRampFoot.x - kRadius, 0, parking::kRing.min.y);
        const Route lap(parking::lap());
        Path way = paths::slice(parking::lap(), 0, lap.nearest(turnOff, 0, lap.length()));
        std::ranges::copy(PathPen(turnOff, 90).turn(-90, kRadius).straight(54).path, std::back_inserter(way));
        float highest = 0;
        const auto noteHeight = [&](Intent& /*intent*/) { highest = std::max(highest, drive.position().y); };
        EXPECT_TRUE(drive.driver.drive({.path = way, .speed = 20, .guide = 1, .watch = noteHeight}));
        // Zero bumps would also suit a car that stayed below, so the height shows that it went
        // over.
        EXPECT_GT(highest, parking::kRampCrest.y + 0.5f);
        EXPECT_EQ(bumps.count, 0);
    }
}

TEST(CarPark, ConesStandUntilHitAndDoNotStopACar) {
    Drive drive({.car = Car::Accent, .scene = scenes::kParking, .framesPerSecond = 30});
    const Object& cone = *drive.play.game.scene().find("Cone");
    const Vec3 stood = cone.position();
    drive.driver.getReady();
    EXPECT_LT(distance(cone.position(), stood), 0.02f);

    constexpr float kRadius = 7;
    const Vec3 start = parking::kStart.position;
    // The quarter turn of radius 7 ends at the cone's own z: with the cone 20 ahead of the start,
    // 13 straight plus 7 of turn. The last 30 then run along the line through the cone.
    const Path way = PathPen(start, 0).straight(stood.z - start.z - kRadius).turn(-90, kRadius).straight(30).path;
    EXPECT_TRUE(drive.driver.drive({.path = way, .speed = 20}));
    EXPECT_GT(distance(cone.position(), stood), 0.5f);
}

TEST(CarPark, WithTheMotorbikeChosenThereIsStillAWayHome) {
    Drive drive({.car = Car::Motorbike, .scene = scenes::kParking});
    drive.play.wait(2);
    drive.play.press(Key::Escape);
    drive.play.wait(0.5f);
    drive.play.tap("HOMEButton");
    EXPECT_TRUE(drive.play.waitUntil([&] { return drive.play.game.scene().name() == scenes::kShowroom; }, 10));
}

}  // namespace
}  // namespace kb
