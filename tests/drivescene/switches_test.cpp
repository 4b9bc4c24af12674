/*
 * Taps the cockpit's switches and checks the lamps, sounds and counters behind them, with much
 * attention to timing: blinking, sweeps and moving doors are sampled over frames or caught
 * halfway. Most tests call startUp first, because with the engine off the switches other than the
 * hazard lights do nothing.
 */
#include "cockpit_test.h"

namespace kb {
namespace {

class Switches : public CockpitTest {
protected:
    /// How often the lamps light up in that time.
    int flashes(const LampSet& lamps, float seconds) {
        int count = 0;
        bool lit = lamps.lit[0]->activeSelf();
        for (float time = 0; time < seconds; time += play.frameTime()) {
            play.frame();
            // exchange stores the new state and returns the old one, so this adds 1 only on a
            // change from dark to lit. A lamp already lit at the start is not counted until it
            // lights again.
            count += !std::exchange(lit, lamps.lit[0]->activeSelf()) && lit;
        }
        return count;
    }
};

TEST_F(Switches, NothingButTheHazardLightsGoesOnWithTheEngineOff) {
    getIn();
    for (const char* control : {"LeftSignal", "RightSignal", "LowBeam", "HighBeam", "Wipers", "ParkingBrake"}) {
        tap(control);
        EXPECT_EQ(
            hub->arrowlight1 + hub->arrowlight2 + hub->lightsw + hub->lightupsw + hub->wipersw2 + hub->sidegearswnum, 0)
            << control;
    }
    tap("Hazard");
    // Five flashes in 3.4 seconds make a period of roughly 0.7. The right side is counted in the
    // 3.4 seconds after the left.
    EXPECT_EQ(flashes(hub->leftIndicators, 3.4f), 5);
    EXPECT_EQ(flashes(hub->rightIndicators, 3.4f), 5);
}

TEST_F(Switches, TheSignalsExcludeEachOtherAndGiveWayToTheHazardLights) {
    startUp();
    tap("LeftSignal");
    // Lets the timer run out, so that the 4 found below must come from the second tap.
    play.wait(4.1f);
    EXPECT_LE(hub->mytimerArrow1, 0);
    tap("RightSignal");
    EXPECT_EQ(std::pair(hub->arrowlight1, hub->arrowlight2), std::pair(0, 1));
    EXPECT_EQ(hub->mytimerArrow1, 4);
    play.wait(0.7f);
    EXPECT_EQ(flashes(hub->leftIndicators, 2), 0);
    // No flashes would also be true of a lamp stuck on, so its state is checked as well.
    EXPECT_FALSE(hub->leftIndicators.lit[0]->activeSelf());

    tap("Hazard");
    tap("LeftSignal");
    EXPECT_EQ(hub->arrowlight1 + hub->arrowlight2, 0);
    tap("Hazard");
    EXPECT_FALSE(hub->ArrowSound->isPlaying());
}

TEST_F(Switches, AFlickOffAndOnLeavesOneEvenBlink) {
    startUp();
    tap("LeftSignal");
    play.wait(0.4f);
    // Off and on again within one blink. If the first blinking went on beside the second, the lamp
    // would not be lit for about half of the frames, 195 to 225 of 420.
    tap("LeftSignal");
    tap("LeftSignal");
    play.wait(1);
    int litFrames = 0;
    constexpr int kFrames = 420;
    for (int frame = 0; frame < kFrames; ++frame) {
        play.frame();
        litFrames += hub->leftIndicators.lit[0]->activeSelf();
    }
    EXPECT_NEAR(litFrames, kFrames / 2.0, 15);
}

TEST_F(Switches, LampsThatDoubleAsIndicatorsComeBackAfterwards) {
    for (const int vehicle : {Car::Camaro, Car::Mclaren, Car::Sian}) {
        startUp(vehicle);
        play.wait(3);
        tap("LeftSignal");
        play.wait(1.2f);
        tap("LeftSignal");
        play.wait(1.2f);
        // An empty list would let the loop below pass without checking a lamp.
        ASSERT_FALSE(hub->dayLamps.lit.empty());
        for (const Ref<Object>& lamp : hub->dayLamps.lit) EXPECT_TRUE(lamp->activeSelf()) << vehicle << lamp->name;
    }
}

TEST_F(Switches, EitherBeamReplacesTheOtherAndItsOwnButtonPutsItOut) {
    startUp();
    struct Step {
        const char* control;
        int low, high;
    };
    // The steps build on each other: the second LowBeam comes from the high beam and replaces it,
    // the third finds the low beam on and puts it out.
    for (const Step& step : {Step{"LowBeam", 1, 0}, {"HighBeam", 0, 1}, {"LowBeam", 1, 0}, {"LowBeam", 0, 0}}) {
        tap(step.control);
        EXPECT_EQ(std::pair(hub->lightsw, hub->lightupsw), std::pair(step.low, step.high));
        EXPECT_EQ(hub->headlightR->enabled(), step.low || step.high);
        EXPECT_EQ(hub->headlightR->range, step.high ? 80 : 50);
        EXPECT_EQ(hub->lightupobject.image->sprite == hub->lightupobject.on, step.high == 1);
    }
}

TEST_F(Switches, TheWipersIgnoreTheirButtonUntilTheSweepEnds) {
    startUp();
    tap("Wipers");
    play.wait(0.5f);
    tap("Wipers");
    EXPECT_EQ(hub->wipersw2, 1);
    play.wait(1);
    tap("Wipers");
    EXPECT_EQ(hub->wipersw2, 0);
    // Switching off does not cut the sweep short; the sound runs on and has ended 1.5 seconds
    // later.
    EXPECT_TRUE(hub->WiperSound->isPlaying());
    play.wait(1.5f);
    EXPECT_FALSE(hub->WiperSound->isPlaying());
}

TEST_F(Switches, TheBeltChimesWhileItIsOffWithTheEngineRunning) {
    // The belt is fastened after startUp, so the first tap opens it.
    startUp();
    tap("Belt");
    EXPECT_TRUE(hub->SafeBeltSound->isPlaying());
    tap("Belt");
    EXPECT_FALSE(hub->SafeBeltSound->isPlaying());
}

TEST_F(Switches, TheDoorIgnoresItsButtonWhileItMoves) {
    // The seconds are how long each car's door moves. A tap 0.2 before the end must be ignored,
    // and one 0.3 later must count.
    for (const auto& [vehicle, seconds] : {std::pair(Car::Aven, 2.0f), {Car::Mclaren, 3.0f}}) {
        getIn(vehicle);
        tap("PartButtons/Parts");
        tap("PartButtons/Door");
        play.wait(seconds - 0.2f);
        tap("PartButtons/Door");
        EXPECT_EQ(hub->DoorChk, 1);
        play.wait(0.3f);
        tap("PartButtons/Door");
        EXPECT_EQ(hub->DoorChk, 0);
    }
}

TEST_F(Switches, TheHornSetsAnOverturnedCarBackOnItsWheels) {
    // On its side, on its roof, and pitched right over.
    for (const Vec3 angles : {Vec3(0, 40, 90), Vec3(0, 40, 180), Vec3(180, 0, 0)}) {
        getIn();
        hub->MainCar->setPose({{0, 1.5f, 0}, euler(angles)});
        play.wait(0.2f);
        tap("Horn");
        play.wait(3);
        EXPECT_GT(hub->MainCar->up().y, 0.99f) << angles.x << ' ' << angles.z;
    }
    // The last car now stands upright, and the horn must not lift it.
    const float height = hub->MainCar->position().y;
    tap("Horn");
    EXPECT_NEAR(hub->MainCar->position().y, height, 0.05f);
}

}  // namespace
}  // namespace kb
