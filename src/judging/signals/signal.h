#pragma once

#include "engine/scene/object.h"
#include "judging/signals/phases.h"

namespace kb {

/// Anything that shows a phase, for vehicles or for pedestrians.
class Signal : public Component {
public:
    float vPos;             ///< The phase.
    float mytimerSign = 3;  ///< Seconds left of it.

protected:
    /// Whether a phase is over when its time is exactly used up, or only a frame later.
    enum class Ends { AtZero, BelowZero };

    explicit Signal(float phase) : vPos(phase) {}
    bool timeIsUp(Ends ends) const { return ends == Ends::AtZero ? mytimerSign <= 0 : mytimerSign < 0; }

    /// Takes the frame's time off the phase.
    void countDown() {
        left_ -= frameTime();
        mytimerSign = static_cast<float>(left_);
    }
    /// A first phase, counted from now.
    void startTimer(float seconds) { mytimerSign = static_cast<float>(left_ = seconds); }
    /// The phase after one whose time is up. The frame by which that one overran counts against this one, and the time
    /// is kept in double precision: otherwise signals whose phases differ in length, as a crossing's do, would lose
    /// different fractions of a frame at each change, and after an hour two streams would have green together.
    void followOn(float seconds) { mytimerSign = static_cast<float>(left_ += seconds); }

private:
    double left_ = 3;
};

}  // namespace kb
