#pragma once

// A scene holds far more traffic than is ever near the player. These keep the rest asleep.

#include "world/traffic/ai_car.h"

namespace kb {

/// Wakes one traffic car when the player comes near, but never so near that it is seen to appear, and puts it back to
/// sleep at its starting place when it is left behind. It must stand at that place, on an object of its own.
class AICARM : public Component {
public:
    Ref<Object> MainCar;
    Ref<Object> AICarObject;

private:
    void onEnable() override;
    void onDisable() override;
    void AIMove();

    virtual Pose startingPose() const { return object().pose(); }
    /// Square metres.
    virtual float sleepsBeyond() const { return 20000; }
    /// Seconds to the next look, in the three farthest bands of distance.
    virtual float distantPause(int band) const { return 2.54f + 1.01f * band; }

    Pose backUp_;
};

/// The same for the ring road, where cars are seen from afar. It may stand anywhere.
class AICARM_RingWay : public AICARM {
    Pose startingPose() const override { return AICarObject->pose(); }
    float sleepsBeyond() const override { return 700000; }
    float distantPause(int band) const override { return 0.54f + 0.01f * band; }
};

/// A trigger that follows one traffic car, which drives only while the player's detector touches it. Meanwhile the
/// hidden car glides along its route, so that it turns up further on.
class AICarOnOff : public Component {
public:
    Ref<Object> AICarBody;
    Ref<AICAR> imt7;
    Ref<Object> pathGroup2;  ///< The waypoints are the objects under it.
    int currentPathObj = 0;
    float speed = 4;          ///< m/s, at which the hidden car is carried along.
    float distFromPath = 10;  ///< Metres from a waypoint at which it makes for the next.

private:
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void AIMove() { object().setPosition(AICarBody->position()); }

    List<Ref<Object>> path2;
};

/// Lets a traffic car that is always shown drive only while the player's detector is near.
class ScripOnOff : public Component {
public:
    Ref<AICAR> CARscript;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void WheelColOn() { CARscript->setEnabled(true); }
    void WheelColOff();
};

/// Shows a parked vehicle only while the player is near.
class StopTruckOnOff : public Component {
public:
    Ref<Object> MainCar;
    Ref<Object> AICarBody;

private:
    void onStart() override { repeat("AIMove", 0.1f, 0.2f, &StopTruckOnOff::AIMove); }
    void AIMove();
};

/// Brings packs of traffic, and a crossing's signals, to the crossing that the player is entering.
class CrossOnOff : public Component {
public:
    struct Pack {
        Ref<Object> From;  ///< The pack.
        Ref<Object> To;    ///< Where it goes; unset, it is left alone.
    };

    Pack CarPack_X;
    Pack CarPack_Y;
    Pack CarPack_R1;  ///< These two keep their heading.
    Pack CarPack_R2;
    Ref<Object> CrossMain;  ///< The set of whichever layout this crossing has. It may be left unset.
    Ref<Object> CrossOpenOn;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Diverts the traffic's waypoints while the roundabout is occupied.
class RoundaboutChk : public Component {
public:
    struct Diversion {
        Ref<Object> S;   ///< The waypoint.
        Ref<Object> D;   ///< Where it goes.
        Vec3 M = kZero;  ///< Where it was.
    };

    std::vector<Diversion> diversions;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool diverted_ = false;
};

}  // namespace kb
