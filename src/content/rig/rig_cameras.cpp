/*
 * Gives the vehicle its five views and the camera behind its three mirrors. addCameras stores each
 * view in the hub; the chase view starts active and the other four inactive. The interior view
 * rides on the car, while the others hang on the set and are given the car or a point on it to
 * follow. The chassis must exist beforehand, because the chase view takes the rigid body and a
 * wheel from the controller.
 */
#include "content/rig/rig_parts.h"
#include "drivescene/gear_swich.h"
#include "presentation/chase_camera.h"
#include "presentation/look_around.h"
#include "presentation/view_cameras.h"

namespace kb::rig {
namespace {

constexpr float kMirrorRange = 70;  // metres

/// How the chase camera stands off from the place that it takes behind the vehicle.
struct ChaseFraming {
    float up, back;  ///< m
    float pitch;     ///< degrees
};

// Chosen by the stored index, so the motorbike takes the default though a saloon is shown.
ChaseFraming chaseFraming(int car) {
    switch (car) {
        case Car::Truck: return {1.5f, 3.4f, 1};
        case Car::Bus: return {2.6f, 5.8f, 2};
        case Car::Carnival:
        case Car::Sorento: return {1.45f, 2.8f, 2};
        case Car::K9: return {1.2f, 2.7f, 3};
        default: return {1.15f, 2.2f, 3};
    }
}

/// A view, inactive.
Camera& addView(Object& parent, std::string_view name, float fieldOfView) {
    // Each view has its own listener, so switching views moves the hearing along with the picture,
    // and two active views would mean two active listeners.
    Object& object = parent.addChild(name).setActive(false);
    object.add<AudioListener>();
    auto& camera = object.add<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

Camera& addChaseView(CarRig& rig) {
    Camera& camera = addView(*rig.set, "UpCamera", 60);
    auto& chaser = camera.object().setActive(true).add<Kelt_Camera>();
    chaser.playerCarImt = rig.controller;
    chaser.playerCar = rig.car;
    chaser.playerRigid = rig.controller->rb;
    chaser.FLTire = rig.controller->wheelFL->object();

    const ChaseFraming framing = chaseFraming(rig.index);
    chaser.TPSOffsetY = framing.up;
    // Negative because behind the vehicle is -z: the bus's 5.8 m becomes -5.8.
    chaser.TPSOffsetZ = -framing.back;
    chaser.TPSPitchAngle = framing.pitch;
    chaser.TPSMinimumFOV = 60;
    chaser.TPSMaximumFOV = 70;
    chaser.TPSTiltMultiplier = 1;
    rig.chaser = chaser;
    return camera;
}

// The target is a child of the car at the middle of its body, so it moves with the car. The
// distance grows with the body's length: 4.5 m of car gives 8 m.
Camera& addOrbitView(const CarRig& rig) {
    const Bounds& body = rig.model.layout.body;
    Camera& camera = addView(*rig.set, "OrbitCamera", 50);
    camera.object().setRotation(rig.car->rotation() * euler(20, 35, 0));
    auto& orbit = camera.object().add<cameraRotateAroundTarget>();
    orbit.target = rig.car->addChild("Middle", body.center());
    orbit.distance = 3.5f + body.size().z;
    orbit.yMinLimit = 2;
    return camera;
}

Camera& addInteriorView(CarRig& rig, GearSwich& hub) {
    Camera& camera = addView(*rig.car, "DownCamera", 62);
    camera.nearClip = 0.17f;
    // The controller keeps the object, while the hub gets the Camera on it from addCameras.
    rig.controller->DownCamera = camera.object().setLocalPosition(rig.model.layout.eye);
    auto& lookAround = camera.object().add<CameraMoveTouch>();
    lookAround.imt2 = hub;
    lookAround.MainCar = lookAround.target = rig.car;
    lookAround.xSpeed = 12;
    rig.lookAround = lookAround;
    return camera;
}

}  // namespace

void addCameras(CarRig& rig, GearSwich& hub) {
    hub.UpCamera = addChaseView(rig);

    hub.LookatCamera = addView(*rig.set, "LookatCamera", 50);
    hub.LookatCamera->object().add<CarCameraLookat>().car = rig.car;

    hub.OrbitCamera = addOrbitView(rig);

    hub.TopCamera = addView(*rig.set, "TopCamera", 50);
    auto& top = hub.TopCamera->object().add<TopCamera>();
    top.car = rig.car;
    // The tail lies at negative z, so subtracting adds height: a tail at -2 gives 15.4, one at -8
    // gives 28.6.
    top.heightS = 11 - 2.2f * rig.model.layout.body.min.z;  // the tail and a bay's depth behind it

    hub.DownCamera = addInteriorView(rig, hub);
}

// One camera serves all three mirrors: MirrorCamera gets it with three textures and three
// positions, numbered alike as rear, left and right. The pictures stay in rig.mirrors for whoever
// shows them.
void addMirrors(CarRig& rig, const FittingPlaces& places) {
    constexpr float kSplay = 12, kDip = 6;  // degrees outwards and downwards of the side mirrors
    CarControleScriptAndroid& controller = *rig.controller;
    controller.BackMirror = rig.car->addChild("BackMirror", places.rearMirror);
    // A yaw of 180 looks straight back; 192 on the left and 168 on the right turn each view away
    // from the car's side.
    controller.SideMirrorL = rig.car->addChild("SideMirrorL", places.leftMirror, euler(kDip, 180 + kSplay, 0));
    controller.SideMirrorR = rig.car->addChild("SideMirrorR", places.rightMirror, euler(kDip, 180 - kSplay, 0));
    rig.mirrors = {Texture::renderTarget(288, 96), Texture::renderTarget(160, 120), Texture::renderTarget(160, 120)};

    Object& object = controller.BackMirror->addChild("MirrorCamera");
    auto& camera = object.add<Camera>();
    camera.fieldOfView = 32;
    camera.nearClip = 0.2f;
    camera.farClip = kMirrorRange;
    camera.target = rig.mirrors.right;

    auto& mirrors = object.add<MirrorCamera>();
    mirrors.Camev = camera;
    mirrors.Texturev1 = rig.mirrors.rear;
    mirrors.Texturev2 = rig.mirrors.left;
    mirrors.Texturev3 = rig.mirrors.right;
    // From the very tail, so that no seat, pillar or wing fills the picture.
    const float toTail = rig.model.layout.body.min.z - places.rearMirror.z;
    // A child of BackMirror, so the offset is counted from there: with the mirror at z -1.4 and
    // the tail at -2.2, toTail is -0.8 and the view sits at the tail.
    mirrors.Position1 = controller.BackMirror->addChild("View", kForward * toTail, euler(4, 180, 0));
    mirrors.Position2 = controller.SideMirrorL;
    mirrors.Position3 = controller.SideMirrorR;
}

}  // namespace kb::rig
