#include "content/scenery/backdrop.h"
#include "content/world/outer_roads.h"
#include "content/world/world_map.h"

namespace kb {

void addSurroundings(Object& cityOff) {
    using namespace world;
    Scenery scenery(cityOff.addChild("Surroundings"));
    // Hills all round but for the sea to the east of the seaside, with room by each road out to the regions.
    constexpr float kStep = 320, kBack = 150;
    Random random(7);
    const auto hill = [&](Vec2 at) {
        addHill(scenery.at({at.x, -0.5f, at.y}, random.range(0, 360)), {random.range(170, 240), random.range(140, 190)},
                random.range(70, 150));
    };
    const auto clearOf = [](Vec2 at) {
        for (const Approach& region : kRegionApproaches) {
            if (length(at - region.place) < 260) return false;
        }
        return true;
    };
    for (float x = kWorld.min.x; x <= kWorld.max.x; x += kStep) {
        for (const Vec2 at : {Vec2(x, kWorld.min.y - kBack), Vec2(x, kWorld.max.y + kBack)}) {
            if (clearOf(at)) hill(at);
        }
    }
    for (float z = kWorld.min.y + kStep; z < kWorld.max.y; z += kStep) {
        for (const Vec2 at : {Vec2(kWorld.min.x - kBack, z), Vec2(kWorld.max.x + kBack, z)}) {
            const bool seaward = at.x > 0 && z > kSeaside.min.y - 100 && z < kSeaside.max.y + 100;
            if (clearOf(at) && !seaward) hill(at);
        }
    }
    // While the city is in memory no region lies beyond the tunnels: their far ends are the glare of daylight.
    for (const Approach& region : kRegionApproaches) {
        const Site mouth = scenery.at({region.place.x, 0, region.place.y}, region.heading);
        mouth.draw(Skin::Lamp, rgb(0xEEF3F6))
            .quad({-kTunnelHalfWidth, 0, -0.5f}, {-kTunnelHalfWidth, kTunnelHeight, -0.5f},
                  {kTunnelHalfWidth, kTunnelHeight, -0.5f}, {kTunnelHalfWidth, 0, -0.5f});
    }
    scenery.finish();
}

}  // namespace kb
