#include "content/world/site_kit.h"

#include "content/streets/street_surfaces.h"
#include "engine/physics/collider.h"

namespace kb::world {

void carryRoad(Scenery& scenery, const Approach& approach, Vec2 to) {
    StreetPlan plan;
    plan.junctions = {{"From", JunctionKind::End, approach.place, "", true}, {"To", JunctionKind::End, to, "", true}};
    plan.roads = {{"From", "To", approach.kind}};
    const StreetNetwork streets(std::move(plan));
    paveRoads(scenery, streets);
    paintStreets(scenery, streets);
}

Object& addAreaTrigger(Object& parent, std::string_view name, const Rect& area, float height) {
    const Vec2 middle = area.center();
    Object& zone = parent.addChild(name, Vec3(middle.x, 0, middle.y)).setLayer(Layer::Zone);
    zone.add<BoxCollider>(Vec3(area.size().x, height, area.size().y), Vec3(0, height / 2, 0)).setTrigger(true);
    return zone;
}

void addDeck(Scenery& scenery, const std::array<Vec3, 4>& corners, Color color, Skin skin) {
    const Vec3 middle = (corners[0] + corners[2]) / 2.0f;
    const float along = distance(corners[0], corners[1]), across = distance(corners[1], corners[2]);
    scenery.draw(skin, color, middle)
        .quad(corners[0], corners[1], corners[2], corners[3], {{0, 0}, {across / 4, along / 4}});
    scenery.firmGround(middle).quad(corners[0], corners[1], corners[2], corners[3]);
}

}  // namespace kb::world
