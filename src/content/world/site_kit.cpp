/*
 * Turns a site's rectangle and approaches into roads, ground and trigger volumes. Roads go through
 * `layRoads`, whether the site brings a network or `carryRoad` makes one of two junctions. Ground
 * pairs what is drawn with what wheels rest on.
 */
#include "content/world/site_kit.h"

#include "common/layers.h"
#include "content/scenery/ground.h"
#include "content/streets/street_surfaces.h"
#include "drivescene/gear_swich.h"
#include "engine/physics/collider.h"

namespace kb::world {

JunctionPlan endAt(std::string name, const Approach& approach) {
    return {.name = std::move(name), .kind = JunctionKind::End, .place = approach.place, .onward = true};
}

void layRoads(Scenery& scenery, const StreetNetwork& streets) {
    paveRoads(scenery, streets);
    paintStreets(scenery, streets);
}

// The road finds its ends by junction name, so "From" and "To" must match in both lists.
void carryRoad(Scenery& scenery, const Approach& approach, Vec2 to) {
    StreetPlan plan;
    plan.junctions = {endAt("From", approach), {"To", JunctionKind::End, to, "", true}};
    plan.roads = {{"From", "To", approach.kind}};
    layRoads(scenery, StreetNetwork(std::move(plan)));
}

void addMeadow(Scenery& scenery, const Rect& area) {
    addFirmGround(scenery, area);
    addPatch(scenery, paths::loop(area, 0, kMeadow), Surface::Grass);
}

// The texture repeats every four metres, measured on two adjoining edges: a deck 8 across and 30
// along gets 2 by 7.5 repeats.
void addDeck(Scenery& scenery, const std::array<Vec3, 4>& corners, Color color, Skin skin) {
    const Vec3 middle = (corners[0] + corners[2]) / 2.0f;
    const float along = distance(corners[0], corners[1]), across = distance(corners[1], corners[2]);
    scenery.draw(skin, color, middle)
        .quad(corners[0], corners[1], corners[2], corners[3], {{0, 0}, {across / 4, along / 4}});
    scenery.firmGround(middle).quad(corners[0], corners[1], corners[2], corners[3]);
}

Object& addZone(Object& parent, std::string_view name, const Rect& area, float top, float bottom) {
    const Vec2 middle = area.center();
    Object& zone = parent.addChild(name, {middle.x, bottom, middle.y}).setLayer(Layer::Zone);
    // The object stands at `bottom`, so the box is raised by half its height. With top 3 and
    // bottom -5 it is 8 high, centred 4 above the object.
    zone.add<BoxCollider>(Vec3(area.size().x, top - bottom, area.size().y), kUp * ((top - bottom) / 2))
        .setTrigger(true);
    return zone;
}

// Two cameras change name here: `TopCamera` becomes `MainCamera`, and `OrbitCamera` becomes
// `Camera_Touch`.
DriveCameras driveCameras(const GearSwich& hub) {
    return {.UpCamera = hub.UpCamera,
            .MainCamera = hub.TopCamera,
            .LookatCamera = hub.LookatCamera,
            .DownCamera = hub.DownCamera,
            .Camera_Touch = hub.OrbitCamera};
}

// Reaches just the renderers that exist at the call, so finish the part first.
void keepMovable(Object& part) {
    for (MeshRenderer* renderer : part.getAllBelow<MeshRenderer>()) renderer->mergeable = false;
}

}  // namespace kb::world
