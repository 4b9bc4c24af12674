/*
 * Decides which vehicles are unlocked and records new unlocks in the store, from triggers, a timed
 * wait or the end of the promotional film. A pickup that can be met in a scene either returns to
 * the showroom or turns on a hover button on the spot.
 */
#include "menu/gifts.h"

#include "common/scene_names.h"
#include "engine/game.h"

namespace kb {

bool isUnlocked(const Store& store, int car) {
    if (car == Car::Ferrari && store.get(keys::kCourseLicence) == 1) return true;
    if (car == Car::VenenoRoadster && store.get(keys::kRoadLicence) == 1) return true;
    const auto gift = keys::gift(car);
    // A vehicle that has no gift key is open from the start.
    return !gift || gift->collected(store);
}

bool isPromoReward(int car) {
    return car == Car::Lykan || car == Car::Veneno || car == Car::Camaro;
}

void GiftPickup::onTriggerEnter(Collider& /*other*/) {
    for (const int car : cars_) keys::gift(car)->collect(game().store());
    game().scenes().load(scenes::kShowroom);
}

void HoverPickup::onStart() {
    if (storedCar(game().store()) != car_ || gift_.collected(game().store())) object().destroy();
}

void HoverPickup::onTriggerEnter(Collider& /*other*/) {
    gift_.collect(game().store());
    hoverButton().setActive(true);
    object().destroy();
}

void InvokeGetGift::GiftGet() {
    keys::gift(Car::Camaro)->collect(game().store());
}

void VideoEnd::VideoEndBtn() {
    const int PromonumInt = game().store().get(keys::kPromoReward);
    // A stored number other than the three rewards grants nothing, but the button still leads back
    // to the showroom.
    if (isPromoReward(PromonumInt)) keys::gift(PromonumInt)->collect(game().store());
    game().scenes().load(scenes::kShowroom);
}

}  // namespace kb
