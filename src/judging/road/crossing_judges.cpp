/*
 * Judges how the car enters, turns in and leaves a signalled crossing, from lane codes, arm
 * numbers and the signal phase. The entry lane is stored in the shared `SceneJuhang` as `GvarIn`,
 * and the exit, far-side and turn checks read it there, so a stop line has to be met before them.
 * The route check instead pairs an arm in with an arm out, held in the same scene until the car
 * has left the way out. Faults go through `Gamjum`, some after a short delay.
 */
#include "judging/road/crossing_judges.h"

#include <array>

#include "car/car_controller.h"

namespace kb {
namespace {

constexpr float kTurningSpeed = 30;
constexpr float kSchoolZoneSpeed = 30;
constexpr float kTopSpeed = 70;

// Lane 34 gives arm 3. A bare arm number from 1 to 4 gives 0, which keeps far-side codes apart
// from entry lanes.
constexpr int armOf(int lane) {
    return lane / 10;
}
constexpr bool isGeneralArm(int arm) {
    return arm % 2 == 1;
}
constexpr int leftTurnLane(int arm) {
    return arm * 10 + 1;
}
constexpr int rightTurnLane(int arm) {
    return arm * 10 + (isGeneralArm(arm) ? 4 : 3);
}

// The right-turn lane is the upper limit: arm 3 runs from 31 to 34 and arm 2 from 21 to 23, so 24
// is refused.
constexpr bool isEntryLane(int lane) {
    return armOf(lane) >= 1 && armOf(lane) <= 4 && lane >= leftTurnLane(armOf(lane)) &&
           lane <= rightTurnLane(armOf(lane));
}

/// Left or Right for a lane that turns, otherwise None.
constexpr int turnOf(int lane) {
    if (!isEntryLane(lane)) return Instruction::None;
    return lane == leftTurnLane(armOf(lane))    ? Instruction::Left
           : lane == rightTurnLane(armOf(lane)) ? Instruction::Right
                                                : Instruction::None;
}

enum class Verdict { Go, Stop, NotThisSignal };

// A right-turn lane answers to the pedestrian signal. With any other phase the result is
// NotThisSignal, for which the caller neither stores the lane nor reports a fault.
Verdict verdictOn(int lane, float phase) {
    if (turnOf(lane) == Instruction::Right) {
        return phase == WalkPhase::kWait   ? Verdict::Go
               : phase == WalkPhase::kWalk ? Verdict::Stop
                                           : Verdict::NotThisSignal;
    }
    // On a general arm, lane 31 needs the left arrow and lane 32 the green; on a simultaneous arm,
    // 21 and 22 both go on `kGo`. Any other phase means Stop.
    const float go = !isGeneralArm(armOf(lane))          ? SimultaneousPhase::kGo
                     : turnOf(lane) == Instruction::Left ? GeneralPhase::kLeftArrow
                                                         : GeneralPhase::kGreen;
    return phase == go ? Verdict::Go : Verdict::Stop;
}

/// Entry lane, exit lane.
constexpr auto kMovements = std::to_array<std::pair<int, int>>({
    {11, 21},
    {12, 31},
    {13, 32},
    {14, 43},
    {21, 31},
    {21, 41},
    {22, 42},
    {23, 13},
    {31, 41},
    {32, 11},
    {33, 12},
    {34, 23},
    {41, 11},
    {41, 21},
    {42, 22},
    {43, 33},
});

}  // namespace

void StopLineJudge::onTriggerEnter(Collider& /*other*/) {
    imt4->CRvarOut = 0;
    // Read before the judging below, which works from `StopLineY`; without a signal, the last
    // value stays.
    if (imtS) StopLineY = imtS->vPos;
    judgeTurnOnRed();
    if (isEntryLane(InColl)) {
        const Verdict verdict = verdictOn(InColl, StopLineY);
        // Stored on Go alone. Otherwise `GvarIn` keeps its earlier lane, and `judgeExit` pairs
        // that one with the exit.
        if (verdict == Verdict::Go) imt4->GvarIn = InColl;
        if (verdict == Verdict::Stop) imt4->Gamjum(RoadFault::SignalIgnored);
    }
    if (OutColl != 0) judgeExit();
    if (InColl >= 1 && InColl <= 4) judgeFarSide();
}

void StopLineJudge::judgeExit() {
    // From lane 12, exit lane 31 is in the table and is stored; exit lane 32 is not, and is
    // reported.
    if (std::ranges::count(kMovements, std::pair(imt4->GvarIn, OutColl)) > 0) {
        imt4->GvarOut = OutColl;
    } else {
        imt4->Gamjum(RoadFault::WrongExitLane);
    }
}

void StopLineJudge::judgeFarSide() {
    if (StopLineY == WalkPhase::kWalk) imt4->Gamjum(RoadFault::PedestriansEndangered);
    const int turn = turnOf(imt4->GvarIn);
    // The signal matters only on the arm into which the entry lane's turn leads.
    if (armAfter(armOf(imt4->GvarIn), turn) != InColl) return;
    // The signal is checked at once; just the report waits.
    if (!(turn == Instruction::Left ? leftSignalled() : rightSignalled()))
        callAfter("WayLightChk", 0.3f, &StopLineJudge::WayLightChk);
}

void StopLineJudge::onTriggerExit(Collider& /*other*/) {
    // The light may have changed while the car stood on the line, so the phase is read again.
    if (imtS) StopLineY = imtS->vPos;
    const bool drivingOn = imt3->breakon == 0 && imt3->lever() == Lever::Drive;
    if (isEntryLane(InColl) && verdictOn(InColl, StopLineY) == Verdict::Stop && drivingOn)
        imt4->Gamjum(RoadFault::RanTheSignal);
}

void LightJudge::judgeTurnOnRed() {
    // For a right turn from a general arm, the left arrow counts as red too, as does red with
    // yellow.
    const bool red = isGeneralArm(armOf(InColl))
                         ? StopLineY == GeneralPhase::kRed || StopLineY == GeneralPhase::kRedYellow ||
                               StopLineY == GeneralPhase::kLeftArrow
                         : StopLineY == SimultaneousPhase::kRed;
    if (turnOf(InColl) == Instruction::Right && red && imt3->Rightturn == 0) imt4->Gamjum(RoadFault::RanTheSignal);
}

void StopLinecollider1::onTriggerEnter(Collider& /*other*/) {
    // `CharoChange` counts the lane zones left in `i`; clearing it keeps lanes from before this
    // zone out of its two-lane check.
    imt4->i = 0;
    const int turn = turnOf(imt4->GvarIn);
    if (turn == Instruction::None) return;
    if (InColl == kInTurn && imt->currentSpeed > kTurningSpeed) imt4->Gamjum(RoadFault::TurnTooFast);

    const bool left = turn == Instruction::Left;
    // The code for a right turn is built from the arm left behind, so arm 3 gives 213; for a left
    // turn it is built from the arm reached.
    if (InColl == wrongLaneCode(armOf(imt4->GvarIn), turn)) {
        imt4->Gamjum(left ? RoadFault::WrongLaneAfterLeftTurn : RoadFault::WrongLaneAfterRightTurn);
    }
}

void StopLinecollider1::onTriggerStay(Collider& /*other*/) {
    if (imt->currentSpeed > kTopSpeed) imt4->Gamjum(RoadFault::Speeding);
    if (imt->currentSpeed > kSchoolZoneSpeed && imt4->SafeZoneChk == 1) {
        // Cleared so that the fault is not repeated on each further call in the zone.
        imt4->SafeZoneChk = 0;
        imt4->Gamjum(RoadFault::SchoolZoneSpeeding);
    }
}

void CourseOutCk::onTriggerEnter(Collider& /*other*/) {
    SceneJuhang& test = *imt4;
    // A car that rocks or backs over the edge of the same zone has not come in a second time.
    if (CollInN != 0 && test.CourseIn != 0 && test.CourseIn != CollInN) test.Gamjum(RoadFault::OffRoute);
    if (test.CourseIn == 0) test.CourseIn = CollInN;
    if (CollOutN != 0) test.CourseOut = CollOutN;
    // The way in and the way out are separate zones, so nothing can be compared until both have
    // been met.
    if (test.CourseIn == 0 || test.CourseOut == 0) return;

    // From a U-turn place, only coming out at one without being told to turn round is astray. From
    // an arm, the exit must be the one that `armAfter` gives, unless there is no instruction.
    const bool astray =
        test.CourseIn == kTurnAround
            ? test.CourseOut == kTurnAround && test.NaviVar != Instruction::TurnAround
            : test.NaviVar != Instruction::None && test.CourseOut != armAfter(test.CourseIn, test.NaviVar);
    if (astray) test.Gamjum(RoadFault::OffRoute);
}

void CourseOutCk::onTriggerExit(Collider& /*other*/) {
    // Leaving the way in changes nothing, because `CourseOut` is still 0; the pair is cleared
    // after the way out.
    if (imt4->CourseOut != 0) imt4->CourseIn = imt4->CourseOut = 0;
}

void UturnLinecolliderIlban_1::onTriggerEnter(Collider& /*other*/) {
    // The lights are read on entry and not again when the delayed fault is given.
    if (!C_Left->activeInScene() && H_Green->activeInScene())
        callAfter("UturnGam", 1, &UturnLinecolliderIlban_1::UturnGam);
}

}  // namespace kb
