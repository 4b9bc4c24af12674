/*
 * Fills the town's blocks with buildings and hangs the school bells. The frontage builder receives
 * districtAt as a rule, along with the landmarks and street trees, and a pavilion goes on the
 * roundabout. The bells are separate: they are trigger zones placed on the carriageways that have
 * a school zone. Both entry points only read the street network.
 */
#include "common/layers.h"
#include "content/city/city_plan.h"
#include "content/city/city_scenery.h"
#include "content/roads/paving.h"
#include "content/scenery/buildings.h"
#include "content/scenery/shapes.h"
#include "content/sounds/effects.h"
#include "content/streets/street_frontage.h"
#include "engine/physics/collider.h"
#include "world/props/world_props.h"

namespace kb::city {
namespace {

using enum District;

/// By row from the south, then by column from the west.
constexpr District kDistricts[4][4] = {{Villas, Villas, Shopping, Estate},
                                       {Estate, Shopping, Business, Estate},
                                       {Villas, Shopping, Business, Estate},
                                       {Estate, Villas, Estate, Villas}};
/// By District.
constexpr Tree kStreetTrees[] = {Tree::Ginkgo, Tree::GoldenGinkgo, Tree::Zelkova, Tree::Cherry};

const Landmark kLandmarks[] = {
    {"A0", "A1", 85, Building::Hall, {56, 20}, 3, {"운전면허시험장", "Test Centre"}},
    {"B1", "B2", 225, Building::Hall, {80, 30}, 6, {"시청", "City Hall"}},
    {"A2", "B2", 225, Building::Hall, {90, 26}, 2, {"한빛역", "Hanbit Station"}},
    {"B1", "C1", 225, Building::Mart, {70, 30}, 2, {"중앙시장", "Central Market"}},
    {"B3", "A3", 205, Building::School, {76, 14}, 4, {"한빛초등학교", "Primary School"}},
    {"C3", "C4", 85, Building::Tower, {38, 38}, 42, {"한빛타워", "Hanbit Tower"}},
};

District districtAt(Vec3 place) {
    const auto cell = [](float along) {
        // Counts the grid lines at or below the place, less one, so the lines must ascend. Three
        // such lines give cell 2, and a place exactly on a line belongs to the cell after it.
        // Before the first line the result is -1, which the clamp turns into 0.
        return std::clamp<int>(std::ranges::upper_bound(kGridLines, along) - kGridLines.begin() - 1, 0, 3);
    };
    return kDistricts[cell(place.z)][cell(place.x)];
}

/// A pavilion with a tiled roof.
void addPavilion(const Site& site) {
    shapes::block(site.draw(Skin::Masonry, rgb(0xC9C4B8)), kZero, {11, 1.2f, 11});
    site.solid(kZero, {11, 1.2f, 11});
    for (const float turn : {0, 90, 180, 270}) {
        const Site side = site.at(kUp * 1.2f, turn);
        // The pole at 4 is a corner. Its counterpart at -4 is left out because the neighbouring
        // side supplies it, which makes twelve poles with none doubled.
        for (const float x : {-1.3f, 1.3f, 4.0f})
            shapes::pole(side.draw(Skin::Fixture, rgb(0xA5352A)), {x, 0, 4}, {x, 4, 4}, 0.25f);
        // The side was raised by 1.2 to stand on the base, so -1.2 brings the planting back to the
        // ground.
        addShrub(side.at({8, -1.2f, 0}), 2.6f, kAzalea);
        addTree(side.at({8, -1.2f, 8}), Tree::Pine);
    }
    // The lower roof spans heights 6.2 to 8.6 and the upper block starts at 7.6, inside it, so no
    // gap shows between the tiers.
    for (const auto& [height, width] : {std::pair(5.0f, 8.8f), {7.6f, 5.6f}}) {
        shapes::block(site.draw(Skin::Plain, rgb(0x2F8672)), kUp * height, {width, 1.2f, width});
        shapes::hipRoof(site.draw(Skin::Plain, rgb(0x474C55)), kUp * (height + 1.2f), {width + 5, 2.4f, width + 4});
    }
}

}  // namespace

void addDistricts(Scenery& scenery, const StreetNetwork& streets) {
    constexpr float kRing = kGridLines.back();
    addFrontages(scenery, streets, {districtAt, kLandmarks, kStreetTrees, {Vec2(-kRing), Vec2(kRing)}});
    addPavilion(scenery.at(streets.junction("Roundabout").centre() + kUp * kKerbHeight));
}

void addSchoolBells(Object& parent, const StreetNetwork& streets) {
    for (const Carriageway& way : streets.carriageways()) {
        // Has to come before the next line, which dereferences the optional zone.
        if (!way.road.schoolZone) continue;
        const Stretch zone = way.own(*way.road.schoolZone);
        // Half the kerb offset centres the box on its side of the road: with an offset of 8 it
        // sits at 4 and covers 0 to 8.
        Object& entry = parent.addChild("SchoolRing").setPose(way.at(zone.from, way.kerbOffset() / 2));
        entry.setLayer(Layer::Zone).add<BoxCollider>(Vec3(way.kerbOffset(), 4, 1), kUp * 2.0f).setTrigger(true);
        // From the pavement along the middle of the zone, where the school stands.
        Object& speaker = entry.addChild("Bell", {way.kerbOffset() / 2 + 6, 4, (zone.to - zone.from) / 2});
        AudioSource& bell = sounds::addSource(speaker, SoundEffect::SchoolBell);
        bell.spatialBlend = 1;
        bell.minDistance = 25;
        bell.maxDistance = 300;
        // The component sits on the object that has the trigger, while the bell it is given
        // belongs to the child.
        entry.add<schoolRing>().SchoolSound = bell;
    }
}

}  // namespace kb::city
