// The park: a hedge round lawns, a paved loop wide enough to drive, two ponds, trees, benches and lamps, and a day
// that passes in four minutes while the car is inside.

#include "content/scenery/barriers.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "content/world/seaside_parts.h"
#include "engine/render/light.h"
#include "world/zones/day_night.h"

namespace kb::seaside {
namespace {

// Builds the park's paving, ponds, planting and lamps under a parent object and hands back the
// objects that the seaside's zones switch. The centre lines of the loop, the way in and the
// crossing shape the layout: paving follows them, path lamps and benches are set off from them,
// and trees are kept clear by measuring against them. Posts and lanterns go into the park's own
// scenery, but their light goes into two night sceneries, so that it can be switched apart from
// them. addPark finishes these sceneries, then ties the lights to the clock, and last switches the
// park, the clock and the lights off.
constexpr float kPathHalf = 3.2f;  // metres: room for a car between the lamps and the benches
constexpr Rect kLoop{{815, 515}, {1215, 700}};
constexpr float kLoopCorner = 30;
constexpr Color kPathColor = rgb(0xD8CDB8);
constexpr Color kStone = rgb(0xB9B2A3);
constexpr Color kPondWater = rgb(0x3F8FA6);
constexpr Color kLampLight = rgb(0xffe3a8);

struct Pond {
    Vec2 middle;
    float radius;
};
constexpr Pond kPonds[] = {{{890, 608}, 34}, {{1105, 608}, 46}};
// Its centre is about 7.3 m from the pond's, so with its 9 m radius it reaches 16.3 m out and
// stays well within the 46 m of water.
constexpr Vec2 kIsland{1112, 606};  // in the larger pond, where the horse grazes
constexpr float kIslandRadius = 9;

Path loopPath() {
    return paths::loop(kLoop, kLoopCorner, 0.03f);
}
/// From the gate up to the loop, and across the loop between the ponds.
Path entryPath() {
    return {{kParkGate.x, 0.03f, kParkGate.y - 2}, {kParkGate.x, 0.03f, kLoop.min.y}};
}
Path crossPath() {
    return {{kParkGate.x, 0.03f, kLoop.min.y}, {kParkGate.x, 0.03f, kLoop.max.y}};
}

// Shortest distance in plan from the point to the path, taken segment by segment. Only consecutive
// points are joined, so a closed path must repeat its first point, and a path of fewer than two
// points gives infinity.
float distanceTo(const Path& path, Vec2 point) {
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 a(path[i - 1].x, path[i - 1].z), b(path[i].x, path[i].z);
        // The clamp keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13,
        // 4) gives 1.3, clamped to 1, and so a distance of 5. The floor under the division covers
        // two equal points.
        const float t = clamp01(dot(point - a, b - a) / std::max(dot(b - a, b - a), 1e-6f));
        nearest = std::min(nearest, length(point - (a + (b - a) * t)));
    }
    return nearest;
}

/// Whether a tree may stand there: off the paths, out of the ponds and inside the hedge.
bool openLawn(Vec2 point) {
    if (!grown(kPark, -4).contains(point)) return false;
    for (const Path& path : {loopPath(), entryPath(), crossPath()}) {
        // 3.2 + 4 keeps trunks 7.2 m from a centre line, beyond the path lamps at 4.4 m and the
        // benches at 4.3 m.
        if (distanceTo(path, point) < kPathHalf + 4) return false;
    }
    return std::ranges::none_of(kPonds,
                                [&](const Pond& pond) { return length(point - pond.middle) < pond.radius + 5; });
}

void addPaths(Scenery& scenery) {
    for (const Path& path : {loopPath(), entryPath(), crossPath()}) {
        addBand(scenery, paths::band(path, {-kPathHalf, 0}, {kPathHalf, 0}), Skin::Blocks, kPathColor, 0.6f);
    }
}

void addPonds(Scenery& scenery) {
    for (const Pond& pond : kPonds) {
        const Vec3 middle(pond.middle.x, 0, pond.middle.y);
        scenery.draw(Skin::Plain, kPondWater, middle).polygon(paths::arc(middle + kUp * 0.02f, pond.radius, 0, 360));
        addWall(scenery, paths::arc(middle, pond.radius + 0.2f, 0, 360), 0.45f, kStone);
    }
    const Vec3 island(kIsland.x, 0, kIsland.y);
    // Laid at 0.06, above the water at 0.02, so that the grass is not hidden by it.
    addPatch(scenery, paths::arc(island + kUp * 0.06f, kIslandRadius, 0, 360), Surface::Grass);
    addTree(scenery.at(island + Vec3(3, 0.06f, 3)), Tree::Pine, 0.9f);
}

/// A short post with a lantern, and its light at night in `lit`.
void addParkLamp(const Site& site, Scenery& lit) {
    shapes::pole(site.draw(Skin::Fixture, rgb(0x2E3338)), kZero, kUp * 3.6f, 0.07f);
    shapes::block(site.draw(Skin::Lamp, rgb(0xfff4d8)), kUp * 3.6f, {0.36f, 0.5f, 0.36f});
    shapes::hipRoof(site.draw(Skin::Fixture, rgb(0x2E3338)), kUp * 4.1f, {0.5f, 0.22f, 0.5f});
    site.solid(kZero, {0.2f, 3.6f, 0.2f});
    // The same pose puts the light on its post though it belongs to another scenery; 3.85 is the
    // middle of the lantern, which runs from 3.6 to 4.1.
    lit.at(site.pose()).shine(kUp * 3.85f, kLampLight, 9);
}

/// Where the paths meet, which is kept clear for turning.
bool nearCrossing(const Pose& pose) {
    // Only x is compared, so one test covers both ends of the crossing, on the loop's near and far
    // sides.
    return std::abs(pose.position.x - kParkGate.x) < 14;
}

void addFurniture(Scenery& scenery, Scenery& pathLamps, Scenery& pondLamps) {
    const Path loop = loopPath();
    for (const Pose& pose : paths::every(loop, 34)) {
        if (nearCrossing(pose)) continue;
        const Site beside = scenery.at(pose);
        addParkLamp(beside.at({-(kPathHalf + 1.2f), 0, 0}), pathLamps);
    }
    // Starts half a lamp interval along the loop. The benches take the opposite side of the path
    // from the lamps, so the two spacings may coincide without a clash.
    for (const Pose& pose : paths::every(paths::slice(loop, 17, paths::lengthOf(loop)), 51)) {
        if (nearCrossing(pose)) continue;
        addBench(scenery.at(pose).at({kPathHalf + 1.1f, 0, 0}, 90));
    }
    // The crossing is 185 m long, so the slice from 14 to 171 keeps lamps off both junctions with
    // the loop.
    for (const Pose& pose : paths::every(paths::slice(crossPath(), 14, kLoop.max.y - kLoop.min.y - 14), 30)) {
        addParkLamp(scenery.at(pose).at({kPathHalf + 1.2f, 0, 0}), pathLamps);
    }
    for (const Pond& pond : kPonds) {
        const Vec3 middle(pond.middle.x, 0, pond.middle.y);
        // At 2.5 m from the water the lamps stand within the 5 m that openLawn keeps free of
        // trees.
        for (const Pose& pose : paths::every(paths::arc(middle, pond.radius + 2.5f, 0, 360), 28)) {
            addParkLamp(scenery.at(pose), pondLamps);
        }
    }
    // Flower beds either side of the gate, and the park's name over it.
    for (const float side : {-1.0f, 1.0f}) {
        addPlanter(scenery.at({kParkGate.x + side * 9, 0, kParkGate.y + 3}), 5);
        for (int i = 0; i < 4; ++i)
            addShrub(scenery.at({kParkGate.x + side * (12 + 2.2f * i), 0, kParkGate.y + 6}), 1.6f,
                     i % 2 ? kAzalea : kShrubGreen);
    }
    addSignboard(scenery.at({kParkGate.x, 0, kParkGate.y - 1}), "해변 공원  Seaside Park", {9, 1.4f}, 4.6f, kSignGreen);
}

void addTrees(Scenery& scenery) {
    constexpr Tree kMix[] = {Tree::Zelkova, Tree::Cherry, Tree::Pine, Tree::Zelkova, Tree::Ginkgo, Tree::Cherry};
    Random random = scenery.at({kPark.min.x, 0, kPark.min.y}).random();
    for (float z = kPark.min.y + 8; z < kPark.max.y - 4; z += 17) {
        for (float x = kPark.min.x + 8; x < kPark.max.x - 4; x += 17) {
            // With 17 m between cells and up to 6 m of shift either way, neighbours in a row stay
            // at least 5 m apart.
            const Vec2 place(x + random.range(-6, 6), z + random.range(-6, 6));
            // The chance is drawn before the lawn is tested, but kind and size are drawn only for
            // a tree that is planted. Moving a path or pond therefore changes the trees that come
            // after it too.
            if (random.unit() < 0.35f || !openLawn(place)) continue;
            addTree(scenery.at({place.x, 0, place.y}), pick(random, kMix), random.range(0.9f, 1.25f));
        }
    }
}

/// Round the park, with the gate left open.
void addHedges(Scenery& scenery) {
    const float gateHalf = kPathHalf + 1.5f;
    // An open line from one side of the gate round to the other; closing it would shut the gate.
    // The gap is 2 × 4.7 = 9.4 m, against a path 6.4 m wide.
    const Path round{{kParkGate.x + gateHalf, 0, kPark.min.y},
                     {kPark.max.x, 0, kPark.min.y},
                     {kPark.max.x, 0, kPark.max.y},
                     {kPark.min.x, 0, kPark.max.y},
                     {kPark.min.x, 0, kPark.min.y},
                     {kParkGate.x - gateHalf, 0, kPark.min.y}};
    addHedge(scenery, paths::rounded(round, 6), 1.3f);
}

DayNightControllerPark& addDayNight(Object& parent) {
    Object& system = parent.addChild("DayNightSystem");
    auto& clock = system.add<DayNightControllerPark>();
    // Its sun is switched with it.
    auto& light = system.addChild("ParkSun").add<Light>(LightKind::Sun);
    light.color = rgb(0xfff3e0);
    clock.sunLight = light;
    return clock;
}

}  // namespace

Park addPark(Object& parent) {
    Object& group = parent.addChild("Park");
    Scenery scenery(group);
    // A sibling of the park's group, not a child, so switching the group does not switch the
    // lights.
    Object& lamps = parent.addChild("NewCity");
    Scenery pathLamps(lamps.addChild("Track01"), Hour::Night);
    Scenery pondLamps(lamps.addChild("Track02"), Hour::Night);
    addPaths(scenery);
    addPonds(scenery);
    addFurniture(scenery, pathLamps, pondLamps);
    addTrees(scenery);
    addHedges(scenery);
    for (Scenery* each : {&scenery, &pathLamps, &pondLamps}) each->finish();

    DayNightControllerPark& clock = addDayNight(parent);
    auto& lit = clock.object().add<DayNightLamps>();
    lit.clock = clock;
    // Found by name, so these must match the names given to the two night sceneries above.
    lit.lamps = {lamps.find("Track01"), lamps.find("Track02")};

    // Hidden until addSeaside's zones, which are given the group and the clock's object, bring
    // them in.
    group.setActive(false);
    clock.object().setActive(false);
    for (const Ref<Object>& lamp : lit.lamps) lamp->setActive(false);
    return {group, clock.object(), lamps};
}

}  // namespace kb::seaside
