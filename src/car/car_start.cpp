// Turns the rig into the chosen vehicle as the scene starts.

#include "car/car_controller.h"
#include "car/vehicle_table.h"
#include "common/paint.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/game.h"

namespace kb {
namespace {

constexpr float kStepTime = 0.02f;  // seconds
constexpr float kHoldingBrake = 300;

void showIfPresent(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// Of the three vehicles whose mirrors and interior camera are placed late.
std::optional<Vec3> lateEye(int car) {
    switch (car) {
        case Car::Camaro: return Vec3(-0.35f, 0.373f, 0.11f);
        case Car::Mclaren: return Vec3(-0.255f, 0.228f, 0.434f);
        case Car::Sian: return Vec3(-0.092f, 0.259f, 0.098f);
        default: return {};
    }
}

}  // namespace

void CarControleScriptAndroid::onStart() {
    using Self = CarControleScriptAndroid;
    const Store& store = game().store();
    game().clock().stepTime = kStepTime;
    SceneCheckv = store.get(keys::kPlayMode);
    SaveData = storedCar(store);
    callAfter("CenterOfMassInvoke", 0.5f, &Self::CenterOfMassInvoke);
    if (m_Plane2) m_Plane2->setEnabled(SaveData == Car::Sian);

    PedalChk = store.get(keys::kPedalStyle) == PedalStyle::Slide ? PedalStyle::Slide : PedalStyle::Touch;
    NitroActive = store.get(keys::kNitro);
    showPedalStyle();

    body->setActive(SaveData != Car::Motorbike);
    placeForPlayMode();

    const PartButtons buttons = partButtons(SaveData);
    for (const PartButtons::Button button : buttons.hidden) showIfPresent(this->*button, false);
    for (const PartButtons::Button button : buttons.shown) showIfPresent(this->*button, true);
    if (SaveData != Car::Motorbike) restorePaint(store, *body, SaveData);
    // The coupé and the roadster are models of their own, so only the flagship has a body to close.
    if (SaveData == Car::Sian) callAfter("venenoinvoke", 0.2f, &Self::venenoinvoke);

    brakePower = hasManualGearbox(SaveData) ? 0 : kHoldingBrake;
    if (hasManualGearbox(SaveData)) SliderTBack2->setActive(true);
    maxTorque = vehicleRow(SaveData).maxTorque;
    if (lateEye(SaveData)) callAfter("timeinvoke", 0.5f, &Self::timeinvoke);
}

void CarControleScriptAndroid::placeForPlayMode() {
    Store& store = game().store();
    Object& car = object();
    if (SceneCheckv == PlayMode::RoadTest) {
        car.tag = tags::kMainCar;
        TagVar = 1;
    } else if (isFreeDrive(SceneCheckv)) {
        car.tag = tags::kFreeJuhang;
        TagVar = 0;
    }
    // A drive without the places of a play mode keeps the car where the scene put it, as a stored mode that does
    // not belong to the scene would otherwise end the start half way.
    if (SceneCheckv == PlayMode::FreeDrive && CarFirstPosition.count() > 0) {
        car.setPose(CarFirstPosition[storedIndex(store, keys::kStartPosition, CarFirstPosition.count())]->pose());
    }

    if (car.tag == tags::kFreeJuhang) {
        showIfPresent(Navi2, false);
        if (SceneCheckv != PlayMode::FreeDriveFromParking) return;
        if (PositionPark) car.setPose(PositionPark->pose());
        SceneCheckv = PlayMode::FreeDrive;
        store.set(keys::kPlayMode, SceneCheckv);
    } else if (car.tag == tags::kMainCar) {
        showIfPresent(Navi2, SceneCheckv != PlayMode::CourseTest);
        if (SaveData == Car::Bus && Position_Bus) car.setPose(Position_Bus->pose());
    }
}

void CarControleScriptAndroid::CenterOfMassInvoke() {
    const VehicleRow& vehicle = vehicleRow(SaveData);
    rb->mass = vehicle.mass;
    rb->setCenterOfMass(vehicle.centerOfMass);
}

void CarControleScriptAndroid::venenoinvoke() {
    SianOpenCar->setActive(false);
}

void CarControleScriptAndroid::timeinvoke() {
    BackMirror->setLocalPosition({0, 0.461f, -1.619f});
    SideMirrorL->setLocalPosition({-0.895f, 0.217f, 0.21f});
    SideMirrorR->setLocalPosition({0.912f, 0.217f, 0.221f});
    DownCamera->setLocalPosition(*lateEye(SaveData));
}

}  // namespace kb
