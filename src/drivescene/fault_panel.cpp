/*
 * Records a fault or result, takes off its points, and holds the drive still behind a panel until
 * it is closed. gamjumwin looks the code up in a table that decides the points, the texts and the
 * buttons, then stops the clock. gamjumokwin is its counterpart: it resumes the drive and empties
 * the panel for the next fault.
 */
#include <algorithm>

#include "common/fault_log.h"
#include "common/play_mode.h"
#include "drivescene/course_faults.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"

namespace kb {
namespace {

// Only Deduction makes gamjumwin change the score. The points of DeductedByCaller are merely
// shown, so a caller that wants them off must call deduct itself.
enum class Kind {
    Deduction,
    DeductedByCaller,
    Notice,
    Disqualification,
    Result,
};

// Points left at 0 keep the panel's second line blank, unless the kind is Result, which puts its
// own detail there.
struct Penalty {
    int code;
    Kind kind;
    int points = 0;
};

// Searched by code, and the first match wins, so a second row for the same code would have no
// effect. The code is also the message slot of the panel's text, except for NoParkingBrake, which
// has a slot of its own.
constexpr Penalty kPenalties[] = {
    {CourseFault::ActedEarly, Kind::DeductedByCaller, 5},
    {CourseFault::WrongControl, Kind::DeductedByCaller, 5},
    {CourseFault::TooLate, Kind::DeductedByCaller, 5},
    {CourseFault::SuddenStopMissed, Kind::DeductedByCaller, 10},
    {CourseFault::RedLight, Kind::Disqualification},
    {CourseFault::OffCourse, Kind::Disqualification},
    {CourseFault::NoSignalAtCrossing, Kind::Deduction, 5},
    {CourseFault::ParkingOutOfOrder, Kind::Deduction, 5},
    {CourseFault::ParkingSkipped, Kind::Disqualification},
    {CourseFault::NoStopOnHill, Kind::Disqualification},
    {CourseFault::RolledBack, Kind::Deduction, 10},
    {CourseFault::RolledFarBack, Kind::Disqualification},
    {CourseFault::TooSlowInSection, Kind::Deduction, 10},
    {CourseFault::LineTouched, Kind::Deduction, 15},
    {CourseFault::HillStartLate, Kind::Notice},
    {CourseFault::Speeding, Kind::Deduction, 3},
    {CourseFault::EngineStopped, Kind::Deduction, 5},
    {CourseFault::BlockedCrossing, Kind::Deduction, 5},
    {CourseFault::ParkingLineTouched, Kind::Deduction, 10},
    {CourseFault::ParkingTooLong, Kind::Deduction, 10},
    {CourseFault::KerbHit, Kind::Disqualification},
    {CourseFault::NoSignal, Kind::Deduction, 5},
    {CourseFault::NoSignalAtStart, Kind::Deduction, 5},
    {CourseFault::SignalLeftOn, Kind::Deduction, 5},
    {CourseFault::NoSignalAtFinish, Kind::Deduction, 5},
    {CourseFault::Passed, Kind::Result},
    {CourseFault::Failed, Kind::Result},
    {CourseFault::NeverStarted, Kind::Disqualification},
    {CourseFault::Collision, Kind::Disqualification},
    {CourseFault::NearCollision, Kind::Disqualification},
    {CourseFault::ParkedInWrongLane, Kind::Disqualification},
    {CourseFault::OverTime, Kind::Deduction, 3},
    {CourseFault::GotOut, Kind::Disqualification},
    {CourseFault::Parked, Kind::Notice},
    {CourseFault::NoParkingBrake, Kind::Deduction, 10},
};

}  // namespace

void GearSwich::gamjumwin(int code) {
    // Logged before the lookup, so that codes without a row in the table are recorded too.
    scene().system<FaultLog>().faults.push_back({FaultLog::Test::Course, code});
    if (code == CourseFault::NoParkingBrake) pointer3->setActive(false);

    const Penalty* penalty = std::ranges::find(kPenalties, code, &Penalty::code);
    // A code without a row counts as a notice: it costs nothing and sets no text, but still opens
    // the panel and stops the clock.
    const Kind kind = penalty == std::end(kPenalties) ? Kind::Notice : penalty->kind;
    if (penalty != std::end(kPenalties)) {
        if (kind == Kind::Deduction) deduct(penalty->points);
        gamjumtxt->setText(gamjumtxtGp(code == CourseFault::NoParkingBrake ? int{Message::NoParkingBrake} : code));
        if (kind == Kind::Result) {
            gamjumtxt2->setText(gamjumtxtGp(code == CourseFault::Passed ? Message::PassDetail : Message::FailDetail));
        } else {
            gamjumtxt2->setText(penalty->points == 0 ? "" : std::to_string(-penalty->points));
        }
    }

    gamjumokchk = 0;
    // The road test's score knows nothing of these disqualifications, so driving on from one could end in a pass.
    const bool over = kind == Kind::Result || (kind == Kind::Disqualification && SceneChk == PlayMode::RoadTest);
    // A deduction or notice shows only ButtonCh1 and a result only ButtonCh3. A disqualification
    // shows all three, or just the last two in the road test.
    ButtonCh1->setActive(!over);
    ButtonCh2->setActive(kind == Kind::Disqualification);
    ButtonCh3->setActive(kind == Kind::Disqualification || kind == Kind::Result);
    PanelAnim->setActive(true);
    game().clock().timeScale = 0;
}

// Both texts are emptied because gamjumwin sets none for a code without a row, and the previous
// fault's words would come up again.
void GearSwich::gamjumokwin() {
    gamjumkey = 0;
    gamjumokchk = 1;
    resume();
    gamjumtxt->setText({});
    gamjumtxt2->setText({});
    PanelAnim->setActive(false);
}

// Changes the course score only, not the one in imt4. There is no floor: 15 points off a score of
// 5 leave -10.
void GearSwich::deduct(int points) {
    score -= points;
    scoretext->setText(std::to_string(score));
}

}  // namespace kb
