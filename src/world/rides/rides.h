#pragma once
// Vehicles that carry the player's car: while it is inside a ride's trigger, the car's object is a child of the ride,
// and so goes where it goes.

#include "engine/ui/image.h"
#include "world/drive_cameras.h"
#include "world/rides/waypoints_traveler.h"

namespace kb {

/// A plane that the car drives into; it takes off 20 s later. Its door has a button, shown only near it.
class Airplane : public Component {
public:
    Ref<WaypointsTraveler> planesc;
    Ref<Object> Plane;
    Ref<Object> MainCar;
    Ref<Object> ParentObject;
    Ref<Object> ChildObject, ChildObject2;  ///< What it carries,
    Ref<Object> ChildObject3;               ///< or this instead while ChildObject4 is active.
    Ref<Object> ChildObject4;
    Ref<Object> anotherColl;  ///< Hidden while the car is aboard.
    Ref<AudioSource> Audio1;  ///< Take-off.
    DriveCameras cameras;

    Ref<Object> PlaneDoorbutton;
    Ref<Image> Doorobject;
    Sprite Dooron, Dooroff;
    Ref<Animator> anim;
    int DoorChk = 0;      ///< 1 while the door is down.
    int DoorTimeChk = 1;  ///< 1 when the button may act.
    float Cardistance = 0;

    /// The door button's handler.
    void Door();

private:
    static constexpr float kButtonWithin = 4000;  ///< Square metres.

    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void DoorTime() { DoorTimeChk = 1; }
};

/// Carries the car on the monorail.
class MonorailUp : public Component {
public:
    Ref<Object> ParentObject;
    Ref<Object> ChildObject, ChildObject2;  ///< The first active one is carried.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// A platform's edge barrier, sunk while the ride stands at the platform and raised again as it leaves, so that nobody
/// drives off the edge while the ride is away.
class PlatformGate : public Component {
public:
    Ref<WaypointsTraveler> ride;
    Ref<Object> stop;       ///< Where the ride stands at the platform.
    Ref<Animator> gate;     ///< "GateOpen" sinks the barrier, "GateShut" raises it.
    Ref<Collider> barrier;  ///< Solid unless the barrier is wholly sunk.

private:
    static constexpr float kStanding = 0.5f;  ///< Metres from the stop within which a still ride is in.

    void onStep() override;
};

/// A shed's door that opens for a vehicle coming along the way through it and shuts again behind it: open while the
/// vehicle's middle is within `reach` of the door, along the door's forward axis.
class ShedDoor : public Component {
public:
    Ref<Object> vehicle;
    Ref<Animator> door;  ///< "DoorOpen" and "DoorShut"; as built, it is shut.
    float reach = 20;    ///< Metres: half the vehicle's length, and as far again as it goes while the door opens.

private:
    bool open_ = false;

    void onFrame() override;
};

/// A ferry that runs forwards over a short course and starts it again.
class BoatMove : public Component {
public:
    Ref<Object> Boat;
    Ref<Object> BoatOriginPosition;
    float Velocity = 1;  ///< Metres a second.
    Ref<Object> ParentObject;
    Ref<Object> ChildObject;

private:
    static constexpr float kCourseEnd = 4.9f;  ///< Of the boat's local z.

    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace kb
