// The motorbike ridden by its on-screen controls alone, as a player rides it.

#include "harness/bike_rider.h"
#include "support/drive_test.h"

namespace kb {
namespace {

/// A game on the test field with the motorbike chosen, and a rider on it.
struct BikeRide {
    Playtest play;
    BikeRider rider;
    BikeControl& bike = rider.bike();

    explicit BikeRide(int framesPerSecond = 60, std::string_view scene = kTestField, int mode = PlayMode::Parking)
        : play({}, framesPerSecond), rider(loaded(play, scene, mode)) {}
    ~BikeRide() { EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty()); }

    Vec3 position() const { return bike.object().position(); }
    /// Degrees that the frame leans from upright.
    float frameRoll() const { return std::abs(deltaAngle(0, eulerAngles(bike.object().rotation()).z)); }

private:
    static Playtest& loaded(Playtest& play, std::string_view scene, int mode) {
        Store& store = play.game.store();
        store.set(keys::kLanguageName, std::string("English"));
        store.set(keys::kCar, static_cast<int>(Car::Motorbike));
        store.set(keys::kPlayMode, mode);
        play.load(scene);
        play.frame();
        return play;
    }
};

class Bike : public testing::TestWithParam<int> {};

TEST_P(Bike, PullsAwayGoesUpThroughTheGearsAndStopsWithoutFalling) {
    BikeRide ride(GetParam());
    BikeRider& rider = ride.rider;
    EXPECT_FALSE(ride.play.game.scene().find("CanvasCar")) << "the car controls are hidden";
    const Vec3 start = ride.position();
    rider.throttle(1);
    int highest = 0;
    ASSERT_TRUE(rider.waitUntil(
        [&] {
            highest = std::max(highest, ride.bike.currentGear);
            return ride.bike.speed > 120;
        },
        30));
    EXPECT_GE(highest, 4);
    EXPECT_GT(dot(ride.position() - start, kForward), 100);
    rider.stop();
    rider.wait(1);
    EXPECT_LT(ride.bike.speed, 1);
    EXPECT_FALSE(ride.bike.crash);
    EXPECT_LT(ride.frameRoll(), 2);
}

TEST_P(Bike, LeansThroughASlalomPassingEachConeOnItsSide) {
    BikeRide ride(GetParam());
    BikeRider& rider = ride.rider;
    // Weaving 2.5 m to either side of a line of cones, one every 20 m.
    Path weave = rider.ahead(30);
    const Vec3 from = weave.back();
    for (float z = 2; z <= 200; z += 2) weave.push_back(from + Vec3(2.5f * std::sin(z / 40 * 2 * kPi), 0, z));
    weave.push_back(weave.back() + Vec3(0, 0, 40));
    // Past each cone, on the middle line at a crest of the weave, on its own side and half a metre clear at least.
    float leftLean = 0, rightLean = 0;
    int cone = 0, passed = 0;
    ride.play.afterFrame = [&] {
        leftLean = std::max(leftLean, ride.bike.MotorRotation);
        rightLean = std::max(rightLean, -ride.bike.MotorRotation);
        const Vec3 at = ride.position() - from;
        if (cone == 10 || at.z < 10 + 20.0f * static_cast<float>(cone)) return;
        if (at.x * (cone % 2 == 0 ? 1.0f : -1.0f) > 0.5f) ++passed;
        ++cone;
    };
    const RideReport report = rider.ride({.path = weave, .speed = 50});
    ride.play.afterFrame = {};
    ASSERT_TRUE(report);
    EXPECT_EQ(passed, 10);
    EXPECT_GT(leftLean, 8);
    EXPECT_GT(rightLean, 8);
    EXPECT_FALSE(ride.bike.crash);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Bike, testing::Values(30, 60));

}  // namespace
}  // namespace kb
