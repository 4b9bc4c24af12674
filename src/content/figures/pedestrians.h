#pragma once

#include "engine/math/random.h"
#include "judging/signals/walk_signals.h"

namespace kb {

/// Gives the signal its figures: one on each kerb, who swap sides while it shows walk. `zebra` is the middle of the
/// crossing, heading along the road, and `width` is from kerb to kerb.
void addPedestrians(WalkSignal& signal, const Pose& zebra, float width, Random random);

}  // namespace kb
