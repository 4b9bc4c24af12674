#pragma once

#include <vector>

#include "car/bike_control.h"
#include "engine/physics/physics_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kb {

struct BikeUIClass {
    Ref<Image> tachometerNeedle;
    Ref<Image> barShiftGUI;  ///< The boost's reserve, as its width.
    Ref<Text> speedText;
    Ref<Text> GearText;
};

/// Follows the motorbike, or stands at one of its fixed views; shows its instruments, and takes what its on-screen
/// controls send.
class BikeCamera : public Component {
public:
    Ref<Object> target;
    Ref<Object> BikerMan;  ///< Looked at while the rider is off.
    float smooth = 0.3f;   ///< Seconds in which the chase view swings round after the bike.
    float distance = 5;
    float height = 1;
    float Angle = 20;  ///< Degrees the chase view looks down.
    std::vector<Ref<Object>> cameraSwitchView;
    BikeUIClass BikeUI;
    LayerMask lineOfSightMask = 0;  ///< What comes between the bike and the chase view, and draws it closer.
    int Switch = 0;                 ///< 0 the chase view, k the fixed view k - 1.

    // What the controls send
    void BikeAccelForward(float amount) { bikeScript->accelFwd = amount; }
    void BikeAccelBack(float amount) { bikeScript->accelBack = amount; }
    void BikeSteer(float amount) { bikeScript->steerAmount = amount; }
    void BikeHandBrake(bool held) { bikeScript->brake = held; }
    void BikeShift(bool held) { bikeScript->shift = held; }

    void CameraSwitch();
    void PoliceLightSwitch();
    /// Stands the bike back on its wheels, at most once in two seconds.
    void RestBike();
    void ShowBikeUI();
    float AdjustLineOfSight(Vec3 from, Vec3 direction);

    int gearst = 0;
    float thisAngle = -150;
    float restTime = 0;
    int PLValue = 2;

private:
    void onStart() override;
    void onFrame() override;
    void takeTarget();

    float yVelocity = 0;
    Ref<RigidBody> myRigidbody;
    Ref<BikeControl> bikeScript;
};

/// Hands the camera and the controls to one bike of several.
class BikeSwitch : public Component {
public:
    std::vector<Ref<BikeControl>> Bikes;
    Ref<BikeCamera> MyCamera;

    void CurrentBikeActive(int index);
};

}  // namespace kb
