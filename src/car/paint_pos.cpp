/*
 * Loads the stored car index, which decides the marker's lead.
 */
#include "car/paint_pos.h"

#include "common/settings.h"
#include "engine/game.h"

namespace kb {

void PaintPos::onStart() {
    index = storedCar(game().store());
}

}  // namespace kb
