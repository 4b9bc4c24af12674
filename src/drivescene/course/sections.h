#pragma once

#include <array>

#include "drivescene/course/course_steps.h"
#include "drivescene/gear_swich.h"

namespace kb {

/// Sets the car and the cockpit up for the stage that the player has chosen.
class CourseSections : public Component {
public:
    struct Section {
        Ref<Object> place;    ///< Where the car begins; unset, it stays in the start box.
        Ref<Object> endchro;  ///< Marks where the stage ends. The stage of the controls has none.
    };

    Ref<GearSwich> hub;
    std::array<Section, CourseStage::Count> sections;
    Ref<Object> pols;  ///< The posts along the way out of the start box.

    /// Takes effect shortly, provided that the choice of stages has closed by then.
    void ButtoncheckFun(int section);

private:
    void ButtonInvok();
    /// Fastens the belt and starts the engine, without the instructions.
    void startUpAt(CourseStep::Number step);
};

}  // namespace kb
