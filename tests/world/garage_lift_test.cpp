/*
 * Drives a car onto a garage lift and off again, and checks when the repair is asked for and when
 * the lift takes the next car. Entering the trigger starts a round, and until that is over further
 * entries are ignored.
 */
#include "world/garage/garage_lift.h"

#include "common/layers.h"
#include "common/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace kb {
namespace {

class GarageLift : public GameTest {
protected:
    GarageLift() {
        // Nothing holds the car up here, so with gravity it would fall out of the trigger's
        // height.
        game.physics().gravity = kZero;
        car.tag = tags::kMainCar;
        car.add<BoxCollider>(Vec3(2, 1.5f, 4));
        car.add<RigidBody>();
        lift.object().add<BoxCollider>(Vec3(6, 4, 8)).setTrigger(true);
        lift.Mcanim1 = lift.object().add<Animator>().addState("Lift_Up", {}).addState("Lift_Down", {});
        lift.LiftSound = lift.object().add<AudioSource>();
        lift.RepairSound = lift.object().addChild("Repair").add<AudioSource>();
        // Switched off, it only takes the request to mend.
        lift.VD = car.add<VehicleDamage>();
        lift.VD->setEnabled(false);
        frames();
    }
    void driveOn() {
        car.setPosition(kZero);
        // Gives physics time to notice the overlap after the jump.
        frames(2);
    }
    void driveOff() {
        car.setPosition({0, 0, 50});
        frames(2);
    }

    Object& car = scene().add("Car", Vec3(0, 0, 50)).setLayer(Layer::MainCar);
    Lift_UpDown& lift = scene().add("Lift").setLayer(Layer::Zone).add<Lift_UpDown>();
};

TEST_F(GarageLift, MendsTheCarFiveSecondsOnAndIsReadyAgainAfterFifteen) {
    driveOn();
    driveOff();
    EXPECT_EQ(lift.DoorChk, 1);
    // The four frames of driving on and off count too: about 4.87 s have gone here, 5.17 s at the
    // next check, and 15.2 s after the last wait.
    run(4.8f);
    EXPECT_FALSE(lift.VD->isRepairing());
    run(0.3f);
    EXPECT_TRUE(lift.VD->isRepairing());
    driveOn();  // while it goes round: nothing
    driveOff();
    EXPECT_EQ(lift.DoorTimeChk, 0);
    run(10);
    EXPECT_EQ(lift.DoorChk, 0);
    EXPECT_EQ(lift.DoorTimeChk, 1);
    driveOn();
    EXPECT_EQ(lift.DoorChk, 1);
}

}  // namespace
}  // namespace kb
