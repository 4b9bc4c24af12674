// The motorbike ridden by its on-screen controls alone, as a player rides it.

#include "car/bike_animation.h"
#include "common/layers.h"
#include "common/paint.h"
#include "common/start_position.h"
#include "common/tags.h"
#include "content/city/city_plan.h"
#include "content/race_track/track_layout.h"
#include "content/world/river_layout.h"
#include "drives/region_drive.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/key_finger.h"
#include "harness/bike_rider.h"
#include "presentation/police_lights.h"
#include "support/drive_test.h"
#include "world/rides/rides.h"
#include "world/traffic/ai_car.h"
#include "world/traffic/traffic_tags.h"

namespace kb {
namespace {

/// A game on the test field with the motorbike chosen, and a rider on it.
struct BikeRide {
    // The order of these members matters. `rider` is built from `play` once `loaded` has brought
    // up the scene, and `bike` is then taken from `rider`. After a change of scene `bike` refers
    // to an object of the scene that is gone, so tests that reload look the bike up anew.
    Playtest play;
    BikeRider rider;
    BikeControl& bike = rider.bike();

    explicit BikeRide(int framesPerSecond = 60, std::string_view scene = kTestField, int mode = PlayMode::Parking,
                      int startPosition = 0)
        : play({}, framesPerSecond), rider(loaded(play, scene, mode, startPosition)) {}
    // Each test that builds a ride thus also checks, as the ride ends, that the game recorded no
    // misses. It is an expectation because GoogleTest's fatal assertions cannot be used in a
    // destructor.
    ~BikeRide() { EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty()); }

    Vec3 position() const { return bike.object().position(); }
    /// Degrees that the frame leans from upright.
    float frameRoll() const { return std::abs(deltaAngle(0, eulerAngles(bike.object().rotation()).z)); }

private:
    // Called while `rider` is being initialised, so that the scene exists before the rider looks
    // for its bike. The choices go into the store before the load, for the scene to start with
    // them, and one frame runs before the playtest is handed on.
    static Playtest& loaded(Playtest& play, std::string_view scene, int mode, int startPosition) {
        Store& store = play.game.store();
        store.set(keys::kStartPosition, startPosition);
        store.set(keys::kLanguageName, std::string("English"));
        store.set(keys::kCar, static_cast<int>(Car::Motorbike));
        store.set(keys::kPlayMode, mode);
        play.load(scene);
        play.frame();
        return play;
    }
};

// The parameter is the frame rate. The plain tests further down that are also named Bike do not
// use this fixture; they choose their own rate.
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
            // Taken during the wait, so that the highest gear counts even if the gearbox has
            // changed down again by the time of the check.
            highest = std::max(highest, ride.bike.currentGear);
            return ride.bike.speed > 120;
        },
        30));
    EXPECT_GE(highest, 4);
    EXPECT_GT(dot(ride.position() - start, kForward), 100);
    rider.stop();
    // The extra second gives a bike that cannot stand by itself time to tip over before its roll
    // is measured.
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
    // One wave is 40 m long, so its crests lie at 10, 30, 50 m and so on, to alternating sides: x
    // is +2.5 at 10 m and -2.5 at 30 m. After 200 m, five whole waves, it is back on the middle
    // line.
    for (float z = 2; z <= 200; z += 2) weave.push_back(from + Vec3(2.5f * std::sin(z / 40 * 2 * kPi), 0, z));
    weave.push_back(weave.back() + Vec3(0, 0, 40));
    // Past each cone, on the middle line at a crest of the weave, on its own side and half a metre clear at least.
    float leftLean = 0, rightLean = 0;
    int cone = 0, passed = 0;
    ride.play.afterFrame = [&] {
        // The two sides are kept apart by the sign of `MotorRotation`, so a bike that leans one
        // way only fails one of the checks below.
        leftLean = std::max(leftLean, ride.bike.MotorRotation);
        rightLean = std::max(rightLean, -ride.bike.MotorRotation);
        const Vec3 at = ride.position() - from;
        // Cone n stands at 10 + 20n metres, from 10 m for cone 0 to 190 m for cone 9. The first
        // frame at or past a cone judges it, and the count then moves on, so no cone is judged
        // twice.
        if (cone == 10 || at.z < 10 + 20.0f * static_cast<float>(cone)) return;
        // The factor turns the side wanted into the positive one: at cone 1, x = -2.5 times -1
        // gives 2.5, which passes, while +2.5 would give -2.5 and fail.
        if (at.x * (cone % 2 == 0 ? 1.0f : -1.0f) > 0.5f) ++passed;
        ++cone;
    };
    const RideReport report = rider.ride({.path = weave, .speed = 50});
    // The hook refers to locals declared after `ride`, which are destroyed before it, so it is
    // taken off as soon as the ride is done.
    ride.play.afterFrame = {};
    ASSERT_TRUE(report);
    EXPECT_EQ(passed, 10);
    EXPECT_GT(leftLean, 8);
    EXPECT_GT(rightLean, 8);
    EXPECT_FALSE(ride.bike.crash);
}

TEST_P(Bike, LapsTheRaceTrackAndSetsABestTime) {
    BikeRide ride(GetParam(), scenes::kRaceTrack, PlayMode::RaceTrack);
    ride.play.game.store().set(keys::kTimeAttack, 1);
    ride.rider.wait(6);  // the count-down
    for (int lap = 0; lap < 2; ++lap) {
        // Each lap's path is laid anew from where the bike is, and is 20 m longer than the track,
        // so the bike passes the place it set off from while still rolling. It does not stop
        // between the laps.
        const Path path = race_track::drive(ride.position(), race_track::layout().length + 20);
        const RideReport report = ride.rider.ride({.path = path, .speed = 90, .stopAtEnd = false, .timeLimit = 300});
        ASSERT_TRUE(report) << "lap " << lap;
        EXPECT_LT(report.mostOffset, 4) << "lap " << lap;
        EXPECT_FALSE(ride.bike.crash);
    }
    const Store& store = ride.play.game.store();
    // The best time is stored as minutes and seconds: 1 and 5 make 65 seconds. The lower limit
    // also rejects a time of zero.
    EXPECT_GT(store.get(keys::kBestLapSeconds) + 60 * store.get(keys::kBestLapMinutes), 30);
}

// This covers the whole suite, including the parameterised test that is defined after it.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Bike, testing::Values(30, 60));

TEST_P(Bike, IntoAWallFastTheRiderIsThrownTumblesLiesAndRidesOnAfterTheRest) {
    BikeRide ride(GetParam(), kDamageYard);
    Scene& scene = ride.play.game.scene();
    const BikeAnimation& rider = *scene.find<BikeAnimation>();
    Object& man = rider.player->getBelow<RigidBody>()->object();  // the hips
    const BikeCamera& camera = *scene.find<BikeCamera>();
    // Flat out, so that at 30 frames a second the bike covers more than the ray's own metre in a frame.
    ride.rider.throttle(1);
    ASSERT_TRUE(ride.rider.waitUntil([&] { return ride.bike.crash; }, 30)) << "thrown off";
    // Read from the physics body in the frame of the throw and converted to the units of
    // `bike.speed`. A value still above 40 shows that the rider came off before the wall had taken
    // the bike's speed away.
    EXPECT_GT(ride.bike.body()->speed() * kBikeSpeedUnits, 40) << "before the wall";
    EXPECT_FALSE(rider.player->isWithin(ride.bike.object()));
    const Vec3 thrownAt = man.position();
    ride.rider.wait(2);
    EXPECT_GT(distance(man.position(), thrownAt), 1) << "it tumbles on";
    // Both vectors have length one, so this is the cosine of the angle between the view and the
    // rider; 0.95 allows about 18 degrees.
    EXPECT_GT(dot(camera.object().forward(), normalized(man.position() - camera.object().position())), 0.95f)
        << "the camera watches the rider";
    // Two seconds have gone by already, so this wait ends 0.3 s before `RestTime` is over. The
    // half second after it ends 0.2 s past that time, so the two checks hold the moment of
    // remounting between them.
    ride.rider.wait(rider.RestTime - 2.3f);
    EXPECT_TRUE(ride.bike.crash) << "still lying";
    ride.rider.wait(0.5f);
    EXPECT_FALSE(ride.bike.crash);
    EXPECT_TRUE(rider.player->isWithin(*ride.bike.bikeSetting.MainBody)) << "back on the seat";
    ride.rider.wait(1);
    EXPECT_LT(ride.frameRoll(), 2);
    ride.rider.throttle(1);
    ride.rider.wait(1);
    EXPECT_GT(ride.bike.speed, 10) << "and rides on";
}

TEST(Bike, NoTriggerThrowsTheRiderOff) {
    BikeRide ride(60, kDamageYard);
    Scene& scene = ride.play.game.scene();
    const Vec3 start = ride.position();
    // A stop wall and a lane trigger of the traffic, and a judge's zone, across the way.
    for (const auto& [z, layer, tag] : {std::tuple{60.0f, Layer::StopWall, tags::kStopWall},
                                        {80.0f, Layer::TrafficZone, tags::kLane31},
                                        {100.0f, Layer::Zone, std::string_view("Judge")}}) {
        Object& trigger = scene.add("Across", start + Vec3(0, 1, z)).setLayer(layer);
        trigger.tag = tag;
        // As a trigger the box reports contact without blocking the way; a solid one would be a
        // wall like any other.
        trigger.add<BoxCollider>(Vec3(8, 2, 0.5f)).setTrigger(true);
    }
    // The path ends 50 m past the last trigger, so a finished ride has gone through all three, and
    // at a speed well above the 45 at which the next test meets a real wall.
    ASSERT_TRUE(ride.rider.ride({.path = {start, start + Vec3(0, 0, 150)}, .speed = 85, .stopAtEnd = false}));
    EXPECT_FALSE(ride.bike.crash);
}

TEST(Bike, IntoAWallSlowlyTheRiderStaysOn) {
    BikeRide ride(60, kDamageYard);
    const Vec3 start = ride.position();
    (void)ride.rider.ride(
        {.path = {start, start + Vec3(0, 0, kDamageWall + 10)}, .speed = 45, .stopAtEnd = false, .timeLimit = 25});
    // The path's end lies 10 m behind the wall, where the bike cannot get, so the ride's report is
    // dropped and only the state it leaves is checked.
    EXPECT_LT(ride.bike.speed, 5) << "stopped by the wall";
    EXPECT_LT(ride.position().z, start.z + kDamageWall);
    EXPECT_FALSE(ride.bike.crash);
}

TEST(Bike, RaisesDustRollingOnGrassButNotOnTheTrack) {
    BikeRide ride(30, scenes::kRaceTrack, PlayMode::RaceTrack);
    // The particle reference may be empty, and that counts as no dust, so it is tested before its
    // particle system is asked for.
    const auto dusty = [&] {
        const Ref<Object> particle = ride.bike.Particle[1];
        return particle && particle->get<ParticleSystem>()->emitting;
    };
    const Vec3 start = ride.position();
    ASSERT_TRUE(ride.rider.ride({.path = {start, start + Vec3(0, 0, 30)}, .speed = 25, .stopAtEnd = false}));
    EXPECT_FALSE(dusty());
    const Vec3 at = ride.position();
    // A swerve of 20 m to the left over 40 m takes the bike off the track. It does not stop at the
    // end, because the dust is looked for while the wheels still roll.
    ASSERT_TRUE(ride.rider.ride({.path = {at, at + Vec3(-4, 0, 12), at + Vec3(-16, 0, 24), at + Vec3(-20, 0, 40)},
                                 .speed = 25,
                                 .stopAtEnd = false}));
    EXPECT_TRUE(dusty());
}

TEST(Bike, IsRepaintedFromItsPaletteAndKeepsThePaintInTheNextDrive) {
    const auto paint = [](BikeRide& ride) {
        return ride.bike.bikeSetting.MainBody->find("Model/Bike/Body00")->get<MeshRenderer>()->materials[0]->mainColor;
    };
    {
        BikeRide ride;
        // The swatch's number is its index in the palette, and the same number is what the store
        // keeps: Swatch5 gives `kPalette[5]` and a stored 5.
        for (const char* button : {"Paint", "Swatch5"}) ride.play.tap(button);
        EXPECT_EQ(paint(ride), kPalette[5]);
        EXPECT_EQ(ride.play.game.store().get(*keys::paint(Car::Motorbike)), 5);
        // Starting again loads the same scene, whose name would not show the change, so the count
        // of loads is noted before the taps and watched until it grows.
        const int loads = ride.play.game.scenes().loadCount();
        ride.play.tap("CanvasBike/Panel/PauseBTn");
        ride.play.tap("CanvasBike/Panel/AGAINButton");
        ASSERT_TRUE(ride.play.waitUntil([&] { return ride.play.game.scenes().loadCount() > loads; }, 10));
        ride.play.wait(0.5f);
        // `ride.bike` belonged to the scene before the restart, so the `paint` helper, which reads
        // through it, cannot be used here; the bike is found again in the new scene.
        EXPECT_EQ(ride.play.game.scene()
                      .find<BikeControl>()
                      ->bikeSetting.MainBody->find("Model/Bike/Body00")
                      ->get<MeshRenderer>()
                      ->materials[0]
                      ->mainColor,
                  kPalette[5]);
    }
}

TEST(Bike, StartsFreeDrivingWhereverTheCarWould) {
    // Each start position gets a game of its own, so nothing carries over from one to the next.
    for (int start = 0; start < kStartPositionCount; ++start) {
        BikeRide ride(30, scenes::kTestCity, PlayMode::FreeDrive, start);
        ride.rider.frame();
        const Object& carStart = *ride.play.game.scene().find<GearSwich>()->imt->CarFirstPosition[start];
        // Multiplying by (1, 0, 1) drops the height, since the bike and the car's mark need not
        // stand equally high. Only the distance over the ground counts.
        EXPECT_LT(distance(ride.position() * Vec3(1, 0, 1), carStart.position() * Vec3(1, 0, 1)), 0.5f) << start;
        EXPECT_EQ(ride.bike.object().tag, tags::kFreeJuhang) << "tagged as the car would be";
    }
}

TEST(Bike, TheWorldMeasuresDistanceFromTheBikeAndItsTrafficWakesRoundIt) {
    BikeRide ride(30, scenes::kTestCity, PlayMode::FreeDrive);
    Scene& scene = ride.play.game.scene();
    const Object& reference = *scene.find("CarDistance");
    const Object& mark = *scene.find("CarSet/BikePack/Motorbike1/CarDistanceObj_Car");
    // A little throttle gets the bike moving, so that the reference has to follow it and cannot
    // pass by merely standing at the start.
    ride.rider.throttle(0.2f);
    ride.rider.wait(3);
    EXPECT_LT(distance(reference.position(), mark.position()), 1);
    int awake = 0;
    for (const AICAR* car : scene.root().getAllBelow<AICAR>()) {
        // The condition adds 1 for a car that is both active in the scene and within 150 m of the
        // bike's mark. Sleeping cars and distant ones add 0.
        awake += car->object().activeInScene() && distance(car->object().position(), mark.position()) < 150;
    }
    EXPECT_GT(awake, 0);
}

TEST(Bike, TheFerryCarriesItAcrossAndItRidesOffUpTheJetty) {
    using namespace river;
    BikeRide ride(30, kRiverYard, PlayMode::FreeDrive);
    Scene& scene = ride.play.game.scene();
    const BoatMove& ferry = *scene.root().getAllBelow<BoatMove>().front();
    Object& boat = *ferry.Boat;
    // Waiting for the ferry to be at the beginning of its course leaves the whole crossing ahead
    // of the bike.
    ASSERT_TRUE(ride.rider.waitUntil([&] { return boat.position().z < kFerryFrom + 2; }, 120));
    const Vec3 deck = boat.position() + Vec3(0, 0.7f, 0);
    // The bike is set down on the deck instead of being ridden aboard, turned a quarter across the
    // ferry's course. The two seconds after it let it settle and be taken aboard.
    ride.bike.object().setPose({deck, euler(0, 90, 0)});
    ride.rider.wait(2);
    ASSERT_TRUE(ride.bike.object().isWithin(boat)) << "aboard";
    const float boarded = ride.position().z;
    ASSERT_TRUE(ride.rider.waitUntil([&] { return boat.position().z > kNorthJettyTo + 18; }, 90));
    EXPECT_TRUE(ride.bike.object().isWithin(boat));
    // No throttle has been given since the bike was set down, so the distance gained north is the
    // ferry's doing.
    EXPECT_GT(ride.position().z, boarded + 50);

    const Vec3 from = ride.position();
    // Eased sideways rather than turned sharply: 2 m short of the jetty's middle line after 8 m,
    // on that line after 16 m, then straight up to 12 m beyond the river's edge.
    const Path off{
        from, {kNorthJettyX - 2, 0, from.z + 8}, {kNorthJettyX, 0, from.z + 16}, {kNorthJettyX, 0, kNorthEdge + 12}};
    ASSERT_TRUE(ride.rider.ride({.path = off, .speed = 20}));
    EXPECT_FALSE(ride.bike.object().isWithin(boat));
    // Aboard, the bike hangs below the boat in the scene's tree. Back ashore it must have its old
    // place again, because things are looked up by that path, as the distance mark is in an
    // earlier test.
    EXPECT_EQ(ride.bike.object().path(), "CarSet/BikePack/Motorbike1") << "the rig is whole again";
    EXPECT_GT(ride.position().y, -0.5f);
}

TEST(Bike, StartsAtTheCarParksWayOutAndTakesTheRoundaboutsPortalToThePlayground) {
    BikeRide ride(30, scenes::kTestCity, PlayMode::FreeDriveFromParking);
    // With the traffic off, no other car can hold up the bike on the roundabout.
    ride.play.game.scene().find("Traffic")->setActive(false);
    const Carriageway& in = testCityStreets().way("CarPark", "Roundabout");
    const Carriageway& out = testCityStreets().way("Roundabout", "Playground");
    const Vec3 wayOut = ride.play.game.scene().find<GearSwich>()->BikePositionPark->position();
    EXPECT_LT(distance(ride.position() * Vec3(1, 0, 1), wayOut * Vec3(1, 0, 1)), 0.5f) << "at the car park's way out";
    // Starting from the car park holds for one start only: the stored mode has already gone back
    // to plain free driving.
    EXPECT_EQ(ride.play.game.store().get(keys::kPlayMode), PlayMode::FreeDrive) << "so that a retry starts in town";
    // This gives the way through the roundabout from one lane to the other. The bike's own
    // position is then put in front of it and the far end of the road to the playground behind it.
    Path path = in.to.pathBetween(in, 1, out, 1);
    path.insert(path.begin(), ride.position());
    path.push_back(out.at(out.length(), out.laneOffset(1)).position);
    // The portal changes the scene in the middle of the ride, which ends the ride with a `Miss`.
    // That is the outcome wanted here, so a ride that returns normally is the failure. From then
    // on `ride.bike` must not be touched.
    try {
        (void)ride.rider.ride({.path = path, .speed = 30, .timeLimit = 90});
        ADD_FAILURE() << "no portal on the way";
    } catch (const Miss&) {
        // The bike went with the scene that the portal left.
    }
    EXPECT_TRUE(ride.play.waitUntil([&] { return ride.play.game.scene().name() == scenes::kPlayground; }, 10));
    EXPECT_TRUE(ride.play.game.scene().find<BikeControl>()) << "on the bike still";
}

TEST(Bike, PausesGoesOnStartsAgainAndGoesHome) {
    BikeRide ride(30);
    ride.rider.throttle(1);
    ride.rider.wait(2);
    // The throttle is let go before the pause button is tapped.
    ride.rider.throttle({});
    ride.play.tap("CanvasBike/Panel/PauseBTn");
    EXPECT_EQ(ride.play.game.clock().timeScale, 0);
    EXPECT_TRUE(ride.play.canPress("CanvasBike/Panel/CONTINUEButton"));
    EXPECT_FALSE(ride.play.game.scene().find("CanvasBike/Panel/HandleControl")) << "no steering choice on a bike";
    ride.play.tap("CanvasBike/Panel/CONTINUEButton");
    EXPECT_EQ(ride.play.game.clock().timeScale, 1);
    const int loads = ride.play.game.scenes().loadCount();
    ride.play.tap("CanvasBike/Panel/PauseBTn");
    ride.play.tap("CanvasBike/Panel/AGAINButton");
    ASSERT_TRUE(ride.play.waitUntil([&] { return ride.play.game.scenes().loadCount() > loads; }, 10));
    EXPECT_TRUE(ride.play.game.scene().find<BikeControl>()) << "on the bike again";
    ride.play.wait(1);
    ride.play.tap("CanvasBike/Panel/PauseBTn");
    ride.play.tap("CanvasBike/Panel/HOMEButton");
    EXPECT_TRUE(ride.play.waitUntil([&] { return ride.play.game.scene().name() == scenes::kShowroom; }, 10));
}

TEST(Bike, WaitsAtARegionsBoundaryAndRidesIntoTheMountain) {
    BikeRide ride(30, kRegionYard, PlayMode::FreeDrive);
    Scene& scene = ride.play.game.scene();
    const Path& road = regions::mountainRoad();
    const Vec3 at = ride.position();
    // The path goes from the bike to the mountain road and 60 m along it, kept in the lane
    // throughout. It reaches beyond the boundary, so the halt comes on the way and not at the
    // path's end.
    const Path out = joined(inLane({Vec3(at.x, 0, at.z), road.front()}), inLane(paths::slice(road, 0, 60)));
    (void)ride.rider.ride({.path = out, .speed = 40, .stopAtEnd = false, .timeLimit = 120});
    EXPECT_EQ(ride.play.game.clock().timeScale, 0) << "halted at the boundary";
    const Ref<Object> button = scene.find("CanvasBike/Panel/SummerBtn");
    ASSERT_TRUE(button && button->activeInScene()) << "the wait panel on the bike's screen";
    ride.play.tap("CanvasBike/Panel/SummerBtn");
    ride.rider.frame();
    EXPECT_TRUE(scene.find("SummerM(Clone)"));
    EXPECT_EQ(ride.play.game.clock().timeScale, 1);
}

TEST(BikeGears, ManualGoesReverseNeutralFirstWithItsLockoutsAndTheLastGearStays) {
    BikeRide ride;
    BikeControl& bike = ride.bike;
    bike.bikeSetting.automaticGear = false;
    // Gear 0 stands for both reverse and neutral, and `NeutralGear` tells them apart: false is
    // reverse, true is neutral.
    bike.currentGear = 0;
    bike.NeutralGear = false;  // reverse
    // The wait outlasts the one-second lockout between shifts, so that the next call is not
    // ignored.
    ride.rider.wait(1.1f);
    bike.ShiftUp();
    EXPECT_TRUE(bike.NeutralGear);
    bike.ShiftUp();  // within a second of the last
    EXPECT_TRUE(bike.NeutralGear);
    ride.rider.wait(1.1f);
    bike.ShiftUp();
    EXPECT_EQ(std::pair(bike.currentGear, bike.NeutralGear), std::pair(1, false));
    ride.rider.wait(1.1f);
    bike.ShiftDown();
    // 0.15 s is past the tenth that a downshift locks out but far short of a full second, so the
    // second call shows which of the two lockouts applies. Together they go from first down to
    // reverse.
    ride.rider.wait(0.15f);
    bike.ShiftDown();  // a downshift locks out for a tenth only
    EXPECT_EQ(std::pair(bike.currentGear, bike.NeutralGear), std::pair(0, false));

    bike.currentGear = static_cast<int>(bike.bikeSetting.gears.size()) - 1;
    ride.rider.wait(1.1f);
    // Silenced first, so that a sound heard after the call could only come from the shift that the
    // top gear must refuse.
    bike.bikeSounds.switchGear->stop();
    bike.ShiftUp();
    EXPECT_EQ(bike.currentGear, static_cast<int>(bike.bikeSetting.gears.size()) - 1);
    EXPECT_FALSE(bike.bikeSounds.switchGear->isPlaying());
}

TEST(BikeGears, SimpleModeRidesOnTheKeysWithTheManualGearboxOnPageUpAndDown) {
    BikeRide ride;
    BikeControl& bike = ride.bike;
    bike.controlMode = ControlMode::simple;
    // As a scene that rides in this mode would be, with no keys standing in for fingers on the controls.
    for (KeyFinger* finger : ride.play.game.scene().find("CanvasBike")->getAllBelow<KeyFinger>())
        finger->setEnabled(false);
    bike.bikeSetting.automaticGear = false;
    bike.NeutralGear = true;
    bike.currentGear = 0;
    Input& input = ride.play.game.input();
    ride.rider.wait(1.1f);
    input.keyDown(Key::PageUp);
    // The key is held for one frame and then released, so that it counts as a single press and a
    // single shift, from neutral into first.
    ride.rider.frame();
    input.keyUp(Key::PageUp);
    EXPECT_EQ(std::pair(bike.currentGear, bike.NeutralGear), std::pair(1, false));
    input.keyDown(Key::Up);
    ride.rider.wait(3);
    EXPECT_GT(bike.speed, 20);
    EXPECT_EQ(bike.currentGear, 1) << "it changes gear only when told";
    input.keyDown(Key::Right);
    ride.rider.wait(0.5f);
    EXPECT_GT(bike.steer, 0.5f);
    input.keyUp(Key::Right);
    input.keyUp(Key::Up);
    input.keyDown(Key::Space);
    ride.rider.wait(0.2f);
    EXPECT_TRUE(bike.brake);
    input.keyUp(Key::Space);
}

// The manual gearbox stops at neutral on the way down; here one call from first gives gear 0 with
// `NeutralGear` false at once.
TEST(BikeGears, AutomaticDropsFromFirstStraightIntoReverse) {
    BikeRide ride;
    ride.rider.wait(1.1f);
    ride.bike.currentGear = 1;
    ride.bike.ShiftDown();
    EXPECT_EQ(std::pair(ride.bike.currentGear, ride.bike.NeutralGear), std::pair(0, false));
}

TEST(BikeCamera, TheLightBarsButtonSwitchesItsLightsAndSirenAndTheHandBrakeIsHeldByItsKey) {
    BikeRide ride;
    const PoliceLights& bar = *ride.bike.object().getAllBelow<PoliceLights>().front();
    const AudioSource& siren = *bar.policeAudioSource;
    ride.play.wait(0.5f);
    EXPECT_FALSE(bar.activeLight);
    EXPECT_TRUE(siren.mute);
    // The button toggles, and the bar starts dark, so the first tap lights it and the second puts
    // it out. The siren's mute is the opposite of the light both times.
    for (const bool lit : {true, false}) {
        ride.play.tap("CanvasBike/Panel/LightBar");
        ride.play.wait(0.5f);
        EXPECT_EQ(bar.activeLight, lit);
        EXPECT_EQ(siren.mute, !lit);
    }
    Input& keys = ride.play.game.input();
    keys.keyDown(Key::Space);
    // A frame has to run before the bike takes notice of the key, both here and after its release.
    ride.rider.frame();
    EXPECT_TRUE(ride.bike.brake);
    keys.keyUp(Key::Space);
    ride.rider.frame();
    EXPECT_FALSE(ride.bike.brake);
}

TEST(BikeCamera, CyclesItsViewsShowsTheGearHandsOverAndRightsTheBikeOnceInTwoSeconds) {
    BikeRide ride;
    BikeCamera& camera = *ride.play.game.scene().find<BikeCamera>();
    const int views = static_cast<int>(camera.cameraSwitchView.size());
    ASSERT_GE(views, 2);
    // `Switch` has one state more than there are views in the list. With two views the taps give
    // 1, 2 and then 0, and the loop runs just far enough to see it wrap.
    for (int press = 1; press <= views + 1; ++press) {
        ride.rider.frame();
        ride.play.tap("CanvasBike/Panel/View");
        EXPECT_EQ(camera.Switch, press % (views + 1));
    }
    EXPECT_NEAR(camera.object().get<Camera>()->fieldOfView, 60, 0.1f) << "standing still";

    const Text& gear = *camera.BikeUI.GearText;
    // Up to and including a speed of 1 the display says neutral although first gear is in. The
    // display is updated by a direct call, as a frame in between could replace the speed set by
    // hand.
    for (const auto& [speed, shown] : {std::pair(1.0f, "N"), {1.01f, "1"}}) {
        ride.bike.currentGear = 1;
        ride.bike.speed = speed;
        camera.ShowBikeUI();
        EXPECT_EQ(gear.text(), shown) << speed;
    }

    // The rig's switch hands the controls to a bike of its list, or to none.
    BikeSwitch& switcher = *ride.play.game.scene().find<BikeSwitch>();
    switcher.CurrentBikeActive(1);
    EXPECT_FALSE(ride.bike.activeControl);
    // Moved off 0 on purpose, so that the check below shows that the hand-over resets the view.
    camera.Switch = 2;
    switcher.CurrentBikeActive(0);
    EXPECT_TRUE(ride.bike.activeControl);
    EXPECT_EQ(std::pair(camera.Switch, &*camera.target), std::pair(0, &ride.bike.object()));

    // A push up for a hop back onto the wheels, and not again within two seconds.
    const auto pushUp = [&] {
        // Stopping the body first makes the upward speed read a frame later the push's own, not
        // what is left of an earlier hop or fall.
        ride.bike.body()->setVelocity(kZero);
        ride.play.tap("CanvasBike/Panel/RestBike");
        ride.rider.frame();
        return ride.bike.body()->velocity().y;
    };
    EXPECT_GT(pushUp(), 5);
    ride.rider.wait(1);
    EXPECT_LT(pushUp(), 1);
    // This makes 2.5 s since the push that worked but only 1.5 s since the refused one, so it also
    // shows that a refused tap does not start the two seconds again.
    ride.rider.wait(1.5f);
    EXPECT_GT(pushUp(), 5);
}

}  // namespace
}  // namespace kb
