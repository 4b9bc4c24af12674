#pragma once

// The player's car as something the driver on foot gets into and out of.

#include "onfoot/interaction.h"

namespace kb {

class Animator;
class CameraOrbitCenterInfo;
class GearSwich;

/// The car, to the driver on foot. Getting in plays the driver's door, puts the camera's orbit on the car and carries
/// the driver along with it; "perchk" then hands the drive back to the hub. The lasting interaction is sitting at the
/// wheel, and interrupting it is getting out.
class InteractionCar : public InteractiveObject {
public:
    Ref<Animator> frontLeftDoor;  ///< Plays "DoorIn" and "DoorOut".
    Ref<CameraOrbitCenterInfo> cameraCenter;
    std::string animatorTriggerInterrupt;  ///< Set on the driver's animator on getting out.
    Ref<GearSwich> imt2;
    int SaveData = 0;  ///< The car index.
    int SceneChk = 0;  ///< The play mode.
    Ref<Collider> bc;  ///< Goes off and on with the start collider.

    void ReachInteraction(Character& character) override;
    void StartInteraction(Character& /*character*/) override {}
    void InterruptInteraction(Character& character) override;
    /// Back at the wheel, if the driver has been out long enough to count as having left it; a driver who sits down
    /// sooner than that is handed the drive as soon as they have.
    void perchk();

private:
    Ref<Character> seated_;  ///< Who got in, while they sit.
    bool waitingToDrive_ = false;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    /// The car's own start trigger, for the cars that have one.
    void startTrigger();
};

}  // namespace kb
