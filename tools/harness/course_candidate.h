#pragma once

#include "content/course/layout.h"
#include "drivescene/course/examiner.h"
#include "harness/test_driver.h"

namespace kb {

/// Takes the course test as a good learner would. Each part returns false if a panel, or the lack of any progress,
/// cut it short.
class CourseCandidate {
public:
    float lateness = 0.1f;  ///< Seconds from an instruction to the answer.
    float speed = 17;
    /// Runs after the candidate has made up its mind in each frame on the route, and may change that.
    std::function<void(Intent&)> meddle;

    // What a careless candidate leaves undone.
    bool signals = true;
    bool obeysLights = true;
    bool speedsUp = true;
    bool heedsAlarm = true;

    CourseCandidate(Playtest& play, TestDriver& driver);

    /// Picks a stage, or TestProgress::kWholeCourse, and waits for it to begin.
    void choose(int stage);
    /// All of the chosen stage, up to its result.
    bool take();

    /// Follows the examiner at a standstill until that step has begun.
    bool answerUntil(CourseStep::Number step);
    /// Follows the route from where the car is, and stops with its middle at that place.
    bool driveTo(const Pose& place);
    bool stopOnHill();
    /// Drives past the bay and reverses in.
    bool reverseIntoBay();
    bool leaveBay();

private:
    /// Waits for the step to begin and its instruction to end, and a little longer.
    bool asked(CourseStep::Number step);
    bool halted() const { return play_.game.clock().paused(); }
    /// True once `condition` has held for the candidate's lateness; `since` keeps the time.
    bool noticed(bool condition, std::optional<double>& since) const;
    bool follow(float until);
    void workSignals(float along);
    void obeyLights(Intent& intent, float along);
    void heedAlarm(Intent& intent);
    Path bayToRoad() const;

    Playtest& play_;
    TestDriver& driver_;
    Hands& hands_;
    GearSwich& hub_;
    const CourseExaminer& examiner_;
    course::Bay bay_;
    bool waiting_ = false;  ///< For a green light.
    std::optional<double> alarmSince_, hazardsSince_, signalSince_;
};

}  // namespace kb
