#pragma once

#include "car/car_controller.h"
#include "car/steering_wheel.h"

namespace kb {

/// Turns the steering wheel in the cabin, on whose object it sits, with the one on the screen.
class CabinWheel : public Component {
public:
    Ref<CarControleScriptAndroid> imt;

private:
    void onCreate() override { straight_ = object().localRotation(); }
    void onFrame() override { object().setLocalRotation(straight_ * euler(0, 0, -imt->imt3->wheelAngle)); }

    Quat straight_ = kNoRotation;
};

}  // namespace kb
