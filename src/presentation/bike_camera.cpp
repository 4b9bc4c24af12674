/*
 * Places the camera behind a motorbike or at one of its fixed views, draws its instruments, and
 * moves camera and control from one bike to another. Each frame it fetches the target's
 * components, updates the instruments, then handles a crash, the chase view or a fixed view, in
 * that order. The target, the view number, the view list and the rider belong together, and a
 * change of bike replaces all four.
 */
#include "presentation/bike_camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "presentation/police_lights.h"

namespace kb {
namespace {

constexpr Color kGearGreen = rgb(0x4CD964);
constexpr Color kGearRed = rgb(0xFF4B3E);
constexpr float kRestLockout = 2;      // seconds
constexpr float kRightingPush = 5e5f;  // N, for one step
constexpr float kViewTurnRate = 5;

void showGear(Text& text, Color color, std::string figure) {
    text.color = color;
    text.setText(std::move(figure));
}

/// Only the heading of a rotation.
Quat yawOnly(Quat rotation) {
    return euler(0, eulerAngles(rotation).y, 0);
}

}  // namespace

void BikeCamera::onStart() {
    takeTarget();
    const BikeSetting& setting = bikeScript->bikeSetting;
    cameraSwitchView = setting.cameraSwitchView;
    BikerMan = setting.bikerMan;
}

void BikeCamera::takeTarget() {
    bikeScript = target->get<BikeControl>();
    myRigidbody = target->get<RigidBody>();
}

void BikeCamera::onFrame() {
    if (!target) return;
    // The target can change between frames, so its components are fetched anew; the on-screen
    // controls reach the new bike through them.
    takeTarget();
    const float dt = game().clock().frameTime();
    restTime = moveTowards(restTime, 0, dt);
    ShowBikeUI();
    const BikeControl& bike = *bikeScript;
    object().get<Camera>()->fieldOfView = std::clamp(bike.speed / 10 + 60, 60.0f, 90.0f);

    // The camera stays where it is and only turns to follow the rider.
    if (bike.crash) {
        object().lookAt(BikerMan->position());
        return;
    }
    if (Switch == 0) {
        const float yaw = smoothDampAngle(eulerAngles(object().rotation()).y, eulerAngles(target->rotation()).y,
                                          yVelocity, smooth, dt);
        object().setRotation(euler(Angle, yaw, 0));
        const Vec3 look = target->drawnPosition() + Vec3(0, height, 0);
        const Vec3 back = -object().forward();
        // The rotation must be set first, since `back` comes from it. With the default angle of 20
        // and distance of 5 and nothing in between, the camera ends about 1.7 above and 4.7 behind
        // the point it looks at.
        object().setPosition(look + back * AdjustLineOfSight(look, back));
        return;
    }
    // CameraSwitch keeps the number within 0 to the count of views, so this index is in range.
    const Object& view = *cameraSwitchView[Switch - 1];
    object().setPosition(view.position());
    object().setRotation(slerp(object().rotation(), view.rotation(), std::min(1.0f, dt * kViewTurnRate)));
}

void BikeCamera::ShowBikeUI() {
    const BikeControl& bike = *bikeScript;
    gearst = bike.currentGear;
    Text& gear = *BikeUI.GearText;
    BikeUI.speedText->setText(std::to_string(static_cast<int>(bike.speed)));
    if (!bike.bikeSetting.automaticGear) {
        if (bike.NeutralGear) {
            showGear(gear, kWhite, "N");
        } else if (gearst == 0) {
            showGear(gear, kGearRed, "R");
        } else {
            showGear(gear, kGearGreen, std::to_string(gearst));
        }
    } else if (gearst > 0 && bike.speed > 1) {
        showGear(gear, kGearGreen, std::to_string(gearst));
    } else if (bike.speed <= 1) {
        showGear(gear, kWhite, "N");
    } else {
        showGear(gear, kGearRed, "R");
    }
    // At 0 rpm this gives −175, at 3500 it gives 0, and from 5300 up the needle stays at 90.
    thisAngle = std::clamp(bike.motorRPM / 20 - 175, -180.0f, 90.0f);
    BikeUI.tachometerNeedle->object().setLocalRotation(euler(0, 0, -thisAngle));
    BikeUI.barShiftGUI->object().setLocalScale({bike.powerShift / 100, 1, 1});
}

float BikeCamera::AdjustLineOfSight(Vec3 from, Vec3 direction) {
    const std::optional<RayHit> hit =
        scene().system<PhysicsWorld>().raycast(from, direction, distance, lineOfSightMask);
    return hit ? hit->distance : distance;
}

void BikeCamera::CameraSwitch() {
    ++Switch;
    if (Switch > static_cast<int>(cameraSwitchView.size())) Switch = 0;
}

void BikeCamera::PoliceLightSwitch() {
    const std::vector<PoliceLights*> bars = target->getAllBelow<PoliceLights>();
    if (bars.empty()) return;
    // From its starting value of 2 the first press gives 0; later ones alternate between 1 and 0.
    PLValue = PLValue + 1 > 1 ? 0 : PLValue + 1;
    bars.front()->activeLight = PLValue == 1;
}

void BikeCamera::RestBike() {
    // The exact test works because moveTowards in onFrame ends on 0 itself.
    if (restTime != 0) return;
    myRigidbody->addForce(kUp * kRightingPush);
    target->setRotation(yawOnly(target->rotation()));
    restTime = kRestLockout;
}

void BikeSwitch::CurrentBikeActive(int index) {
    for (int i = 0; i < static_cast<int>(Bikes.size()); ++i) {
        BikeControl& bike = *Bikes[i];
        if (i != index) {
            bike.activeControl = false;
            continue;
        }
        BikeCamera& camera = *MyCamera;
        camera.target = bike.object();
        // The new bike may have fewer views, so an old number could point past the end of its
        // list.
        camera.Switch = 0;
        camera.cameraSwitchView = bike.bikeSetting.cameraSwitchView;
        camera.BikerMan = bike.bikeSetting.bikerMan;
        bike.activeControl = true;
    }
}

}  // namespace kb
