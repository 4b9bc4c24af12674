/*
 * Plays a particle system against a game clock that is run, paused and run again, and checks its
 * count, its picture and its effect on the game's generator.
 */
#include "engine/render/particle_system.h"

#include "picture_test.h"

namespace kb {
namespace {

using ParticleSystemTest = PictureTest;

TEST_F(ParticleSystemTest, PlaysAtItsRateHaltsInAPauseAndLeavesTheGamesRandomNumbersAlone) {
    Random untouched = game.random();
    auto& smoke = scene().add("Smoke", {0, 0, 2}).add<ParticleSystem>();
    smoke.material = materials::blended(kGreen);
    smoke.burst = 5;
    smoke.variation = 0;
    smoke.startSize = 1;
    EXPECT_TRUE(shows(kBlack));

    smoke.play();
    run(0.5f);
    // The burst gives 5 and the rate about 10 more in half a second.
    EXPECT_NEAR(smoke.count(), 15, 1);
    EXPECT_TRUE(shows(kGreen));

    smoke.stop();
    game.clock().timeScale = 0;
    run(2);
    EXPECT_NEAR(smoke.count(), 15, 1);
    game.clock().timeScale = 1;
    run(1.1f);
    EXPECT_EQ(smoke.count(), 0);
    // The copy drew nothing, so equal bits mean the particles didn't draw from the game's
    // generator.
    EXPECT_EQ(game.random().bits(), untouched.bits());
}

}  // namespace
}  // namespace kb
