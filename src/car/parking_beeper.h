#pragma once

#include "drivescene/drive_state.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace kb {

class GearSwich;

/// Beeps while the car is in gear towards an obstacle that has come into the trigger on its object. It keeps no count:
/// the first obstacle to leave ends the beep.
class ParkingBeeper : public Component {
public:
    Ref<GearSwich> imt2;
    Ref<AudioSource> Beep;
    Ref<Object> Sensor1, Sensor2, Sensor3;  ///< Shown while the way is clear. Each may be unset.

protected:
    explicit ParkingBeeper(Lever::Position towards) : towards_(towards) {}

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override { Beep->stop(); }
    void showClear(bool clear);

    Lever::Position towards_;
};

/// At the rear.
class ParkingSensor final : public ParkingBeeper {
public:
    ParkingSensor() : ParkingBeeper(Lever::Reverse) {}
};

class ParkingSensorFRont final : public ParkingBeeper {
public:
    ParkingSensorFRont() : ParkingBeeper(Lever::Drive) {}
};

}  // namespace kb
