/*
 * Sets up a course drive for the tests: the base starts the scene with the stages unlocked, then
 * the constructor picks one, leaving the candidate ready to take it.
 */
#pragma once

#include "common/fault_log.h"
#include "common/scene_names.h"
#include "harness/course_candidate.h"
#include "support/drive_test.h"

namespace kb {

/// The course with every stage open and one of them begun.
struct CourseDrive : Drive {
    // Built after the Drive base, whose play and driver it uses.
    CourseCandidate candidate{play, driver};

    explicit CourseDrive(int stage, int vehicle = Car::Accent, int framesPerSecond = 30)
        : Drive({.car = vehicle,
                 .scene = scenes::kCourse,
                 .mode = PlayMode::CourseTest,
                 .framesPerSecond = framesPerSecond,
                 .prepare = [](Store& store) { store.set(keys::kCourseStage, CourseStage::FullCourse); }}) {
        // Needs the stage stored by prepare above, since choosing a locked stage throws.
        candidate.choose(stage);
    }

    std::vector<int> codes() {
        std::vector<int> raised;
        for (const FaultLog::Fault& fault : play.game.scene().system<FaultLog>().faults) raised.push_back(fault.code);
        return raised;
    }
    bool halted() { return play.game.clock().paused(); }
    // A panel is recognised by the paused clock; false means the limit ran out.
    bool waitForPanel(float limit) {
        return hands.waitUntil([this] { return halted(); }, limit);
    }
    void driveOn() { hands.tap(*cockpit.ButtonCh1); }
};

}  // namespace kb
