/*
 * Tries four roadside props, an automatic door, a tree that bends, a point that moves the car
 * elsewhere and a blinking bend sign. Those that react to a car are set on a trigger zone, and the
 * tests jump a kinematic car in and out of it and let frames pass so that physics reports the
 * entry or exit. The car waits at z = -100, clear of the zones.
 */
#include "world/props/world_props.h"

#include "common/car_index.h"
#include "common/layers.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace kb {
namespace {

class Props : public GameTest {
protected:
    Props() { game.physics().gravity = kZero; }

    /// The player's car, far off until it is moved.
    Object& car = [this]() -> Object& {
        // Made by an initialiser so that each test starts with the car complete and can hold it by
        // reference.
        Object& object = scene().add("Car", Vec3(0, 0, -100)).setLayer(Layer::MainCar);
        object.tag = tags::kMainCar;
        object.add<BoxCollider>(Vec3(2, 1.5f, 4));
        object.add<RigidBody>().setKinematic(true);
        return object;
    }();

    template <class T>
    T& addZone(Vec3 at = kZero) {
        Object& zone = scene().add("Zone", at).setLayer(Layer::Zone);
        // The trigger is in place before the prop is added, and reaches 3 m from the middle on x
        // and z.
        zone.add<BoxCollider>(Vec3(6, 4, 6)).setTrigger(true);
        return zone.add<T>();
    }
};

TEST_F(Props, ADoorLeftWithinTwoSecondsStaysOpenUntilTheNextExit) {
    auto& door = addZone<AutoDoor>();
    for (Ref<Animator>* leaf : {&door.anim1, &door.anim2})
        *leaf = scene().add("Leaf").add<Animator>().addState("DoorAutoL", {}).addState("DoorAutoR", {});
    frames();
    car.setPosition(kZero);
    run(1);
    // One second after opening, so this exit is ignored and, with no later check, the door is
    // still open 1.5 s on.
    car.setPosition({0, 0, -100});
    run(1.5f);
    EXPECT_EQ(door.DoorChk, 1);
    car.setPosition(kZero);
    run(0.5f);
    EXPECT_EQ(door.DoorChk, 1);  // already open: coming in again does nothing
    // By now three seconds have passed since the door opened, so this exit closes it.
    car.setPosition({0, 0, -100});
    run(0.5f);
    EXPECT_EQ(door.DoorChk, 0);
}

TEST_F(Props, ATreeDrivenThroughBendsAwayAndSwingsBackUpright) {
    auto& tree = addZone<TreeBillboard>();
    frames();
    car.setPosition({0, 0, 2});
    frames(4);  // three physics steps, before it starts back
    EXPECT_EQ(tree.hitCount, 9);
    // The car is on the +z side, so the tree's top leans towards -z by sin 18° = 0.309.
    EXPECT_NEAR(dot(tree.object().up(), -kForward), std::sin(radians(18.0f)), 1e-3f);  // 3 + 6 + 9 degrees away
    car.setPosition({0, 0, -100});
    run(1.5f);
    EXPECT_EQ(tree.hitCount, 0);
    EXPECT_GT(tree.object().up().y, 0.999f);
}

TEST_F(Props, OnTheMotorbikeAMovePointSendsWhateverCameInOtherwiseTheCar) {
    for (const int vehicle : {Car::Accent, Car::Motorbike}) {
        // Set before the point is added, so that it meets the right vehicle from its first frame.
        game.store().set(keys::kCar, vehicle);
        auto& point = addZone<CarMovePoint>(Vec3(0, 0, 50));
        point.MainCar = car;
        point.Position = scene().add("There", Vec3(300, 0, 0));
        Object& rider = scene().add("Rider", Vec3(0, 0, -50)).setLayer(Layer::MainCar);
        rider.tag = tags::kMainCar;
        rider.add<BoxCollider>(Vec3(1, 1, 1));
        rider.add<RigidBody>().setKinematic(true);
        frames();
        rider.setPosition({0, 0, 50});
        frames(2);
        // The rider is what drove in both times; in the Accent it stays at x = 0 and the distant
        // car is moved instead.
        EXPECT_EQ((vehicle == Car::Motorbike ? rider : car).position().x, 300);
        car.setPosition({0, 0, -100});
        point.object().destroy();
        rider.destroy();
        // Lets the destroyed point and rider go before the next round puts new ones in the same
        // places.
        frames();
    }
}

TEST_F(Props, TheHalvesOfABendSignLightInTurn) {
    auto& sign = scene().add("Sign").add<CurveSign>();
    sign.Sign1 = scene().add("Left");
    sign.Sign2 = scene().add("Right");
    frames();
    EXPECT_TRUE(sign.Sign1->activeSelf());
    EXPECT_FALSE(sign.Sign2->activeSelf());
    run(0.6f);
    EXPECT_FALSE(sign.Sign1->activeSelf());
    EXPECT_TRUE(sign.Sign2->activeSelf());
    sign.setEnabled(false);
    run(1);
    // Switched off, the sign keeps the half that was lit, and neither swaps nor goes dark.
    EXPECT_TRUE(sign.Sign2->activeSelf());
}

}  // namespace
}  // namespace kb
