// The handling sliders of the vehicles that can be tuned.

#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "support/drive_test.h"

namespace kb {
namespace {

// Moves the handling sliders and checks what reaches the car, the smoke and the store. The sliders
// belong to the GearSwich hub, whose imt is the car they act on. The first test reloads the field
// to see the values return for the same car and stay away from another, the second compares a car
// that is not stored with the reset of one that is, and the third puts bad values in the store
// before the drive begins.
TEST(Tuning, EachSliderChangesTheCarAndIsKeptForThatCarAlone) {
    Drive drive({.car = Car::G70, .framesPerSecond = 30});
    GearSwich& hub = drive.cockpit;
    drive.play.tap("CanvasCar/Panel/TireBtn");
    ASSERT_TRUE(hub.TireSliderF1->object().activeInScene());
    hub.TireSliderF1->setValue(4.5f);
    hub.TireSliderR1->setValue(250);
    hub.TireSliderWD->setValue(DrivenWheels::Rear);
    hub.TireSliderHi->setValue(0.25f);
    hub.TireSliderSM->setValue(0.8f);
    // No frame runs between the setting and these checks, so the sliders must act at once; only
    // the driven wheels wait for the accelerator.
    for (const WheelCollider* wheel : drive.car.wheels()) {
        EXPECT_EQ(wheel->sidewaysFriction.stiffness, 4.5f);
        EXPECT_EQ(wheel->suspensionDistance, 0.25f);
    }
    EXPECT_EQ(drive.car.speedFactorN, 250);
    EXPECT_EQ(hub.TireSmoke->material->tintColor.a, 0.8f);
    drive.driver.getReady();
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(0.5f);
    EXPECT_EQ(drive.car.TireWD, DrivenWheels::Rear);  // taken up on the accelerator

    // Each load replaces the scene, so the hub from before, and a hub returned by an earlier call,
    // must not be used afterwards.
    const auto reload = [&](int car) -> GearSwich& {
        drive.play.game.store().set(keys::kCar, car);
        drive.play.load(kTestField);
        drive.play.frame();
        return *drive.play.game.scene().find<GearSwich>();
    };
    GearSwich& again = reload(Car::G70);
    EXPECT_EQ(again.TireSliderF1->value(), 4.5f);
    EXPECT_EQ(again.imt->speedFactorN, 250);
    EXPECT_EQ(again.imt->wheels().front()->suspensionDistance, 0.25f);
    EXPECT_EQ(reload(Car::Camaro).imt->speedFactorN, 100);
}

TEST(Tuning, OtherCarsKeepNothingAndTheResetPutsTheHandlingBack) {
    {
        // The inner block ends this game before the Camaro's begins.
        Drive drive({.car = Car::Accent, .framesPerSecond = 30});
        const float steering = drive.car.speedFactorN;
        drive.cockpit.TireSliderR1->setValue(250);
        drive.cockpit.TireSliderHi->setValue(0.25f);
        // On the Accent the steering slider has no effect while the suspension slider still moves
        // the wheels, and nothing lands under the G70's keys.
        EXPECT_EQ(drive.car.speedFactorN, steering);
        EXPECT_EQ(drive.car.wheels().front()->suspensionDistance, 0.25f);
        EXPECT_EQ(drive.play.game.store().get(keys::handling(Car::G70)->suspension), 0);
    }
    Drive drive({.car = Car::Camaro, .framesPerSecond = 30});
    GearSwich& hub = drive.cockpit;
    hub.TireSliderR1->setValue(250);
    hub.TireSliderHi->setValue(0.2f);
    hub.TireSliderSM->setValue(0.6f);
    drive.play.tap("CanvasCar/Panel/TireBtn");
    // OkButton2 is the reset, and it writes the standard values to the store as well as to the
    // car; OkButton further down closes the panel.
    drive.play.tap("CanvasCar/Panel/OkButton2");
    const keys::Handling keys = *keys::handling(Car::Camaro);
    const Store& store = drive.play.game.store();
    EXPECT_EQ(store.get(keys.steering), 100);
    EXPECT_EQ(store.get(keys.suspension), 0.1f);
    EXPECT_EQ(store.get(keys.smoke), 0);
    EXPECT_EQ(drive.car.speedFactorN, 100);
    EXPECT_EQ(drive.car.wheels().front()->sidewaysFriction.stiffness, 3);
    hub.TireSliderSM->setValue(0.5f);  // and the smoke can be brought back
    EXPECT_EQ(hub.TireSmoke->material->tintColor.a, 0.5f);
    drive.play.tap("CanvasCar/Panel/OkButton");
    EXPECT_FALSE(hub.TireSliderF1->object().activeInScene());
    EXPECT_FALSE(drive.play.canPress("CanvasCar/Panel/OkButton2"));
}

TEST(Tuning, AStoredValueThatIsNoNumberIsIgnoredAndOneTooLargeIsCapped) {
    Drive drive({.car = Car::Sian, .framesPerSecond = 30, .prepare = [](Store& store) {
                     const keys::Handling keys = *keys::handling(Car::Sian);
                     store.set(keys.grip, std::numeric_limits<float>::quiet_NaN());
                     store.set(keys.steering, std::numeric_limits<float>::infinity());
                     store.set(keys.suspension, 99.0f);
                 }});
    EXPECT_TRUE(std::isfinite(drive.car.wheels().front()->sidewaysFriction.stiffness));
    // Infinity must be dropped, not capped: capping would put the slider at its maximum, as it
    // does for the suspension's 99.
    EXPECT_LT(drive.cockpit.TireSliderR1->value(), drive.cockpit.TireSliderR1->range().max);  // as never set
    EXPECT_EQ(drive.cockpit.TireSliderHi->value(), drive.cockpit.TireSliderHi->range().max);
}

}  // namespace
}  // namespace kb
