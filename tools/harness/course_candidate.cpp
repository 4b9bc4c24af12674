/*
 * Takes the course test in a player's place: it opens a stage from the carousel, answers the
 * examiner's steps at the controls and then drives the route. The cockpit's fields are the shared
 * state, telling which step is due, which lamps are lit and whether a manoeuvre has counted.
 * take() answers first, then does the hill and the bay if they lie within the stage, and ends with
 * the drive past the stage's end. Driving along the route goes through follow(), whose callback
 * adjusts speed, stops and switches each frame as the public flags allow. `lateness` delays most
 * reactions.
 */
#include "harness/course_candidate.h"

#include <fmt/core.h>

#include "judging/course/line_judge.h"
#include "judging/signals/traffic_lights.h"
#include "menu/stage_carousel.h"

namespace kb {
namespace {

using namespace course;

constexpr float kPatience = 30;  // seconds
constexpr float kManoeuvringSpeed = 6;
constexpr float kFastSpeed = 24;

float along(const Pose& place) {
    return alongRoute(place.position);
}

}  // namespace

// The scene must already hold the examiner, and the bay is chosen here once from `SaveData2`, so
// the car has to be settled before this is built.
CourseCandidate::CourseCandidate(Playtest& play, TestDriver& driver)
    : play_(play),
      driver_(driver),
      hands_(driver.hands),
      hub_(driver.cockpit()),
      examiner_(*play.game.scene().root().getBelow<CourseExaminer>()),
      bay_(bayFor(hub_.SaveData2)) {}

void CourseCandidate::choose(int stage) {
    const ScrollRectSnap_CS& carousel = *hub_.scrollp->get<ScrollRectSnap_CS>();
    play_.wait(0.8f);
    // One tap moves towards the stage and the wait lets the carousel settle before it is read
    // again. A number of `Count` or more skips this and opens the whole test.
    for (int tries = 0; stage < CourseStage::Count && carousel.centred() != stage && tries < 20; ++tries) {
        play_.tap(carousel.centred() < stage ? "scrollp/Next" : "scrollp/Previous");
        play_.wait(0.4f);
    }
    play_.tap(stage < CourseStage::Count ? fmt::format("Stage{}", stage) : "WholeTest");
    play_.wait(1.6f);
    // A carousel that is still showing means that the tap opened nothing.
    if (hub_.scrollp->activeSelf()) throw PlaytestError(fmt::format("stage {} does not open", stage));
}

bool CourseCandidate::take() {
    const auto number = static_cast<CourseStage::Number>(std::min<int>(hub_.Buttoncheck, CourseStage::FullCourse));
    answerUntil(CourseStep::Driving);
    if (number != CourseStage::Controls && !halted()) {
        const float from = along(stage(number).start), to = along(stage(number).end);
        // Both ends are exclusive, so a manoeuvre exactly at the stage's start or end is left out.
        const auto includes = [&](const Pose& place) { return from < along(place) && along(place) < to; };
        if (includes(onHill(kHillBoxTo)) && !stopOnHill()) return false;
        if (includes(inLane(Bay::kX, kNorth, East))) {
            if (!reverseIntoBay()) return false;
            // This has to bring a halt within a second, and the button must be tapped before the
            // car can leave the bay.
            hands_.flick(hub_.sidegearobject);
            if (!hands_.waitUntil([this] { return halted(); }, 1)) return false;
            hands_.tap(*hub_.ButtonCh1);
            if (!leaveBay()) return false;
        }
        // Three metres over, so that the car crosses the end and does not stop at it. The result
        // is not used, since a halt may cut the drive short; the next check decides.
        follow(to + 3);
    }
    // Success needs a halt too, one that does not show `ButtonCh1`; simply running out of road is
    // a failure.
    return hands_.waitUntil([this] { return halted(); }, 3) && !hub_.ButtonCh1->activeSelf();
}

bool CourseCandidate::asked(CourseStep::Number step) {
    const auto ready = [&] { return halted() || (hub_.audiovar == step && !examiner_.speaking()); };
    // The wait also ends on a halt, so that is checked again before the delay.
    if (!hands_.waitUntil(ready, kPatience) || halted()) return false;
    hands_.wait(lateness);
    return true;
}

bool CourseCandidate::answerUntil(CourseStep::Number last) {
    using namespace CourseStep;
    const auto flick = [this](const Telltale& telltale) { return [this, &telltale] { hands_.flick(telltale); }; };
    const auto thenRest = [this](const std::function<void()>& action) {
        // `action` is copied, because the parameter is gone by the time the answer runs.
        return [this, action] {
            action();
            hands_.press(Pedal::None);
        };
    };
    const bool manual = hasManualGearbox(hub_.SaveData2);
    // Read once on entry, so that switching on and switching off use the same side.
    const Telltale& signal = hub_.randomvar == 0 ? hub_.arrow1 : hub_.arrow2;
    const auto moveOff = [this] {
        driver_.setParkingBrake(false);
        driver_.select(Lever::Drive);
    };
    // The rows must stay in ascending order of step, as the loop stops at the first that reaches
    // `last`.
    const std::pair<Number, std::function<void()>> answers[] = {
        {Belt, [this] { driver_.fastenBelt(); }},
        {Engine, thenRest([this] { driver_.startEngine(); })},
        {IntoGear, [&] { driver_.select(manual ? Lever::Reverse : Lever::Drive); }},
        {OutOfGear, thenRest([this] { driver_.select(Lever::Park); })},
        {LightsOn, flick(hub_.lightobject)},
        {HighBeam, flick(hub_.lightupobject)},
        {LowBeam, flick(hub_.lightobject)},
        {LightsOff, flick(hub_.lightobject)},
        {SignalOn, flick(signal)},
        {SignalOff, flick(signal)},
        {WipersOn, flick(hub_.wiperobject)},
        {WipersOff, flick(hub_.wiperobject)},
        {MoveOff, moveOff},
    };
    for (const auto& [step, answer] : answers) {
        if (step >= last) break;
        // Steps already behind the examiner are skipped, so a stage may begin in the middle of the
        // list.
        if (step < hub_.audiovar) continue;
        if (!asked(step)) return false;
        answer();
    }
    if (hub_.audiovar == Driving && hub_.sidegearswnum == 0) moveOff();  // a stage that begins on the way
    return hands_.waitUntil([&] { return hub_.audiovar == last || halted(); }, kPatience) && !halted();
}

bool CourseCandidate::driveTo(const Pose& place) {
    return follow(along(place));
}

bool CourseCandidate::stopOnHill() {
    // Aims for the middle of the box, then allows 4 seconds for the stop to be counted.
    if (!driveTo(onHill((kHillBoxFrom + kHillBoxTo) / 2))) return false;
    if (!hands_.waitUntil([this] { return hub_.Uvar == kHillStopMade; }, 4)) return false;
    hands_.wait(lateness);
    return true;
}

/// For the rear axle.
Path CourseCandidate::bayToRoad() const {
    const float radius = 1.9f * driver_.wheelbase();
    const float rear = Bay::kMouth - bay_.depth + (hub_.SaveData2 == Car::Bus ? 3.6f : 2.2f);
    // The straight and the curve add up to `kNorth`: from `rear`, it goes `kNorth - rear - radius`
    // north and the turn adds `radius`. The last 2.5 metres then run along the lane.
    return PathPen(plan(Bay::kX, rear), North).straight(kNorth - rear - radius).turn(90, radius).straight(2.5f).path;
}

bool CourseCandidate::reverseIntoBay() {
    if (!driveTo(inLane(kParkingFrom, kNorth, East))) return false;
    const Path way = bayToRoad();
    // It ends at the last point of `way`, which is where the reversed path begins, so the car
    // passes the bay by just enough to back in.
    const Path past{driver_.axlePoint(0), plan(Bay::kX, kNorth), way.back()};
    return driver_.drive({.path = past, .speed = 9, .guide = 0}) &&
           driver_.drive({.path = paths::reversed(way), .speed = kManoeuvringSpeed, .backwards = true});
}

bool CourseCandidate::leaveBay() {
    hands_.press(Pedal::None);  // the parking brake has made the car forget the foot
    hands_.frame();
    driver_.setParkingBrake(false);
    Path way = bayToRoad();
    // Moving the last point further along the same lane lengthens the way out. Without a stop at
    // its end, the car rolls on into follow().
    way.back() = inLane(kParkingTo - 2, kNorth, East).position;
    return static_cast<bool>(driver_.drive({.path = way, .speed = kManoeuvringSpeed, .stopAtEnd = false, .guide = 0}));
}

bool CourseCandidate::noticed(bool condition, std::optional<double>& since) const {
    const double now = play_.game.clock().time();
    // The start time is kept while the condition lasts and cleared as soon as it fails. With a
    // lateness of 1.5, a condition true from 10.0 is noticed at 11.5, and on each later frame
    // until it ends, so a caller that flicks a switch relies on the flick to end it.
    since = condition ? std::optional(since.value_or(now)) : std::nullopt;
    return since && now - *since >= lateness;
}

bool CourseCandidate::follow(float until) {
    const float from = alongRoute(driver_.axlePoint(0.5f));
    const float fastFrom = along(inLane(kEast, kFastFrom, North)), fastTo = along(inLane(kEast, kFastTo - 9, North));
    const auto watch = [&](Intent& intent) {
        // The path is sliced from `from`, so adding it turns metres of the path into metres of the
        // route.
        const float here = from + intent.along;
        if (speedsUp && here > fastFrom && here < fastTo) intent.speed = kFastSpeed;
        if (obeysLights) obeyLights(intent, here);
        // This comes after the speeding up so that its speed of 0 wins; `meddle` runs last and can
        // change anything decided before it.
        if (heedsAlarm) heedAlarm(intent);
        if (signals) workSignals(here);
        if (meddle) meddle(intent);
    };
    return static_cast<bool>(
        driver_.drive({.path = paths::slice(route(), from, until), .speed = speed, .timeLimit = 300, .watch = watch}));
}

void CourseCandidate::workSignals(float here) {
    const float secondLine = along(stopLines()[1]);
    const bool turning = here > secondLine - 14 && here < secondLine + 8;
    const bool left = hub_.z < StartSignal::Reminded || turning;
    const bool reminded = hub_.z == StartSignal::Reminded && hub_.arrowlight1 == 1;
    const bool finishing = hub_.endboxc == 1 && hub_.arrowlight2 == 0;
    if (left && hub_.arrowlight1 == 0) hands_.flick(hub_.arrow1);
    // If both are due, the right signal goes on first; that ends `finishing`, and the left is put
    // out on a following frame.
    if (noticed(reminded || finishing, signalSince_)) hands_.flick(finishing ? hub_.arrow2 : hub_.arrow1);
}

void CourseCandidate::obeyLights(Intent& intent, float here) {
    constexpr float kSight = 30, kTooLateToStop = 9;  // metres
    for (const Pose& line : stopLines()) {
        // Measured from the nose to a point 1 metre short of the line.
        const float room = along(line) - here - driver_.noseAhead() - 1;
        if (room < -1 || room > kSight) continue;
        const float phase = play_.game.scene().find("CrossSign")->get<SignLightAniDONGSI_Ginung>()->vPos;
        // Once waiting, it waits until go. Otherwise a car that began braking at 12 metres, before
        // red, would change its mind on coming within 9. First seen at 6 metres, the same phase
        // lets it drive on until red.
        waiting_ =
            phase != SimultaneousPhase::kGo && (waiting_ || phase == SimultaneousPhase::kRed || room > kTooLateToStop);
        if (waiting_) intent.stopAt = std::min(intent.stopAt, intent.along + room);
    }
}

void CourseCandidate::heedAlarm(Intent& intent) {
    using namespace CourseStep;
    const int step = hub_.audiovar;
    // The lit hazard lamp keeps the car standing after the step has moved on, until the lamp is
    // out.
    if (noticed(step == SuddenBrake || step == SuddenHazards || hub_.dangerlight == 1, alarmSince_)) intent.speed = 0;
    const bool on = step == SuddenHazards && hub_.dangerlight == 0;
    const bool off = step == SuddenRelease && hub_.dangerlight == 1 && !examiner_.speaking();
    // A timer of its own, cleared when the lamp changes, gives switching off its full delay as
    // well.
    if (noticed(on || off, hazardsSince_)) hands_.flick(hub_.dangerobject);
}

}  // namespace kb
