#pragma once

// The zones along the road test's route: its start, its guidance, the school zone, the stopped trucks and the end.

#include "engine/animation/animator.h"
#include "judging/road/scene_juhang.h"

namespace kb {

/// The zones of pulling away, which count the steps together: the start box, two in which the left signal should be
/// off again, and two round the first right turn.
class StartCol : public RoadJudge {
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void StartLightChk();
    void StartLightChk2();
    void hideReminder();
};

/// The line of the parking bay.
class ParkingCol : public RoadJudge {
    void onTriggerEnter(Collider& /*other*/) override { imt4->Gamjum(RoadFault::ParkingLineTouched); }
};

/// The space to be left round a stopped truck.
class StopTruck2 : public RoadJudge {
public:
    static constexpr int kTooClose = 333;
    static constexpr int kHit = 444;

    int CollName = kTooClose;

private:
    void onTriggerEnter(Collider& other) override;
};

/// The same on the truck itself, which also blinks its hazard lights.
class StopTruck : public StopTruck2 {
public:
    List<Ref<Object>> lenses;

private:
    void onStart() override;
    void allowlight2() { light(false); }
    void allowlight3() { light(true); }
    void light(bool on);
};

/// Gives the next instruction, with its distance.
class NaviColl : public RoadJudge {
public:
    int NaviNum = Instruction::None;
    int CollN = 0;  ///< 300, 150 (announced as 100) or 10 metres; any other value announces none.
    int Navi2 = 0;  ///< An ArrowStyle.

    Ref<Object> NaviObject2;  ///< The distance panel.
    Ref<Animator> NaviAnim;   ///< Slides it in while "Open" is set.
    Ref<Text> Mtext;
    Ref<Image> NaviObject;
    List<Sprite> NaviSprites;  ///< Left, right, straight on, turn around.

private:
    void onTriggerEnter(Collider& other) override;
    void NaviOff();
    void NaviOff2() { NaviObject2->setActive(false); }
};

/// Tells a candidate on the help line what the road ahead asks for, for as long as the car is in the zone.
class RouteAdvice : public RoadJudge {
public:
    Words advice;
    int phrase = 0;  ///< A Phrase to speak on entering, if any.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    std::string shown_;
};

/// Hides the route arrow behind a manoeuvre.
class Navi2onoff : public RoadJudge {
    void onTriggerExit(Collider& other) override;
};

/// A school zone. A candidate's speed is judged in it; a free driver only hears a chime.
class SafeZoneEnt : public RoadJudge {
public:
    Ref<AudioSource> SpeedDing;
    Ref<AudioSource> SchoolExit;

    explicit SafeZoneEnt(int chimeSpeed = 30) : chimeSpeed_(chimeSpeed) {}

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    int chimeSpeed_;
};

/// The same on a fast road.
class SafeZoneEnt2 : public SafeZoneEnt {
public:
    SafeZoneEnt2() : SafeZoneEnt(100) {}
};

}  // namespace kb
