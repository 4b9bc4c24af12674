/*
 * Objects are switched on and off, and the drive cameras' far clip is changed, as the player
 * crosses trigger volumes. Many handlers come in mirrored pairs, and they keep no count or
 * history: the state lives in the objects' own active flags. The day and night gates act on
 * entering alone, so the sky they set lasts until another zone changes it.
 */
#include "world/zones/area_zones.h"

#include "common/car_index.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace kb {
namespace {

bool isPlayer(const Collider& other) {
    return tags::isPlayer(other.object().tag);
}

// Matches one exact tag, while isPlayer leaves the decision to the shared helper.
bool isMainCar(const Collider& other) {
    return other.object().tag == tags::kMainCar;
}

constexpr float kCityView = 170, kOpenView = 200, kDayNightView = 500;  // metres

/// Shows or hides an area's groups, and sets how far the drive cameras see, if they are given.
void show(std::initializer_list<Ref<Object>> groups, bool shown, const DriveCameras* cameras = nullptr,
          float view = 0) {
    for (const Ref<Object>& group : groups) group->setActive(shown);
    // A view has to be passed along with the cameras, since its default of 0 would become the far
    // clip. Without cameras the clip stays as it was: after the airport is left, it remains at 200
    // until something else sets it.
    if (cameras) cameras->setFarClip(view);
}

}  // namespace

void AirportCollider::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) show({Airport}, true, &cameras, kOpenView);
}

void AirportCollider::onTriggerExit(Collider& other) {
    if (isPlayer(other)) show({Airport}, false);
}

void CityCollider::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) show({City}, true, &cameras, kCityView);
}

void CityCollider::onTriggerExit(Collider& other) {
    if (isPlayer(other)) show({City}, false);
}

void RiverCollider::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) show({Riverside, Airport}, true, &cameras, kOpenView);
}

void RiverCollider::onTriggerExit(Collider& other) {
    // Unlike the airport's and the city's exits, this one also pulls the view back, from 200 to
    // 170.
    if (isPlayer(other)) show({Riverside, Airport}, false, &cameras, kCityView);
}

void BeachChk::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    show({BeachSet, BeachSet2}, true);
    Sea->setActive(false);
}

void BeachChk::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    show({BeachSet, BeachSet2}, false);
    Sea->setActive(true);
}

void AreaCollider::onTriggerEnter(Collider& other) {
    // SchoolCollider, TrainCollider and WaterCollider inherit this pair unchanged, so a change
    // here reaches all three.
    if (isPlayer(other)) group->setActive(true);
}

void AreaCollider::onTriggerExit(Collider& other) {
    if (isPlayer(other)) group->setActive(false);
}

void RiverNaviChk::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    for (const Ref<Object>& marker : RiverNavi) marker->setActive(true);
}

void RiverNaviChk::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    for (const Ref<Object>& marker : RiverNavi) marker->setActive(false);
}

void ParkCollider::onTriggerEnter(Collider& other) {
    // With Colchk at 1, entering does nothing and leaving touches the sky alone. With any other
    // value the park follows the player, and leaving restores the city's sun.
    if (isPlayer(other) && Colchk != 1) Park->setActive(true);
}

void ParkCollider::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    if (Colchk == 1) {
        DayNightSystem->setActive(true);
        citysun->setActive(false);
        return;
    }
    Park->setActive(false);
    citysun->setActive(true);
    DayNightSystem->setActive(false);
}

void RingRoadCollider::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) ringRoad(true);
}

void RingRoadCollider::onTriggerExit(Collider& other) {
    if (isPlayer(other)) ringRoad(false);
}

void RingRoadCollider::ringRoad(bool on) {
    RingRoadCars->setActive(on);
    RingRoadObjects->setActive(on);
    for (const Ref<Object>& city : {RingRoad_UPObjects, CityCars, windturben, CrossOnOffSet}) city->setActive(!on);
    Cross4x3_Empty->setActive(on);
    const auto place = [](Object& set, const Object& marker) {
        set.setPosition(marker.position());
        set.setRotation(marker.rotation());
    };
    // Each crossing set is a single object moved between two markers: on sends Cross4Set to
    // Cross4Set_1, off sends it back to Cross4Set_2.
    place(*Cross4Set, on ? *Cross4Set_1 : *Cross4Set_2);
    place(*Cross3Set, on ? *Cross3Set_1 : *Cross3Set_2);
    place(*Cross2Set, on ? *Cross2Set_1 : *Cross2Set_2);
}

void WayOnOff::onTriggerEnter(Collider& other) {
    if (!isMainCar(other)) return;
    // There is no exit handler, so the change stays; driving through again finds both flags
    // already right and does nothing.
    if (!WayOn->activeSelf()) WayOn->setActive(true);
    if (WayOff->activeSelf()) WayOff->setActive(false);
}

void WayOnOff2::onTriggerEnter(Collider& other) {
    if (isMainCar(other)) WayOnOff->setActive(true);
}

void WayOnOff2::onTriggerExit(Collider& other) {
    if (isMainCar(other)) WayOnOff->setActive(false);
}

void endcitycollider::onTriggerEnter(Collider& other) {
    // Just the renderer is disabled; the object itself stays active.
    if (isMainCar(other)) UpC->setEnabled(false);
}

void endcitycollider::onTriggerExit(Collider& other) {
    if (isMainCar(other)) UpC->setEnabled(true);
}

// The sun and Seaoff take the opposite state to the day and night system. The car index is read
// again at each crossing because it decides which cameras are looked up: one for the motorbike,
// three otherwise, plus Camera_Touch where the rig has it.
void DayNightZone::setSky(bool dayAndNight, float farClip) {
    DayNightSystem->setActive(dayAndNight);
    citysun->setActive(!dayAndNight);
    Seaoff->setActive(!dayAndNight);
    SaveData = storedCar(game().store());
    // The rig, and the camera under it. The player's "Car" is found under its set, since traffic cars bear the name
    // too.
    using Camera = std::pair<std::string_view, std::string_view>;
    const auto camerasOf =
        SaveData == Car::Motorbike
            ? std::vector<Camera>{{"CarSet", "Main Camera"}}
            : std::vector<Camera>{{"CarSet", "UpCamera"}, {"CarSet", "LookatCamera"}, {"CarSet/Car", "DownCamera"}};
    // The views not chosen are switched off, and must be found all the same.
    for (const auto& [rig, camera] : camerasOf) scene().find(rig)->find(camera)->get<kb::Camera>()->farClip = farClip;
    // A rig whose interior view looks round by touch itself has no camera of its own for that.
    if (SaveData == Car::Motorbike) return;
    if (const Ref<Object> touch = scene().find("CarSet/Car")->find("Camera_Touch"))
        touch->get<kb::Camera>()->farClip = farClip;
}

void DayNightSW::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) setSky(true, kDayNightView);
}

void DayNightOut::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    setSky(false, kCityView);
    // This class does not switch the tracks on again.
    const Ref<Object> newCity = scene().find("NewCity");
    for (const std::string_view track : {"Track01", "Track02"}) newCity->find(track)->setActive(false);
}

}  // namespace kb
