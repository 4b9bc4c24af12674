#pragma once

#include "drivescene/course_faults.h"
#include "drivescene/gear_swich.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

/// The first of a zone's two codes. The crossing's arms are numbered: the route comes in by the first and leaves by the
/// third, then comes in by the second and leaves by the first.
namespace InCode {
enum Code : int {
    None,
    BackOnRing,   ///< After the turn out of the first arm.
    OffRing,      ///< After the turn into it.
    ParkingArea,  ///< Runs the parking's clock.
    PastBay,
    Bay,
    BayEnd,
    HillBoxLower,
    HillBoxUpper,
    AfterHill,
    SecondArm,
    Acceleration,
    StopLine1 = 111,
    StopLine2 = 222,
    StopLine3 = 333,  ///< Never on the route.
    WrongWay = 444,
    Crossing = 888,
};
}  // namespace InCode

/// The second.
namespace OutCode {
enum Code : int {
    None,
    BeforeTurnIn,   ///< On the ring, before the first arm.
    BeforeTurnOut,  ///< In that arm, before the ring.
    ParkingPassed,
    HillTop,
    BelowHillBox,
    HillFoot,
    Turn1,  ///< Three turns lead from the parking back to the crossing,
    Turn2,
    Turn3,
    Turn4,  ///< and two more to the acceleration section.
    Turn5,
    Result,
    BayMouth = 44,
    Exit1 = 111,
    Exit2 = 222,  ///< Never on the route.
    Exit3 = 333,
    WrongWay = 444,
};
}  // namespace OutCode

inline constexpr int kParkingZones = 4;   ///< `Tvar`, once all of them have been entered in their order.
inline constexpr int kHillStopMade = 77;  ///< `Uvar`, once the brake has been held for long enough.

/// The values of `TparkingChk`.
namespace Parked {
enum Progress : int { No, InBay, Braked };
}  // namespace Parked

/// Marks a scene as the course test, and remembers the last codes that the car has met.
class SceneGinung : public Component {
public:
    Ref<GearSwich> imt3;
    int GvarIn = InCode::None;
    int GvarOut = OutCode::None;

private:
    void onStart() override { imt3->checkScene = TestKind::Course; }
};

/// A zone of the course. Its two codes, and those met before it, decide what it judges.
class GStopLinecollider : public Component {
public:
    int InColl = InCode::None;
    int OutColl = OutCode::None;
    Ref<MeshRenderer> UpC;  ///< For a stop line: the light, whose texture offset is its phase.
    Ref<GearSwich> imt3;
    Ref<SceneGinung> imt4;

private:
    static constexpr float kHoldTime = 3;       // seconds
    static constexpr float kParkingTime = 120;  // seconds

    // line_judge.cpp
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onFrame() override;
    void deduct(CourseFault::Code code) const;
    void disqualify(CourseFault::Code code) const;
    void judgeSignal();
    void judgeRoute() const;
    bool endsTurn() const;
    void WayLightChk2();

    // manoeuvres.cpp
    void enterHill();
    void stayOnHill();
    void timeHill();
    void enterParking();
    void stayInParking();
    void timeParking();

    // Seconds left.
    float mytimer2 = 2;               ///< To be driven fast.
    float mytimer10 = kHoldTime;      ///< To hold the brake on the hill.
    float mytimer30 = 30;             ///< To clear the hill.
    float mytimer20 = 20;             ///< To stand in the crossing.
    float mytimer120 = kParkingTime;  ///< To park.
    bool AniImsi = false;             ///< The stop on the hill has been asked for.
    bool CrossImsi = false;           ///< Standing in the crossing has been marked.
};

}  // namespace kb
