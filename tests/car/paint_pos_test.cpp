/*
 * Checks that the marker ahead of the car moves forward in proportion to its speed, for three
 * vehicles.
 */
#include "car/paint_pos.h"
#include "support/drive_test.h"

namespace kb {
namespace {

TEST(PaintPos, LeadsTheNoseFurtherTheFasterTheCarGoes) {
    for (const int car : {Car::Accent, Car::R8, Car::Bugatti}) {
        Drive drive({.car = car, .framesPerSecond = 30});
        const Object& marker = *drive.car.body->find("PaintPos");
        EXPECT_NEAR(marker.localPosition().z, PaintPos::kAtRest, 1e-4f);
        drive.driver.getReady();
        ASSERT_TRUE(drive.speedUpTo(30));
        // A vehicle without a lead of its own counts as 0, so its marker is expected to stay at
        // the resting distance.
        const float lead = PaintPos::lead(car).value_or(0);
        EXPECT_NEAR(marker.localPosition().z, drive.car.rb->speed() * lead + PaintPos::kAtRest, 0.2f) << car;
        EXPECT_EQ(marker.localPosition().x, 0);
    }
}

}  // namespace
}  // namespace kb
