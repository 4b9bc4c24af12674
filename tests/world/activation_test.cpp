/*
 * Places the player at chosen distances from a parked car and checks when each kind of manager
 * wakes it or puts it to sleep. Every manager is given the same player and car, and the tests move
 * those two, run frames and read the car's active flag. Distances in the tables are mostly
 * squared.
 */
#include "world/traffic/activation.h"
#include "support/game_test.h"

namespace kb {
namespace {

/// A car that sleeps at its start, 10 m east of the player's road, and is woken from a distance.
class Activation : public GameTest {
protected:
    // The manager sits on an object called "Start" at the car's starting place. Tests look it up
    // by that name to remove it.
    template <class Manager>
    Manager& addManager() {
        auto& manager = scene().add("Start", start).add<Manager>();
        manager.MainCar = player;
        manager.AICarObject = car;
        return manager;
    }
    /// The player this far from the car, in metres.
    void playerAt(float metres) { player.setPosition(car.position() - kForward * metres); }

    // The car's initialiser below uses this, so it has to stay declared above it.
    const Vec3 start{10, 0, 0};
    Object& player = scene().add("Player");
    Object& car = scene().add("Car", start).setActive(false);
};

TEST_F(Activation, ACarWakesOnlyInItsBandAndSleepsWhereItStarted) {
    struct Case {
        float squareMetres;
        bool awake;
        bool expected;
    };
    // The band runs from 100 m to about 141 m. At exactly 100 m a sleeping car stays asleep, but
    // one already awake stays awake; just past the far edge it is put to sleep.
    for (const auto& [squareMetres, awake, expected] : {Case{10000, false, false},
                                                        {15000, false, true},
                                                        {20000, false, true},
                                                        {10000, true, true},
                                                        {20001, true, false}}) {
        SCOPED_TRACE(squareMetres);
        // Five metres off its start, so that being put back can be seen. The player is placed
        // afterwards, since the distance is taken from where the car is now.
        car.setActive(awake).setPosition(start + kForward * 5.0f);
        playerAt(std::sqrt(squareMetres));
        addManager<AICARM>();
        frames();
        EXPECT_EQ(car.activeSelf(), expected);
        // Put to sleep, it is back where it started.
        if (awake && !expected) {
            EXPECT_TRUE(near(car.position(), start));
        }
        // Removed before the next case adds its own, or two managers would govern one car.
        scene().find("Start")->destroy();
        frames();
    }
}

TEST_F(Activation, AFarCarIsLookedAtLessOften) {
    for (const auto& [squareMetres, pause] :
         {std::pair{25000.0f, 0.21f}, {350000, 0.22f}, {1990000, 3.55f}, {2000100, 4.56f}}) {
        // The first look finds the player outside the band, 158 m off in the first case, and that
        // distance sets the pause. The player then moves to 120 m, so the time until the car wakes
        // is the rest of the pause.
        SCOPED_TRACE(squareMetres);
        car.setActive(false).setPosition(start);
        playerAt(std::sqrt(squareMetres));
        addManager<AICARM>();
        frames();
        playerAt(120);  // in the band: it wakes at the next look
        const double looked = game.clock().time();
        while (!car.activeSelf() && game.clock().time() < looked + 6) frames();
        // The waking is only seen at the end of a frame, hence a tolerance of one frame.
        EXPECT_NEAR(game.clock().time() - looked, pause, kFrameTime + 1e-3);
        scene().find("Start")->destroy();
        frames();
    }
}

TEST_F(Activation, ARingRoadCarDrivesWithinSightOfTheRing) {
    addManager<AICARM_RingWay>();
    playerAt(500);
    frames();
    EXPECT_TRUE(car.activeSelf());
    // Moved before the player is placed, and away from the start so that its return shows.
    car.setPosition(start + kForward * 30.0f);
    playerAt(900);
    run(1);
    EXPECT_FALSE(car.activeSelf());
    EXPECT_TRUE(near(car.position(), start));
}

TEST_F(Activation, AStoppedTruckIsShownWithin110Metres) {
    auto& truck = scene().add("Manager", start).add<StopTruckOnOff>();
    truck.MainCar = player;
    truck.AICarBody = car;
    // The last case checks that a hidden truck comes back.
    for (const auto& [metres, shown] : {std::pair{109.0f, true}, {111.0f, false}, {105.0f, true}}) {
        playerAt(metres);
        run(0.3f);
        EXPECT_EQ(car.activeSelf(), shown) << metres;
    }
}

}  // namespace
}  // namespace kb
