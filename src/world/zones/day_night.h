#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace kb {

/// A day in four minutes: a clock that turns the sun, which dims to night from six in the evening to half past five in
/// the morning. It stands where the camera is.
class DayNightControllerPark : public Component {
public:
    float daySpeedMultiplier = 0.1f;  ///< Hours a second.
    float startTime = 11;
    float currentTime = 0;  ///< Hours, from 0 up to 24.
    Ref<Light> sunLight;    ///< May be left unset.
    bool controlIntensity = true;
    float xValueOfSun = 90;  ///< The sun's pitch, in degrees.
    Ref<Camera> cameraToFollow;

    /// From six in the evening to half past five in the morning.
    bool night() const { return currentTime >= kNightFrom || currentTime <= kNightTo; }

private:
    static constexpr float kNightFrom = 18, kNightTo = 5.5f;  // hours
    static constexpr float kNight = 0.1f;

    void onStart() override { currentTime = startTime; }
    void onFrame() override;
};

/// Lights the park's lamps while its clock says night, from the moment its sun begins to set.
class DayNightLamps : public Component {
public:
    Ref<DayNightControllerPark> clock;
    List<Ref<Object>> lamps;

private:
    void onFrame() override {
        for (const Ref<Object>& lamp : lamps) lamp->setActive(clock->night());
    }
};

}  // namespace kb
