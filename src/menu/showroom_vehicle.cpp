/*
 * Builds, repaints and announces the body on the first model() call, in that order, so that
 * onBuilt listeners find the paint restored; later calls return the kept model.
 */
#include "menu/showroom_vehicle.h"

#include "common/paint.h"
#include "engine/game.h"

namespace kb {

const ShowroomVehicle::Model& ShowroomVehicle::model() {
    if (!model_.body) {
        model_ = build_(object());
        restorePaint(game().store(), *model_.body, car_);
        onBuilt.raise(*model_.body);
    }
    return model_;
}

}  // namespace kb
