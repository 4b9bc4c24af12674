#pragma once
// The small things that the player's car sets off in the world: doors and gates that open for it, things that throw it,
// trees and boards that bend when it drives through them, and signs that blink.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"

namespace kb {

/// Throws a car into the air: traffic by its own body, the player's car by `player`, harder.
void throwCar(Collider& other, RigidBody& player);

/// Two leaves that slide open while the player's car is in the doorway, taking 2 s each way.
class AutoDoor : public Component {
public:
    Ref<Animator> anim1, anim2;  ///< "DoorAutoL", "DoorAutoR", run by the float "speed".
    int DoorChk = 0;             ///< 1 open.
    int DoorTimeChk = 1;         ///< 1 ready.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void run(float speed);
    void DoorTime();
};

/// Plays one state when the player's car comes in and another when it leaves: the stair car, the airport's gates.
class PlayOnEntry : public Component {
public:
    Ref<Animator> anim;

protected:
    PlayOnEntry(std::string_view in, std::string_view out) : in_(in), out_(out) {}

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    std::string_view in_, out_;
};

class StairCarCollider : public PlayOnEntry {
public:
    StairCarCollider() : PlayOnEntry("StairCarUp", "StairCar") {}
};
class GateCollider : public PlayOnEntry {
public:
    GateCollider() : PlayOnEntry("AirportGate", "AirportGateDown") {}
};
class GateCollider1 : public PlayOnEntry {
public:
    GateCollider1() : PlayOnEntry("AirportGate2", "AirportGateDown2") {}
};

/// The school's bell, as the player's car comes by.
class schoolRing : public Component {
public:
    Ref<AudioSource> SchoolSound;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A dog that comes out as a car comes by.
class PuppyCollider : public Component {
public:
    Ref<Object> Puppy;

private:
    void onTriggerEnter(Collider& other) override;
};

/// The horse rides on the truck if the truck is the vehicle, and stands on its island otherwise.
class HorseEnter : public Component {
public:
    Ref<Object> Horse_Truck, Horse_Island;
    int SaveData2 = 0;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Sends the player's car to `Position`; on the motorbike, whatever came in.
class CarMovePoint : public Component {
public:
    Ref<Object> MainCar;
    Ref<Object> Position;
    int SaveData = 0;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};

/// A ramp into the water that throws the car, and shows the button to fly.
class WaterJumpCol : public Component {
public:
    Ref<RigidBody> MainCar;
    Ref<Object> Flybtn;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A police car standing across the road: whoever drives into it is thrown.
class PoliceCollider : public Component {
public:
    Ref<RigidBody> MainCar;

private:
    void onTriggerEnter(Collider& other) override { throwCar(other, *MainCar); }
};

/// A tree or board that the car knocks flat while it pushes through, and that swings back up after.
class TreeBillboard : public Component {
public:
    int hitCount = 0;
    int onetime = 0;

private:
    static constexpr int kStep = 3;       // degrees more each physics step
    static constexpr int kMost = 36;      // the count after which it goes no further
    static constexpr float kBack = 0.1f;  // seconds between the steps back

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void swingBack();
    void Bongreturn();
    void tilt(float degrees);
};

/// Makes its two timed calls "Sign1P" and "Sign2P" in turn, half a period apart, while it is enabled.
class TwoPhaseBlinker : public Component {
protected:
    explicit TwoPhaseBlinker(float period) : period_(period) {}

private:
    void onEnable() override;
    void onDisable() override;
    virtual void Sign1P() = 0;
    virtual void Sign2P() = 0;

    float period_;
};

/// A camera warning sign that blinks five times a second.
class CCTV : public TwoPhaseBlinker {
public:
    Ref<Object> Sign1;

    CCTV() : TwoPhaseBlinker(0.2f) {}

private:
    void Sign1P() override { Sign1->setActive(true); }
    void Sign2P() override { Sign1->setActive(false); }
};

/// A bend sign whose two halves light in turn.
class CurveSign : public TwoPhaseBlinker {
public:
    Ref<Object> Sign1, Sign2;

    CurveSign() : TwoPhaseBlinker(1.16f) {}

private:
    void Sign1P() override;
    void Sign2P() override;
};

}  // namespace kb
