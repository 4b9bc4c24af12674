/*
 * Runs traffic lights, walk signals and lane walls on the game's clock and samples them at chosen
 * moments. The fixture builds each signal from bare objects, joined by the same fields that a
 * scene would fill. Samples lie a little off the changes, so a frame more or less does not matter.
 */
#include "judging/signals/traffic_lights.h"
#include "judging/signals/walk_signals.h"
#include "support/game_test.h"
#include "world/traffic/stop_blockers.h"

namespace kb {
namespace {

class Signals : public GameTest {
protected:
    template <class Light, class... Lamps>
    Light& addLight(Lamps... lamps) {
        // The arguments are pointers to members; the fold gives each named field a child object of
        // its own.
        auto& light = scene().add("Light").add<Light>();
        ((light.*lamps = light.object().addChild("Lamp")), ...);
        return light;
    }

    template <class Light>
    Light& addSimultaneous() {
        return addLight<Light>(&Light::Dongsi_Left_G, &Light::Ilban_Y, &Light::Ilban_R);
    }

    WalkSignal& addWalk(const WalkSignal::Kind& kind) {
        Object& post = scene().add("Walk");
        auto& signal = post.add<WalkSignal>(kind);
        signal.HidenSignUp = post.addChild("Up");
        signal.HidenSignDown = post.addChild("Down");
        signal.BlueBoy = post.addChild("Figure");
        // One animator serves both fields, so a flag set through either can be read from the
        // other.
        signal.BoyMoveAnim = signal.BoyWalkAnim = signal.BlueBoy->add<Animator>();
        return signal;
    }

    // Returns the wall, not the blocker: the wall is what gets switched, active while its lane
    // must stop.
    Object& addWall(TrafficLight& light, int lane) {
        auto& blocker = scene().add("Blocker").add<AiCarStopCollUp>();
        blocker.imtS = light;
        blocker.CollName = lane;
        return *(blocker.CollinderN = scene().add("Wall"));
    }

    // Takes a moment on the game's clock, not a duration, so an overshoot in one call is made up
    // in the next instead of adding up. The difference is taken in double, since a float near
    // 14,400 s has steps of about a millisecond. Moments must be given in rising order.
    void runUntil(double time) { run(static_cast<float>(time - game.clock().time())); }
};

TEST_F(Signals, ACrossingGivesEachStreamItsTurnWithItsOwnPedestriansAndOpensOnlyItsWalls) {
    using General = SignLightAniILBAN;
    auto& general = addLight<General>(&General::Ilban_G, &General::Ilban_R_Y, &General::Ilban_R_Left, &General::Ilban_Y,
                                      &General::Ilban_R);
    auto& first = addSimultaneous<SignLightAniDONGSI1>();
    auto& second = addSimultaneous<SignLightAniDONGSI2>();
    // The lamps, walls and walks below share one index, the stream, in the order in which the
    // streams get their turn.
    const std::vector<Ref<Object>> goLamps{general.Ilban_G, general.Ilban_R_Left, first.Dongsi_Left_G,
                                           second.Dongsi_Left_G};
    const std::vector<Ref<Object>> walls{
        addWall(general, TrafficLane::GeneralStraight), addWall(general, TrafficLane::GeneralLeft),
        addWall(first, TrafficLane::SimultaneousLeft), addWall(second, TrafficLane::SimultaneousStraight)};
    // The general left turn has no pedestrians of its own, hence the null that the loop steps
    // over.
    const std::vector<Ref<WalkSignal>> walks{addWalk(walk_signals::SignWalk), nullptr,
                                             addWalk(walk_signals::SignWalk_4_1), addWalk(walk_signals::SignWalk_4_2)};

    // Each stream has 20 s and then 4 s to clear. A hundred and fifty cycles are four hours, long enough to show any
    // drift between lights whose phases differ in length.
    for (int turn = 0; turn < 150 * 4; ++turn) {
        // Just after the start, just before the end of the 20 s, and in the clearing time, when
        // every stream must be stopped.
        for (const auto& [second, going] : {std::pair{2, true}, {19, true}, {22, false}}) {
            // Turn 5, for example, is sampled at 122, 139 and 142 s, and belongs to stream 5 % 4 =
            // 1.
            runUntil(turn * 24 + second);
            for (int stream = 0; stream < 4; ++stream) {
                const bool hasTheRoad = going && stream == turn % 4;
                // Fatal, so that one drift does not repeat itself through thousands of further
                // checks.
                ASSERT_EQ(goLamps[stream]->activeSelf(), hasTheRoad) << game.clock().time();
                ASSERT_EQ(walls[stream]->activeSelf(), !hasTheRoad) << game.clock().time();
                ASSERT_TRUE(!walks[stream] || walks[stream]->HidenSignUp->activeSelf() == hasTheRoad)
                    << game.clock().time();
            }
        }
    }
}

TEST_F(Signals, ThePedestrianCrossesDisappearsAndWaitsAtTheKerbForTheLastTenSeconds) {
    const WalkSignal& signal = addWalk(walk_signals::SignWalk_3Way_L_2);
    struct Moment {
        double time;
        bool shown;
        bool walking;
    };
    // The samples bracket each change: the figure sets off between 3 and 5 s, is gone by 25,
    // stands waiting from between 57 and 59, and is walking again by 69.
    for (const auto& [time, shown, walking] : {Moment{3, false, false},
                                               {5, true, true},
                                               {25, false, false},
                                               {57, false, false},
                                               {59, true, false},
                                               {69, true, true}}) {
        runUntil(time);
        EXPECT_EQ(signal.BlueBoy->activeSelf(), shown) << time;
        EXPECT_EQ(signal.BoyWalkAnim->getBool("WALK"), walking) << time;
    }
}

TEST_F(Signals, TheCoursesSignalsShiftOnlyTheirOwnTexture) {
    const MaterialPtr shared = materials::unlit();
    // Both renderers start with the same material, so a signal that shifted it in place would move
    // the other's texture too. No mesh is needed, as only the offsets are read.
    auto& light = scene().add("Light").add<MeshRenderer>(nullptr, shared);
    auto& walk = scene().add("Walk").add<MeshRenderer>(nullptr, shared);
    light.object().add<SignLightAniDONGSI_Ginung>();
    walk.object().add<WalkSignal>(walk_signals::SignWalk_Ginung);
    runUntil(24);
    EXPECT_EQ(light.materials[0]->textureOffset, Vec2(0, SimultaneousPhase::kYellow));
    EXPECT_EQ(walk.materials[0]->textureOffset, Vec2(WalkPhase::kWait, 0));
    // Still unmoved, so each signal has shifted a copy.
    EXPECT_EQ(shared->textureOffset, Vec2(0));
}

}  // namespace
}  // namespace kb
