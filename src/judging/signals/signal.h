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
};

}  // namespace kb
