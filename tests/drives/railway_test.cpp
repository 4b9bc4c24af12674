// The level crossing, the monorail, the car wash and the lift, met by driving.

#include "content/world/railway.h"
#include "content/world/services.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "presentation/vehicle_damage.h"
#include "support/drive_test.h"
#include "support/listening.h"
#include "world/garage/car_wash.h"
#include "world/garage/garage_lift.h"
#include "world/rides/trains.h"
#include "world/rides/waypoints_traveler.h"

namespace kb {
namespace {

TEST(LevelCrossing, TheCarWaitsAtTheBarriersWhileATrainPassesAndThenDrivesOn) {
    Drive drive({.scene = kRailwayYard, .framesPerSecond = 30});
    const TrainMove& trains = *drive.play.game.scene().root().getBelow<TrainMove>();
    const std::vector<Animator*> gates = drive.play.game.scene().root().getAllBelow<Animator>();
    // True only when both gates are in that state with the animation run to its end. While an arm
    // is moving, neither the "up" nor the "down" question is answered yes.
    const auto arms = [&](std::string_view state) {
        int down = 0;
        for (const Animator* gate : gates) {
            if (gate->object().name == "Gate") down += gate->state() == state && gate->progress() >= 1;
        }
        return down == 2;
    };
    // `rear` is the offset in x from the train's origin to its other end, negative for the train
    // that extends the other way. The last test catches a train whose ends are both clear of the
    // road but on opposite sides of it: at x = -30 with 61.2 the ends are at -30 and 31.2.
    const auto onCrossing = [&](const Ref<Object>& train, float rear) {
        const float x = train->position().x;
        return std::abs(x) < 8 || std::abs(x + rear) < 8 || (x < 0) != (x + rear < 0);
    };

    drive.driver.getReady();
    const Path path = drive.driver.ahead().straight(150).path;
    const float stopLine = railway::kLine + railway::kFenceApart / 2 + 3;  // short of the barrier
    // The car drives towards falling z, so the distance along the path is the start's z less the
    // line's. Taking off the nose as well puts the nose, not the car's origin, on the line.
    const float stopAt = path.front().z - stopLine - drive.driver.noseAhead();
    bool closed = false, trainSeen = false, trainPassedOpen = false, waitedThroughIt = true;
    const LegReport report =
        drive.driver.drive({.path = path, .speed = 25, .timeLimit = 200, .watch = [&](Intent& intent) {
                                if (onCrossing(trains.Train, 61.2f) || onCrossing(trains.Train2, -61.2f)) {
                                    trainSeen = true;
                                    // These flags latch: a single frame with a train on the
                                    // crossing and an arm not fully down is enough to fail the
                                    // test.
                                    trainPassedOpen |= !arms("RailGateDown");
                                    waitedThroughIt &= drive.position().z > stopLine - 1;
                                }
                                // Wait for a train, and then for the barriers to be up again.
                                closed |= trains.turn == 1;
                                // Until a train has been signalled the car waits even at open
                                // barriers, so it cannot slip across before there is anything to
                                // test. Afterwards it waits until the turn is over and both arms
                                // have finished rising. Then stopAt is left alone and the car
                                // drives on.
                                if (!closed || trains.turn == 1 || !arms("RailGateUp")) {
                                    intent.stopAt = stopAt;
                                }
                            }});
    EXPECT_TRUE(report) << "the car never crossed";
    EXPECT_TRUE(trainSeen);
    EXPECT_FALSE(trainPassedOpen) << "a train crossed with a barrier up";
    EXPECT_TRUE(waitedThroughIt) << "the car did not wait while the train crossed";
    EXPECT_LT(drive.position().z, railway::kLine - 30);
}

TEST(LevelCrossing, ALoweredArmComesDownOverACarWithoutThrowingItAndThenStopsTheCarUntilItRises) {
    Drive drive({.scene = kRailwayYard, .framesPerSecond = 30});
    Scene& scene = drive.play.game.scene();
    const TrainMove& trains = *scene.root().getBelow<TrainMove>();
    const Object& gate = trains.anim->object();
    const Object& arm = *gate.find("Arm");
    const float armZ = gate.position().z;
    const auto down = [&] { return trains.anim->state() == "RailGateDown" && trains.anim->progress() >= 1; };
    drive.driver.getReady();

    // Stopped astride the arm's line before the crossing closes: it comes down through the car, which stays put.
    const Path path = drive.driver.ahead().straight(60).path;
    // Puts the nose 2 m past the arm's line, so that the arm comes down across the car.
    const float astride = path.front().z - (armZ - 2) - drive.driver.noseAhead();
    (void)drive.driver.drive({.path = path, .timeLimit = 60, .watch = [&](Intent& intent) {
                                  intent.stopAt = astride;
                                  // The path runs on well past this spot, so the leg has to be
                                  // ended by hand. Zero speed alone would also be true before the
                                  // car has set off, hence the second condition that it is within
                                  // a metre of the mark.
                                  intent.finished = drive.car.currentSpeed == 0 && intent.along > astride - 1;
                              }});
    drive.driver.stop();
    const Vec3 parked = drive.position();
    ASSERT_TRUE(drive.hands.waitUntil(down, 90)) << "the barriers never came down";
    drive.hands.wait(1);
    EXPECT_LT(distance(drive.position(), parked), 0.2f) << "the arm moved the car";
    EXPECT_GT(drive.car.object().up().y, 0.99f) << "the arm tipped the car";

    // Backed out, and driven at it again: it stands solid and stops the car, and stays on its pivot.
    ASSERT_TRUE(drive.driver.drive({.path = drive.driver.behind().straight(10).path, .backwards = true}));
    // Taken in the gate's own space while the arm is down, to compare with after the collision.
    const Pose armPose{arm.localPosition(), arm.localRotation()};
    float highest = 0;
    const LegReport blocked = drive.driver.drive(
        {.path = drive.driver.ahead().straight(25).path, .speed = 15, .timeLimit = 12, .watch = [&](Intent&) {
             highest = std::max(highest, drive.position().y);
         }});
    // Failure is the expected outcome. The nose was 2 m past the arm and the car backed 10 m, so a
    // path of 25 m can be finished only by going through.
    EXPECT_FALSE(blocked) << "the car drove through the lowered arm";
    // The nose may reach at most 0.3 m past the arm's line.
    EXPECT_GT(drive.position().z - drive.driver.noseAhead(), armZ - 0.3f);
    EXPECT_LT(highest, parked.y + 0.3f) << "the car was thrown";
    EXPECT_LT(distance(arm.localPosition(), armPose.position), 1e-4f);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // 0.9999 allows a turn of about 1.6 degrees.
    EXPECT_GT(std::abs(dot(arm.localRotation(), armPose.rotation)), 0.9999f) << "the arm was knocked";
    // A traffic car's sensor finds it too, as it finds the car ahead, and would queue behind it.
    const std::optional<RayHit> sensed =
        scene.system<PhysicsWorld>().raycast({-2 * kLaneWidth + 0.5f, 0.8f, armZ + 12}, -kForward, 20);
    ASSERT_TRUE(sensed);
    // The ray starts 12 m before the arm and reaches 8 m beyond it, so the point of the hit is
    // checked to be sure that it met the arm and not something else on the way.
    EXPECT_NEAR(sensed->point.z, armZ, 0.3f);

    // Once it has risen the way is open.
    ASSERT_TRUE(drive.hands.waitUntil([&] { return trains.turn == 0 && trains.anim->progress() >= 1; }, 90));
    ASSERT_TRUE(drive.driver.drive({.path = drive.driver.ahead().straight(40).path, .speed = 15, .timeLimit = 30}));
    EXPECT_LT(drive.position().z, railway::kLine - 10);
}

TEST(LevelCrossing, ItsBellRingsAtTheWaitingCarWhileTheBarriersAreDown) {
    Drive drive({.scene = kRailwayYard, .framesPerSecond = 30, .sound = SoundOutput::Buffer});
    const TrainMove& trains = *drive.play.game.scene().root().getBelow<TrainMove>();
    drive.driver.getReady();
    ASSERT_TRUE(drive.hands.waitUntil([&] { return trains.turn == 1; }, 60));
    // Drops the sound from before the crossing closed, so that the two seconds recorded next are
    // all from a closed crossing.
    drive.play.game.audio().takeRecording();
    drive.hands.wait(2);
    const auto bell = [](Wave wave) { return wave.bandPass(1180, 6).loudness(); };
    const Wave closed = drive.play.game.audio().takeRecording().left();
    EXPECT_GT(bell(closed), -45);
    // Searching from 900 to 2000 only keeps a stronger low note, such as the engine's, from being
    // taken for the bell.
    EXPECT_NEAR(strongestFrequency(closed, 900, 2000), 1180, 15);
    ASSERT_TRUE(drive.hands.waitUntil([&] { return trains.turn == 0; }, 60));
    drive.play.game.audio().takeRecording();
    drive.hands.wait(1);
    // Judged against the ringing bell and not against silence, since other sounds can leave
    // something in the same band.
    EXPECT_LT(bell(drive.play.game.audio().takeRecording().left()), bell(closed) - 12) << "the bell rings on";
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

using namespace services;

/// From the road into the services, the car on its way south into the yard.
struct Services : Drive {
    Services()
        : Drive({.scene = kServicesYard, .framesPerSecond = 30, .prepare = [](Store& store) {
                     store.set(keys::kDamage, 1);
                 }}) {}

    /// Steers across by `right` metres (to the left if negative) without changing heading.
    static PathPen& shift(PathPen& pen, float right, float radius = 15) {
        // Two opposite arcs of 45 degrees with a slanting straight between them. The arcs alone
        // move the car across by 2 * 15 * (1 - 0.707) = 8.8 m at the default radius, and the
        // straight makes up the rest: for 20 m across it is 11.2 / 0.707 = 15.9 m long. `right`
        // must be at least what the arcs cover, 3.5 m at a radius of 6, or the straight's length
        // turns negative. The pen returned is the caller's own, so further calls extend the same
        // path.
        const float turn = right > 0 ? 45 : -45;
        const float arcs = 2 * radius * (1 - std::cos(radians(45.0f)));
        pen.turn(turn, radius).straight((std::abs(right) - arcs) / std::sin(radians(45.0f))).turn(-turn, radius);
        return pen;
    }
    [[nodiscard]] LegReport go(const PathPen& pen, float speed, std::function<void(Intent&)> watch = {}) {
        return driver.drive({.path = pen.path, .speed = speed, .timeLimit = 150, .watch = std::move(watch)});
    }
    /// Along the road, down the yard's east side, round at its foot, and up the ramp to the south end of the platform.
    [[nodiscard]] LegReport upToThePlatform() {
        PathPen pen = driver.ahead();
        // Stops 15 m short of x = 990, the radius of the bend that follows, so the car comes out
        // of it heading south on x = 990.
        pen.straight(990 - 15 - pen.path.front().x);
        pen.turn(90, 15).straight(pen.path.back().z - (kRampSouth - 10));
        // The half circle's radius is half the gap to the platform, which brings the car out
        // heading north exactly on kPlatformX. The straight then runs from 10 m south of the ramp
        // to 10 m onto the platform.
        pen.turn(-180, (kPlatformX - pen.path.back().x) / 2).straight(kPlatformSouth + 10 - (kRampSouth - 10));
        return go(pen, 20);
    }
};

TEST(ServicesDrive, TheCarWashRunsItsBrushesWaterAndSoundWhileTheCarIsInItAndStopsAfter) {
    Services drive;
    Scene& scene = drive.play.game.scene();
    drive.driver.getReady();
    const WashSW& wash = *scene.root().getBelow<WashSW>();
    const Ref<Object> film = drive.car.object().find("CarWindowWater");
    bool spun = false, wet = false, heard = false, jetsOnRoof = false, jetsAtSides = false, filmed = false;
    // Off the road at the wash's door, and through it northwards.
    PathPen pen = drive.driver.ahead();
    // The arc's radius comes off the straight, so the car leaves the bend in line with the wash.
    // kWash is a point on the ground, and its y is the world's z.
    pen.straight(kWash.x - 15 - pen.path.front().x).turn(-90, 15);
    pen.straight(kWash.y + 30 - pen.path.back().z);
    ASSERT_TRUE(drive.go(pen, 8, [&](Intent&) {
        // The flags latch separately because brushes, water, sound and jets need not all be on in
        // the same frame. Only the two brushes have to turn together.
        spun |= wash.cw1->startsw == 1 && wash.cw3->startsw == 1;
        wet |= wash.waters->activeSelf();
        heard |= wash.CarWashSound->isPlaying();
        const Vec3 car = drive.position();
        // The car goes through northwards, so the difference in x is how far the jet is to the
        // side of it.
        jetsOnRoof |= wash.cr1->pt->position().y > 0.9f && std::abs(wash.cr1->pt->position().x - car.x) < 1.2f;
        jetsAtSides |= std::abs(wash.cr2->pt->position().x - car.x) < 1.3f;
        filmed |= film->activeSelf();
    }));
    EXPECT_TRUE(spun);
    EXPECT_TRUE(wet);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(jetsOnRoof) << "the roof jet never came down onto the car";
    EXPECT_TRUE(jetsAtSides) << "the side jet never came in to the car";
    EXPECT_TRUE(filmed) << "no water on the windscreen";
    drive.hands.wait(1.5f);
    EXPECT_EQ(wash.cw1->startsw, 0);
    EXPECT_FALSE(wash.waters->activeSelf());
    EXPECT_FALSE(wash.CarWashSound->isPlaying());
    EXPECT_FALSE(film->activeSelf());
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

using namespace services;

TEST(ServicesDrive, ADentedCarDrivenOntoTheLiftGoesUpIsMendedAndComesDownToDriveOn) {
    Services drive;
    VehicleDamage& damage = *drive.cockpit.imt2;
    drive.driver.getReady();
    // Along the road across the yard and into the side of the monorail's ramp, hard enough to dent the nose.
    PathPen toWall = drive.driver.ahead();
    toWall.straight(500);
    (void)drive.driver.drive(
        {.path = toWall.path, .speed = 45, .stopAtEnd = false, .timeLimit = 90, .watch = [&](Intent& intent) {
             // Ends the leg 25 m short of the platform's line, leaving the car to run on into the
             // wall. The path itself goes beyond the wall, so its end is never what stops the car.
             intent.finished = drive.position().x > kPlatformX - 25;
         }});
    ASSERT_TRUE(drive.hands.waitUntil([&] { return drive.car.currentSpeed < 3; }, 6)) << "the car never met the wall";
    drive.hands.press(Pedal::Brake);
    drive.hands.wait(1);
    // Without a dent at this point the check for mending later would pass without proving
    // anything.
    ASSERT_GT(damage.meshDamage(), 0);
    ASSERT_TRUE(drive.driver.drive({.path = drive.driver.behind().straight(12).path, .backwards = true}));
    drive.driver.select(Lever::Drive);

    // Round, back along the yard and in at the garage's door, to stop on the middle of the platform.
    const Lift_UpDown& lift = *drive.play.game.scene().root().getBelow<Lift_UpDown>();
    const Object& platform = *lift.object().parent();
    constexpr float kRadius = 10;
    PathPen toLift = drive.driver.ahead();
    // Two left turns with 6 m between them bring the car round to face west, 26 m further north.
    toLift.turn(-90, kRadius).straight(6).turn(-90, kRadius);
    // Leaves one radius before the lift's x, so the right turn ends facing north in line with the
    // platform.
    toLift.straight(toLift.path.back().x - kRadius - kLift.x).turn(90, kRadius);
    toLift.straight(kLift.y - toLift.path.back().z);
    ASSERT_TRUE(drive.go(toLift, 15));
    drive.hands.press(Pedal::Brake);
    float highest = 0;
    bool mendedUp = false;
    ASSERT_TRUE(drive.hands.waitUntil(
        [&] {
            highest = std::max(highest, platform.position().y);
            // Both must hold at the same moment, so a car mended while still on the ground does
            // not count.
            mendedUp |= damage.meshDamage() == 0 && platform.position().y > 1.5f;
            // The heights are sampled on every check before this is asked, so the top of the ride
            // is seen although the wait ends only once the lift has finished.
            return lift.DoorTimeChk == 1 && lift.DoorChk == 0;
        },
        20));
    EXPECT_GT(highest, 1.7f) << "the lift never went up";
    EXPECT_TRUE(mendedUp) << "the car was not mended up on the lift";
    EXPECT_LT(drive.position().y, 1) << "the car did not come down";
    ASSERT_TRUE(drive.go(drive.driver.ahead().straight(25), 10)) << "the car could not drive off the lift";
    EXPECT_EQ(damage.meshDamage(), 0);
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

using namespace services;

TEST(ServicesDrive, TheCarDrivesUpOntoTheMonorailRidesRoundItsLoopAndDrivesOffAtTheStation) {
    Services drive;
    const WaypointsTraveler& monorail = *drive.play.game.scene().root().getBelow<WaypointsTraveler>();
    const Object& train = monorail.object();
    // The train's own height is put into the target, so only its place on the ground counts. It
    // must also be standing still, as it could pass the same spot while moving.
    const auto atStation = [&] {
        return distance(train.position(), Vec3(kTrackX, train.position().y, kStation)) < 0.5f &&
               monorail.MoveSpeed == 0;
    };
    drive.driver.getReady();
    ASSERT_TRUE(drive.upToThePlatform());
    ASSERT_NEAR(drive.position().y, kDeckHeight + 0.5f, 0.5f) << "not up on the platform";

    // Wait for the monorail at the station, and drive across onto its deck.
    ASSERT_TRUE(drive.hands.waitUntil(atStation, 120));
    PathPen aboard = drive.driver.ahead();
    // The straight ends 1 m before the deck's near end, so the slant across begins there and the
    // car is alongside the deck when it crosses the gap.
    Services::shift(aboard.straight(kStation - kDeckLength / 2 - 1 - drive.position().z), kTrackX - kPlatformX, 6)
        .straight(4);
    ASSERT_TRUE(drive.go(aboard, 8));
    drive.hands.press(Pedal::Brake);
    // The car is carried by being placed under the train in the scene's tree, which is also why
    // its path is checked after it drives off.
    ASSERT_TRUE(drive.car.object().isWithin(train)) << "the car is not carried";

    float farthest = 0;
    // The departure has to be awaited first. The train is still at the station here, so the next
    // wait would otherwise end at once with no ride made.
    ASSERT_TRUE(drive.hands.waitUntil([&] { return !atStation(); }, 25)) << "the monorail never set off";
    ASSERT_TRUE(drive.hands.waitUntil(
        [&] {
            farthest = std::max(farthest, drive.position().x);
            return atStation();
        },
        120));
    EXPECT_GT(farthest, 1350) << "the car did not go round the loop";
    EXPECT_NEAR(drive.position().y, kDeckHeight + 0.5f, 0.5f) << "the car fell off";

    // Back across to the platform, along it and down the ramp into the yard.
    PathPen off = drive.driver.ahead();
    // Measured from where the car really stands, since it may not have stopped exactly on the
    // track's line.
    Services::shift(off, kPlatformX - drive.position().x, 6);
    off.straight(kRampNorth + 20 - off.path.back().z);
    ASSERT_TRUE(drive.go(off, 12));
    EXPECT_FALSE(drive.car.object().isWithin(train));
    // Shows that the car is back under its usual parent and no longer under the train.
    EXPECT_EQ(drive.car.object().path(), "CarSet/Car") << "the rig is whole again";
    EXPECT_LT(drive.position().y, 1);
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

using namespace services;

TEST(ServicesDrive, WhileTheMonorailIsAwayTheBarrierAlongThePlatformsEdgeKeepsTheCarOnIt) {
    Services drive;
    const WaypointsTraveler& monorail = *drive.play.game.scene().root().getBelow<WaypointsTraveler>();
    drive.driver.getReady();
    ASSERT_TRUE(drive.upToThePlatform());
    // Moving is not enough, as the deck is still alongside while the train pulls out. It must also
    // be more than 100 m away in x.
    ASSERT_TRUE(drive.hands.waitUntil(
        [&] { return monorail.MoveSpeed > 0 && monorail.object().position().x > kTrackX + 100; }, 120));

    // Across the platform at its edge where the deck stops when the train is in, as if boarding it.
    PathPen off = drive.driver.ahead();
    // The same swerve as for boarding, begun 4 m past where the deck's near end would be, so the
    // car meets the edge along the stretch where the deck is missing.
    Services::shift(off.straight(kStation - kDeckLength / 2 + 4 - drive.position().z), kTrackX - kPlatformX, 6)
        .straight(4);
    float lowest = drive.position().y;
    (void)drive.go(off, 12, [&](Intent&) { lowest = std::min(lowest, drive.position().y); });
    // The leg's result is ignored, because a car held by the barrier need not finish its path.
    // What counts is that it never dropped below the deck on the way and ended on the platform's
    // side.
    EXPECT_GT(lowest, kDeckHeight) << "the car fell into the track bed";
    EXPECT_LT(drive.position().x, kPlatformX + 2.5f) << "the car went over the edge";
}

}  // namespace
}  // namespace kb
