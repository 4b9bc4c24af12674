/*
 * Builds the car park as a coroutine that pauses twice, so the work is spread out. One flag
 * decides both whether the exit portal exists and whether the barrier is up, so the two cannot
 * disagree. The scenery must be finished after its last part is added, and the drive comes at the
 * end.
 */
#include "content/scenes/parking.h"

#include "common/play_mode.h"
#include "content/hud/drive.h"
#include "content/scenery/scenery.h"
#include "content/scenes/parking_layout.h"
#include "engine/physics/collider.h"
#include "menu/mode_routes.h"
#include "menu/scene_moves.h"

namespace kb {

SceneBuild buildParking(Scene& scene) {
    // The gate leads to the test city; while the game has none, its barrier is down.
    const bool gateOpen = isPlayable(scene.game(), PlayMode::FreeDriveFromParking);
    if (gateOpen) {
        Object& portal = scene.add("ParkingExit", parking::kExit).setLayer(Layer::Zone);
        portal.add<BoxCollider>(Vec3(parking::kGateWidth, 6, 1)).setTrigger(true);
        portal.add<ParkingExit>();
    }

    Scenery scenery(scene.add("Scenery"));
    parking::addLot(scenery, gateOpen);
    co_yield 0.3f;
    parking::addSurroundings(scenery);
    scenery.finish();
    co_yield 0.7f;
    addDrive(scene, {.start = parking::kStart, .retry = &GearSwich::playagainbtnParking});
}

}  // namespace kb
