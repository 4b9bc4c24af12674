/*
 * Picks a swatch in the driving panel for three cars and compares the live paint with the stored
 * choice. The first is repainted and stored, the second only stored, the third neither.
 */
#include "menu/drive_paint.h"

#include "common/car_index.h"
#include "common/paint.h"
#include "common/settings.h"
#include "content/vehicles/vehicle_model.h"
#include "support/game_test.h"

namespace kb {
namespace {

using DrivePaint = GameTest;

TEST_F(DrivePaint, RepaintsTheVehicleBeingDrivenButOnlyStoresTheSportsCoupesColour) {
    for (const int car : {Car::Lykan, Car::Ferrari, Car::K9}) {
        SCOPED_TRACE(car);
        game.store().set(keys::kCar, car);
        Object& vehicle = scene().add("Car", {40, 0, 0});
        const VehicleModel model = addVehicle(vehicle, car);
        auto& panel = vehicle.add<DemoManagerJuhang>();
        panel.body = panel.MainCar = model.body;
        panel.ColorSound = vehicle.add<AudioSource>();

        panel.changeColor(5);
        const bool repainted = car == Car::Lykan;
        EXPECT_EQ(model.paint->mainColor, repainted ? kPalette[5] : model.plan->paint);
        // The wave of new paint starts at the car, which stands at x = 40; zero means that none
        // was started.
        EXPECT_EQ(model.paint->waveStart.x, repainted ? 40 : 0);
        EXPECT_EQ(storedSwatch(game.store(), car), car == Car::K9 ? 0 : 5);
    }
}

}  // namespace
}  // namespace kb
