#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

/// Drives a traffic vehicle round a closed list of waypoints, braking for whatever its one ray finds ahead.
class AICAR : public Component {
public:
    int Bus = 0;
    int DumpTruck = 0;
    int RingWay = 0;          ///< Brakes as hard as it can, whatever the distance.
    int LeftTurnCar = 0;      ///< Signals left only with 0 or 14.
    bool WheelArrow = false;  ///< Its wheel meshes were built facing the other way.

    List<Ref<Object>> path;
    int currentPathObj = 0;  ///< The waypoint that it is driving to.
    Ref<Object> MainCar;
    Ref<Object> Busstop;        ///< What a bus's ray stops for; it is taken away when the bus has waited.
    Ref<Object> BusNtransform;  ///< The point of a bus that follows the waypoints.

    Ref<RigidBody> RGBDY;
    Vec3 centerOfMass = kZero;
    List<Ref<WheelCollider>> wheels;  ///< FL, FR, RL, RR, and a dump truck's RL2 and RR2.
    List<Ref<Object>> wheelMeshes;    ///< In the same order.

    Ref<MeshRenderer> brakingMesh;
    MaterialPtr idleBrakeLight;
    MaterialPtr activeBrakeLight;
    Ref<Object> bugattiBrake;  ///< If set, this lamp is shown instead.
    Ref<Object> LensFL;
    Ref<Object> LensFR;
    Ref<Object> LensRL;
    Ref<Object> LensRR;

    float maxSteer = 15;      ///< Degrees, for a waypoint square to the side.
    float maxTorque = 80;     ///< N m a wheel. The motor never eases by itself, so the drag sets the cruising speed.
    float topSpeed = 200;     ///< km/h
    float distFromPath = 10;  ///< Metres from a waypoint at which it turns to the next.

    float currentSpeed = 0;  ///< km/h, by the left rear wheel.
    bool isBraking = false;

private:
    enum Wheel { kFrontLeft, kFrontRight, kRearLeft, kRearRight, kFourWheels };
    enum class Range { Off, Long, Short };

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onContactEnter(const Collision& collision) override;
    /// To where it was enabled, at rest, and heading for the waypoint that it was heading for then.
    void goBack();

    void steer();
    void sense();
    void brakeFor(const Object& obstacle, float distance);
    void AIMove();
    void drive();
    /// On the first `count` wheels.
    void setTorques(float motor, float brake, int count);
    void turnWheelMeshes();
    void BusCol() { Busstop->setActive(false); }

    void showBrakeLamps();
    void startBlinker();
    void stopBlinker();
    void allowlightL1() { lightSide(*LensFL, *LensRL, false); }
    void allowlightL2() { lightSide(*LensFL, *LensRL, true); }
    void allowlightR1() { lightSide(*LensFR, *LensRR, false); }
    void allowlightR2() { lightSide(*LensFR, *LensRR, true); }
    static void lightSide(Object& front, Object& rear, bool on);

    Range stopchk = Range::Off;
    float sensorLength = 25;
    float frontSensorStartPoint = 0;
    float frontSensorSideDistance = 0;
    float spinAngle = 0;
    bool BrakVar = false;  ///< The brake lamps are lit.
    bool SlowZone = false;
    bool arrowlightOnOff = false;  ///< In a zone for signalling.
    bool arrowlight1 = false;      ///< It has yet to start signalling there.
    bool ArrowZone = false;        ///< It need not slow down there.
    int AICarLightColName = 0;     ///< Its TrafficLane.
    Pose backUp_;                  ///< Where it was when enabled,
    int BackUpcurrentPathObj = 0;  ///< and heading for which waypoint.
};

/// Makes a wheel's mesh follow its collider.
class AIWheelScript : public Component {
public:
    Ref<WheelCollider> myWheelCollider;

private:
    void onStep() override { object().setPose(myWheelCollider->worldPose()); }
};

}  // namespace kb
