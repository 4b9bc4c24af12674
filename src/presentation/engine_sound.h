#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"

namespace kb {

class CarControleScriptAndroid;

/// A running engine as sixteen loops, each of a narrow band of engine speeds, cross-faded by a simulated speed. That
/// follows a wheel through a gearbox that exists only for the ear; in neutral it follows the accelerator.
class EngineSound : public Component {
public:
    Ref<CarControleScriptAndroid> imt;
    List<Ref<AudioSource>> layers;  ///< From the slowest.
    List<Ref<WheelCollider>> Fly;   ///< The wheel to follow, by the car's `TireWD`.
    List<float> gearRatio;          ///< From the lowest gear.
    float gearUpRPM = 700;          ///< Engine speeds are in a unit of their own; the layers end at 806.
    float gearDownRPM = 300;
    float RangeDivider = 4;  ///< A layer fades out over this part of the way to the next one's top.

    float engineRPM = 0;
    int currentGear = 0;

    /// The accelerator goes down, and comes up.
    void BtnDown();
    void BtnUp();

private:
    void onEnable() override;
    void onFrame() override;
    void followEngine();
    void mixLayer(int index);
    void AutoGears();
    /// Negative in reverse.
    float rpmIn(int gear) const;

    int BtnChk = 0;        ///< The accelerator is held.
    int FirstChk = 0;      ///< It has been pressed since the lever came to neutral.
    float fDeltaTime = 0;  ///< Seconds since it was last pressed or released.
};

}  // namespace kb
