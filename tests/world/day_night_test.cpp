/*
 * Runs the park's day cycle with one sun and one camera, and checks the sun's tilt, its dimming at
 * evening and that the cycle's object goes where the camera is.
 */
#include "world/zones/day_night.h"

#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace kb {
namespace {

class DayNight : public GameTest {
protected:
    DayNightControllerPark& cycle = scene().add("DayNight").add<DayNightControllerPark>();
    Light& sun = scene().add("Sun").add<Light>();
    Camera& camera = scene().add("Camera", Vec3(5, 2, 7)).add<Camera>();
};

TEST_F(DayNight, EveningFallsSeventySecondsAfterElevenAndTheSunDimsWithinASecond) {
    cycle.sunLight = sun;
    // Seven hours in seventy seconds make ten seconds an hour: 69.9 s from eleven reach 17.99,
    // just short of 18.
    run(69.9f);
    EXPECT_LT(cycle.currentTime, 18);
    EXPECT_FLOAT_EQ(sun.intensity, 1);
    EXPECT_NEAR(sun.object().forward().y, std::sin(radians(-cycle.xValueOfSun)), 1e-3f);
    run(0.2f);
    EXPECT_LT(sun.intensity, 1);
    run(0.9f);
    EXPECT_FLOAT_EQ(sun.intensity, 0.1f);
    EXPECT_EQ(cycle.object().position(), camera.object().position());
}

}  // namespace
}  // namespace kb
