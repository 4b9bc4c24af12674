#pragma once
// A drive-through car wash: brushes that spin, heads that come down onto the car and in to its sides, water, and a
// film of water on the windscreen.

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace kb {

/// A brush, spinning about its z axis while the wash runs.
class Carwash : public Component {
public:
    float x = 0, y = 0, z = 0;  ///< Degrees; z advances.
    float sw = 1;               ///< 1 spins one way, anything else the other.
    float speedpan = 300;       ///< Degrees a second.
    int startsw = 0;            ///< 1 while the wash runs.

private:
    void onFrame() override;
};

/// A brush head or nozzle that a ray from its object brings onto the car, and that goes back where it was otherwise.
class carwashray : public Component {
public:
    Ref<Object> pt;  ///< What is moved.
    int mainsw = 0;  ///< 1 while the wash runs.
    int sw = 1;      ///< The ray's way: 1 down, 2 to the world's left, 3 to its right.

private:
    static constexpr float kSideReach = 2.4f;  // metres

    void onStart() override { pot = pt->position(); }
    void onFrame() override;

    Vec3 pot{};  ///< Where pt stood at the start.
    Vec3 ray_ = -kUp;
};

/// The wash's entry trigger: it runs from the car's entering to its leaving.
class WashSW : public Component {
public:
    Ref<carwashray> cr1, cr2, cr3, cr4;
    Ref<Carwash> cw1, cw2, cw3;
    Ref<Object> waters;
    Ref<AudioSource> CarWashSound;
    Ref<Camera> DownCamera;  ///< Whose near clip comes in, so that the brushes do not vanish into it.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void carwindowivk();
};

/// The film of water on the windscreen, placed for the vehicle.
class WashSW1 : public Component {
public:
    Ref<Object> carwindow;
    int SaveData = 0;  ///< The car index.

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void carwindowivk() { carwindow->setActive(true); }
    void carwindowivk2() { carwindow->setActive(false); }
};

}  // namespace kb
