#pragma once

// The course's small zones, each with one job.

#include "drivescene/course_faults.h"
#include "drivescene/gear_swich.h"

namespace kb {

class CourseZone : public Component {
public:
    Ref<GearSwich> imt3;
};

/// On the start box and on the two zones after it: the left signal must be on to leave the first, and off by the last.
class StartColGinung : public CourseZone {
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onFrame() override;
    void StartLightChk();
    void StartLightChk2();
};

/// The finish line: it wants the right signal, and the verdict follows.
class EndCol2 : public CourseZone {
    void onTriggerEnter(Collider& other) override;
    void EndChk() { imt3->EndInvoke(); }
};

/// Ends a stage.
class End_Charo : public CourseZone {
    void onTriggerEnter(Collider& other) override;
};

/// The approach to the finish. Only a test that has come through here earns the licence.
class endboxcollider : public CourseZone {
    void onTriggerEnter(Collider& other) override;
};

/// One of the two places of the sudden stop.
class DolBalColl : public CourseZone {
public:
    int DolBalChk = 0;  ///< The value of `randomvar` that makes it the live one.

private:
    void onTriggerEnter(Collider& other) override;
};

/// A length of kerb.
class StonTuchiColl : public CourseZone {
    void onTriggerEnter(Collider& other) override;
    void seclate();
};

/// Lines that must not be touched. However many pieces they have, they are marked at most once in ten seconds.
class LineJudge : public CourseZone {
public:
    void touch();

protected:
    explicit LineJudge(CourseFault::Code code) : code_(code) {}

private:
    void seclate() { seclate5 = false; }

    CourseFault::Code code_;
    bool seclate5 = false;
};

class YellowLineColl : public LineJudge {
public:
    YellowLineColl() : LineJudge(CourseFault::LineTouched) {}
};

/// Those of the T-parking.
class T_YellowLineColl : public LineJudge {
public:
    T_YellowLineColl() : LineJudge(CourseFault::ParkingLineTouched) {}
};

/// One straight length of a line.
class LinePiece : public Component {
public:
    Ref<LineJudge> judge;

private:
    void onTriggerEnter(Collider& /*other*/) override { judge->touch(); }
};

/// Speaks one of the hub's phrases, in the modes that have them. A warning comes after a chime.
class ColZoneEnt1 : public CourseZone {
public:
    int VoiceNum = 0;
    Ref<AudioSource> DingDong;

private:
    void onTriggerEnter(Collider& other) override;
    void VoiceIvk() { VoiceOnchk = false; }
    void DDingDDong() { imt3->VoiceMessage(VoiceNum); }

    bool VoiceOnchk = false;
};

/// Tells the candidate what comes next, aloud and on the help line, unless the examiner is waiting for something.
class CourseNotice : public CourseZone {
public:
    Words words;

private:
    void onTriggerEnter(Collider& other) override;

    bool given_ = false;
};

}  // namespace kb
