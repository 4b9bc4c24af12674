#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "presentation/vehicle_damage.h"

namespace kb {

/// A garage lift: the car that drives onto it goes up, is mended and comes down again, in 5 s each.
class Lift_UpDown : public Component {
public:
    Ref<Animator> Mcanim1;  ///< "Lift_Up", "Lift_Down".
    Ref<AudioSource> LiftSound, RepairSound;
    Ref<VehicleDamage> VD;
    int DoorChk = 0;      ///< 1 while it goes round.
    int DoorTimeChk = 1;  ///< 1 when it is ready.

private:
    static constexpr float kStage = 5;  // seconds

    void onTriggerEnter(Collider& other) override;
    void DoorTime();
    void DoorTime2();
    void DoorTime3();
};

}  // namespace kb
