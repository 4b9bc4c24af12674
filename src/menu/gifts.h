#pragma once

// Everything that unlocks a vehicle or a hover mode. Any collider sets a pickup off, so they belong on the zone layer.

#include <vector>

#include "common/car_index.h"
#include "common/settings.h"
#include "engine/scene/object.h"

namespace kb {

/// Whether the showroom lets the vehicle be confirmed.
bool isUnlocked(const Store& store, int car);
/// Whether the promotional film can grant the vehicle.
bool isPromoReward(int car);

/// A trigger that unlocks vehicles and takes the player to the showroom.
class GiftPickup : public Component {
protected:
    explicit GiftPickup(std::vector<int> cars) : cars_(std::move(cars)) {}

private:
    void onTriggerEnter(Collider& other) override;

    std::vector<int> cars_;
};

template <int... kCars>
struct GiftOf : GiftPickup {
    GiftOf() : GiftPickup({kCars...}) {}
};

using CarGift = GiftOf<Car::LaFerrari>;
using CarGift_Bike = GiftOf<Car::Motorbike>;
using CarGift_Aven = GiftOf<Car::Aven>;
using CarGift_Lykan = GiftOf<Car::Lykan>;
using CarGift_Veneno = GiftOf<Car::Veneno>;
using CarGift_VenenoRs = GiftOf<Car::VenenoRoadster>;
using CarGift_G70 = GiftOf<Car::G70>;
using CarGift_Camaro = GiftOf<Car::Camaro>;
using CarGift_Mclaren = GiftOf<Car::Mclaren>;
/// All but the roadster.
using CarGift_All =
    GiftOf<Car::LaFerrari, Car::Motorbike, Car::Aven, Car::Lykan, Car::Veneno, Car::G70, Car::Camaro, Car::Mclaren>;

/// A trigger that unlocks one vehicle's hover mode on the spot. It is there only for that vehicle, and only once.
class HoverPickup : public Component {
protected:
    HoverPickup(int car, keys::Gift gift) : car_(car), gift_(gift) {}

private:
    virtual Object& hoverButton() const = 0;
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    int car_;
    keys::Gift gift_;
};

class CarGift_SianHover : public HoverPickup {
public:
    Ref<Object> SianHoverBtn;

    CarGift_SianHover() : HoverPickup(Car::Sian, keys::kSianHover) {}

private:
    Object& hoverButton() const override { return *SianHoverBtn; }
};

class CarGift_MclarenHover : public HoverPickup {
public:
    Ref<Object> MclarenHoverBtn;

    CarGift_MclarenHover() : HoverPickup(Car::Mclaren, keys::kMclarenHover) {}

private:
    Object& hoverButton() const override { return *MclarenHoverBtn; }
};

/// Unlocks the muscle convertible for a player who stays in its scene for three minutes.
class InvokeGetGift : public Component {
public:
    Ref<Object> btn;

    void GiftGet();
    void BtnOn() { btn->setActive(true); }

private:
    static constexpr float kWait = 180;  // seconds

    void onStart() override { callAfter("GiftGet", kWait, &InvokeGetGift::GiftGet); }
};

/// The button at the end of the promotional film.
class VideoEnd : public Component {
public:
    /// Grants the vehicle on offer, if it is one that can be, and returns to the showroom.
    void VideoEndBtn();
};

}  // namespace kb
