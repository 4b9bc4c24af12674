#include "car/bike_animation.h"

#include <algorithm>

#include "common/layers.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/scene.h"
#include "world/traffic/traffic_tags.h"

namespace kb {
namespace {

constexpr float kGroundedGrace = 2;  // counted down ten times as fast as time, so a fifth of a second
constexpr std::string_view kSceneryTag = "COL";

/// The top of the tree that the object is in.
const Object& rootOf(const Object& object) {
    const Object* top = &object;
    while (top->parent()) top = top->parent();
    return *top;
}

}  // namespace

void BikeAnimation::onCreate() {
    BikeScript = myBike->get<BikeControl>();
    bikeRigidbody = myBike->get<RigidBody>();
    animator = player->get<Animator>();
    myPosition = player->localPosition();
    myRotation = player->localRotation();
    DisableRagdoll(true);
}

void BikeAnimation::DisableRagdoll(bool active) {
    setLimp(*player, active);
}

bool BikeAnimation::throws(const Collider& hit) const {
    using namespace tags;
    static constexpr std::string_view kPassedThrough[] = {kSignalZone, kLane31,   kLane33,    kLane41,
                                                          kLane44,     kStopWall, kSceneryTag};
    const std::string& tag = hit.object().tag;
    if (std::ranges::find(kPassedThrough, tag) != std::end(kPassedThrough)) return false;
    return &rootOf(hit.object()) != &rootOf(object());
}

void BikeAnimation::onFrame() {
    const float dt = game().clock().frameTime();
    BikeControl& bike = *BikeScript;
    timer = moveTowards(timer, 0, dt);

    const Object& from = *eventPoint;
    const Vec3 direction = bike.grounded ? from.forward() : normalized(from.directionToWorld({0, -0.25f, 1}));
    // Ramps and kerbs are no wall to run into. The ray reaches as far as the bike goes in a frame as well, or a fast
    // bike at a low frame rate would be at the wall, and stopped by it, before the ray ever touched it.
    const float reach = kReach + bike.body()->speed() * dt;
    const std::optional<RayHit> hit =
        scene().system<PhysicsWorld>().raycast(from.position(), direction, reach, ~layerMask(Layer::Ground));
    if (hit && bike.speed > kThrowSpeed && throws(*hit->collider)) throwOff();
    // Seated once, the rider stays so until thrown: sitting down again every frame would change nothing.
    if (timer == 0 && !seated_) sitOn();

    if (!animator->enabled()) return;
    steer = bike.speed > kThrowSpeed && grounded ? bike.steer : moveTowards(steer, 0, dt * 10);
    if (bike.grounded) {
        groundedTime = kGroundedGrace;
        grounded = true;
    } else {
        groundedTime = moveTowards(groundedTime, 0, dt * 10);
        if (groundedTime == 0) grounded = false;
    }
    speed = bike.currentGear == 0 && bike.Backward ? -bike.speed : bike.speed;
    animator->setFloat("speed", speed);
    animator->setFloat("right", steer);
    animator->setBool("grounded", grounded);
}

void BikeAnimation::throwOff() {
    seated_ = false;
    if (player->parent()) {
        crashSound->play();
        player->setParent(nullptr);
    }
    DisableRagdoll(true);
    animator->setEnabled(false);
    BikeScript->crash = true;
    timer = RestTime;
}

void BikeAnimation::sitOn() {
    seated_ = true;
    animator->setEnabled(true);
    DisableRagdoll(false);
    Object& seat = *BikeScript->bikeSetting.MainBody;
    if (player->parent() != &seat) player->setParent(&seat);
    player->setLocalPosition(myPosition).setLocalRotation(myRotation);
    if (!BikeScript->crash) return;
    bikeRigidbody->addForce(kUp * kLift);
    myBike->setRotation(euler(0, eulerAngles(myBike->rotation()).y, 0));
    BikeScript->crash = false;
}

void BikeAnimation::onLimbPlacement(Animator& figure) {
    if (!figure.enabled()) return;
    if (!ikActive) {
        figure.setLimbWeights(Limb::RightHand, 0, 0);
        return;
    }
    for (const Limb limb : {Limb::RightHand, Limb::LeftHand, Limb::RightFoot, Limb::LeftFoot})
        figure.setLimbWeights(limb, 1, 1);
    const auto pin = [&](Limb limb, const Ref<Object>& point) {
        if (point) figure.setLimbGoal(limb, point->position(), point->rotation());
    };
    pin(Limb::LeftHand, IKPoints.leftHand);
    if (speed <= -1) return;
    pin(Limb::RightHand, IKPoints.rightHand);
    pin(Limb::RightFoot, IKPoints.rightFoot);
    if (BikeScript->speed > kPinnedFoot) pin(Limb::LeftFoot, IKPoints.leftFoot);
}

}  // namespace kb
