/*
 * Shows a rider on a motorbike that stays in one place while keys set its speed, steering and
 * grounded state. The builder wires bike, fork, camera and holds into a control on the rider's
 * root, which each frame leans the bike, turns the bar and feeds the animator. Throwing the rider
 * off swaps the animation for a limp body until the rest timer runs out and the rider is seated
 * again. That timer decides which of the two states a frame belongs to.
 */
#include "harness/rider_yard.h"
#include "common/car_index.h"
#include "common/layers.h"
#include "content/figures/rider.h"
#include "content/scenery/barriers.h"
#include "content/scenery/scenery.h"
#include "content/vehicles/designs/motorbike_holds.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "harness/test_scenes.h"

namespace kb {
namespace {

// With the steering at 0.5 the bike leans 17.5 degrees and the bar turns 7.
constexpr float kLeanPerSteer = 35;  // degrees of lean at full steering
constexpr float kBarPerSteer = 14;   // degrees the bar turns at full steering

/// The camera's places round the bike, by the digit keys 1 to 8 (the last three close to the right grip, by the right
/// peg, and low in front); while the rider is thrown it follows them.
const Pose kViews[] = {
    {{3.4f, 1.2f, 0.2f}, euler(8, -90, 0)},   {{2.2f, 1.5f, 2.6f}, euler(14, -140, 0)},
    {{-2.2f, 1.4f, -2.6f}, euler(12, 40, 0)}, {{0, 4.2f, -0.3f}, euler(80, 0, 0)},
    {{-3.4f, 1.2f, 0.2f}, euler(8, 90, 0)},   {{0.9f, 1.35f, 0.9f}, euler(25, -130, 0)},
    {{0.9f, 0.7f, -0.9f}, euler(14, -52, 0)}, {{0, 0.8f, 2.2f}, euler(2, 180, 0)},
};

}  // namespace

// The resting poses are taken before a frame can alter them: seating returns to the first, and
// steering turns the fork from the second. The references must be set by now.
void RiderYardControl::onStart() {
    animator = object().get<Animator>();
    seatPose = {object().localPosition(), object().localRotation()};
    forkPose = fork->localRotation();
    setView(0);
}

void RiderYardControl::onFrame() {
    const Input& input = game().input();
    const float speedSteps[] = {-5, 0, 10, 40, 80};
    // The limits 0 and 4 are the ends of the speed table and must change with its length.
    if (input.pressed(Key::Up)) speedIndex = std::min(speedIndex + 1, 4);
    if (input.pressed(Key::Down)) speedIndex = std::max(speedIndex - 1, 0);
    if (input.pressed(Key::Right)) right = std::min(right + 0.5f, 1.0f);
    if (input.pressed(Key::Left)) right = std::max(right - 0.5f, -1.0f);
    if (input.pressed(Key::J)) grounded = !grounded;
    for (int view = 0; view < static_cast<int>(std::size(kViews)); ++view) {
        // A view chosen while the rider lies thrown shows only once he is seated, because the
        // following camera overrides it further down in the same frame.
        if (input.pressed(digitKey(view + 1))) setView(view);
    }
    if (input.pressed(Key::X)) throwOff();
    speed = speedSteps[speedIndex];

    // The timer is reduced only while it is positive. On the frame it runs out the rider is
    // seated, and the rest of the frame then goes on as usual.
    if (restTimer > 0 && (restTimer -= frameTime()) <= 0) seat();
    if (restTimer > 0) {
        const Vec3 hips = animator->humanoid()[Bone::Hips]->position();
        // The line of sight drops 1.6 over the offset while the camera stands 2 above, so it
        // passes 0.4 m over the hips.
        camera->setPose({hips + Vec3(3.5f, 2, -3.5f), lookRotation(Vec3(-3.5f, -1.6f, 3.5f))});
        // Bike, fork and animator values stay as they were until the rider is back.
        return;
    }
    // A negative turn about z lowers the right side, so steering right leans right.
    bike->setLocalRotation(euler(0, 0, -right * kLeanPerSteer));
    // Starting from the resting pose each frame keeps the turns from adding up.
    fork->setLocalRotation(forkPose * angleAxis(right * kBarPerSteer, kUp));
    animator->setFloat("speed", speed);
    animator->setFloat("right", right);
    animator->setBool("grounded", grounded);
}

// At -5 only the left hand gets a goal; at 0 and 10 both hands and the right foot do; at 40 and 80
// all four limbs.
void RiderYardControl::onLimbPlacement(Animator& limbs) {
    const std::pair<Limb, Ref<Object>> holds[] = {{Limb::LeftHand, leftHand},
                                                  {Limb::RightHand, rightHand},
                                                  {Limb::RightFoot, rightFoot},
                                                  {Limb::LeftFoot, leftFoot}};
    for (const auto& [limb, hold] : holds) {
        limbs.setLimbWeights(limb, 1, 1);
        // Reversing, only the left hand stays on the bar; below 30 the left foot is the animation's.
        if (speed <= -1 && limb != Limb::LeftHand) continue;
        if (limb == Limb::LeftFoot && speed <= 30) continue;
        limbs.setLimbGoal(limb, hold->position(), hold->rotation());
    }
}

void RiderYardControl::throwOff() {
    // A second throw during the rest is ignored, so it neither restarts the timer nor kicks the
    // body again.
    if (restTimer > 0) return;
    object().setParent(nullptr);
    // The animator must stop before the body goes limp, or both would pose the same bones.
    animator->setEnabled(false);
    setLimp(object(), true);
    // As from a crash at 60: on over the bar, tumbling forwards.
    for (RigidBody* body : object().getAllBelow<RigidBody>()) {
        // Every body gets the same velocity, about 16.7 m/s forwards and 3 up, so the rider leaves
        // the bike in one piece.
        body->setVelocity(bike->forward() * kThrowSpeed + kUp * 3.0f);
        body->setAngularVelocity(bike->right() * 4.0f);
    }
    restTimer = kRestTime;
}

void RiderYardControl::seat() {
    // The countdown usually ends a little below zero.
    restTimer = 0;
    setLimp(object(), false);
    object().setParent(bike.get());
    // The saved pose is relative to the bike, so the parent has to be set first.
    object().setLocalPosition(seatPose.position).setLocalRotation(seatPose.rotation);
    animator->setEnabled(true);
    setView(view_);
}

void RiderYardControl::setView(int view) {
    view_ = view;
    camera->setLocalPosition(kViews[view].position).setLocalRotation(kViews[view].rotation);
}

SceneBuild buildRiderYard(Scene& scene) {
    Object& yard = scene.add("Yard").setLayer(Layer::Ground);
    // The box is 4 m thick and centred 2 m down, which puts its top at height 0, level with the
    // visible floor.
    yard.add<BoxCollider>(Vec3(200, 4, 200), Vec3(0, -2, 0));
    yard.add<MeshRenderer>(MeshBuilder().floor(kZero, {200, 200}).build(), materials::matt(rgb(0x7b7f86)))
        .castsShadows = false;
    Scenery walls(scene.add("Walls"));
    addWall(walls, {{-8, 0, kRiderYardWall}, {8, 0, kRiderYardWall}}, 2.5f);
    walls.finish();

    // The bike leans about the line where its tyres touch the ground.
    Object& bike = scene.add("Bike");
    Object& stand = bike.addChild("Model");
    const VehicleModel model = addVehicle(stand, Car::Motorbike);
    const float origin = -model.layout.groundY;
    stand.setLocalPosition(kUp * origin);
    Object& fork = *model.body->find("Fork");
    addMotorbikeGrips(*model.body, &fork);
    // The rider hangs from the bike and not from the raised model, so the seat needs the same
    // lift: a groundY of -0.3 raises both by 0.3.
    const Vec3 seat = model.layout.seat + kUp * origin;
    const RiderRig rider = addRider(bike, {seat, kNoRotation}, rgb(0xd8342c));

    // The control sits on the rider's root, so its own object is the rider, whose animator it
    // looks up at the start.
    auto& control = rider.root->add<RiderYardControl>();
    control.bike = bike;
    control.fork = fork;
    // The camera has no parent, so its local pose is its world pose and it does not lean with the
    // bike.
    control.camera = scene.add("Camera");
    control.camera->add<Camera>().fieldOfView = 40;
    // The hand holds are found below the fork and so turn with the bar; the foot holds belong to
    // the body.
    for (const auto& [field, name] :
         {std::pair{&control.rightHand, "IKRightHand"}, {&control.leftHand, "IKLeftHand"}}) {
        *field = fork.find(name);
    }
    control.rightFoot = model.body->find("IKRightFoot");
    control.leftFoot = model.body->find("IKLeftFoot");
    co_return;
}

}  // namespace kb
