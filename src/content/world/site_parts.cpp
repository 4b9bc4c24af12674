/*
 * Supplies sites with zones, roads, grass and movable parts. A site's plan starts from `endAt`,
 * becomes a network and goes to `layRoads`; the other helpers work on their own.
 */
#include "content/world/site_parts.h"

#include "common/layers.h"
#include "content/scenery/ground.h"
#include "content/streets/street_surfaces.h"
#include "content/world/world_map.h"
#include "drivescene/gear_swich.h"
#include "engine/physics/collider.h"

namespace kb::world {

DriveCameras driveCameras(const GearSwich& hub) {
    return {.UpCamera = hub.UpCamera,
            .MainCamera = hub.TopCamera,
            .LookatCamera = hub.LookatCamera,
            .DownCamera = hub.DownCamera,
            .Camera_Touch = hub.OrbitCamera};
}

// `height` is the level of the box's top, not its extent: 4 with a bottom of -5 makes a box 9
// high.
Object& addZone(Object& parent, std::string_view name, const Rect& area, float height, float bottom) {
    const Vec2 middle = area.center();
    Object& zone = parent.addChild(name, {middle.x, bottom, middle.y}).setLayer(Layer::Zone);
    zone.add<BoxCollider>(Vec3(area.size().x, height - bottom, area.size().y), kUp * ((height - bottom) / 2))
        .setTrigger(true);
    return zone;
}

JunctionPlan endAt(std::string name, const Approach& approach) {
    // Takes just the place from the approach; the road that starts here must be given its kind
    // separately.
    return {.name = std::move(name), .kind = JunctionKind::End, .place = approach.place, .onward = true};
}

void layRoads(Scenery& scenery, const StreetNetwork& streets) {
    paveRoads(scenery, streets);
    paintStreets(scenery, streets);
}

void addMeadow(Scenery& scenery, const Rect& area) {
    constexpr float kMeadow = -0.05f;  // just under the roads that cross it
    addFirmGround(scenery, area);
    // The grass is drawn 5 cm down, so that road surfaces at zero are not hidden by it.
    addPatch(scenery, paths::loop(area, 0, kMeadow), Surface::Grass);
}

void keepMovable(Object& part) {
    // Call it once the part's renderers are in place; those added later keep their own setting.
    for (MeshRenderer* renderer : part.getAllBelow<MeshRenderer>()) renderer->mergeable = false;
}

}  // namespace kb::world
