/*
 * Keeps its object on a marker that belongs to the player's car, motorbike or walker. Half a
 * second after the start it looks up the marker of the stored vehicle, and from then on each
 * physics step copies that marker's position. Other methods switch the marker between walker and
 * car.
 */
#include "world/distance_link.h"

#include "common/car_index.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "engine/game.h"
#include "engine/scene/scene.h"

namespace kb {
namespace {

constexpr std::string_view kMark = "CarDistanceObj_Car";
// By their place in the rig, since traffic cars bear the name "Car" too.
constexpr std::string_view kCar = "CarSet/Car";
constexpr std::string_view kBike = "CarSet/BikePack/Motorbike1";
constexpr std::string_view kWalker = "Character/Man";

}  // namespace

void CarDistanceLink::onCreate() {
    const Store& store = game().store();
    SaveData = storedCar(store);
    SceneChk = store.get(keys::kPlayMode);
}

void CarDistanceLink::onStart() {
    callAfter("CarBikeChk", 0.5f, &CarDistanceLink::CarBikeChk);
}

void CarDistanceLink::CarBikeChk() {
    FindCar = scene().find(SaveData == Car::Motorbike ? kBike : kCar)->find(kMark);
    // Set after the lookup, because onStep uses FindCar as soon as this is 1.
    UpdateChk = 1;
}

void CarDistanceLink::trdPerson() {
    PersonActive = isWomanDriver(game().store()) ? 1 : 0;
    if (isTest(SceneChk) || (PersonActive != 0 && PersonActive != 1)) return;
    FindCar = scene().find(kWalker)->find(kMark);
}

void CarDistanceLink::CarChk() {
    FindCar = scene().find(kCar)->find(kMark);
}

void CarDistanceLink::onStep() {
    if (UpdateChk == 1) object().setPosition(FindCar->position());
}

}  // namespace kb
