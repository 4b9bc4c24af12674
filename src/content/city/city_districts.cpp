#include "content/city/city_plan.h"
#include "content/city/city_scenery.h"
#include "content/roads/paving.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"
#include "content/scenery/shapes.h"
#include "content/streets/kerb_lines.h"
#include "content/streets/street_surfaces.h"

namespace kb::city {
namespace {

using enum District;

constexpr float kBuildingLine = 7.5f;  // metres behind the lanes, which leaves room for a lay-by
/// By row from the south, then by column from the west.
constexpr District kDistricts[4][4] = {{Villas, Villas, Shopping, Estate},
                                       {Estate, Shopping, Business, Estate},
                                       {Villas, Shopping, Business, Estate},
                                       {Estate, Villas, Estate, Villas}};
/// By District.
constexpr Tree kStreetTrees[] = {Tree::Ginkgo, Tree::GoldenGinkgo, Tree::Zelkova, Tree::Cherry};

struct Landmark {
    std::string_view from, to;  ///< It stands on the right of this carriageway.
    float along;
    Building kind;
    Vec2 footprint;
    int storeys;
    Destination name;
};
const Landmark kLandmarks[] = {
    {"A0", "A1", 85, Building::Hall, {56, 20}, 3, {"운전면허시험장", "Test Centre"}},
    {"B1", "B2", 225, Building::Hall, {80, 30}, 6, {"시청", "City Hall"}},
    {"A2", "B2", 225, Building::Hall, {90, 26}, 2, {"한빛역", "Hanbit Station"}},
    {"B1", "C1", 225, Building::Mart, {70, 30}, 2, {"중앙시장", "Central Market"}},
    {"B3", "A3", 205, Building::School, {76, 14}, 4, {"한빛초등학교", "Primary School"}},
    {"C3", "C4", 85, Building::Tower, {38, 38}, 42, {"한빛타워", "Hanbit Tower"}},
};

District districtBeside(const Carriageway& way) {
    const Vec3 inside = way.at(way.length() / 2, 40).position;
    const auto cell = [](float place) {
        return std::clamp<int>(std::ranges::upper_bound(kGridLines, place) - kGridLines.begin() - 1, 0, 3);
    };
    return kDistricts[cell(inside.z)][cell(inside.x)];
}

/// Returns the stretch of frontage that it takes, with its forecourt.
Stretch addLandmark(Scenery& scenery, const Carriageway& way, const Landmark& landmark) {
    constexpr float kForecourt = 14;
    const Site gate = scenery.at(way.at(landmark.along, way.kerbOffset() + kBuildingLine)).at(kUp * kKerbHeight, 90);
    addBuilding(gate.at(kForward * kForecourt), landmark.kind, landmark.footprint, landmark.storeys,
                landmark.name.korean);
    const float half = landmark.footprint.x / 2;
    for (const float side : {-1.0f, 1.0f}) {
        addPlanter(gate.at({side * 9, 0, 2}), 6);
        for (const float x : {half - 6, half + 4}) addTree(gate.at({side * x, 0, 6}), Tree::Pine, 1.2f);
    }
    addGuideSign(gate.at({half, 0, 0}, -90), {landmark.name});
    return {landmark.along - half - 10, landmark.along + half + 10};
}

void addFrontage(Scenery& scenery, const Carriageway& way) {
    const District district = districtBeside(way);
    const auto fill = [&](float from, float to) {
        const auto onLine = [&](float along) {
            const Vec3 place = way.at(along, way.kerbOffset() + kBuildingLine).position;
            return Vec3(place.x, kKerbHeight, place.z);
        };
        if (from < to) fillFrontage(scenery, onLine(from), onLine(to), district);
    };
    // The corner plots belong to the roads that run north and south.
    const bool northSouth = way.from.centre().x == way.to.centre().x;
    const float corner = northSouth ? 0 : district == Business ? 28 : 18;
    const Stretch open{way.open().from + corner, way.open().to - corner};
    if (way.road.corner) {
        constexpr int kSides = 4;
        const float side = (open.to - open.from - 20) / kSides;
        for (int i = 0; i < kSides; ++i) fill(open.from + 18 + side * i, open.from + side * (i + 1));
        return;
    }
    float from = open.from;
    for (const Landmark& landmark : kLandmarks) {
        if (landmark.from != way.from.plan.name || landmark.to != way.to.plan.name) continue;
        const Stretch taken = addLandmark(scenery, way, landmark);
        fill(from, taken.from);
        from = taken.to;
    }
    fill(from, open.to);
}

/// Names the junctions that each turn leads to.
void addDirections(Scenery& scenery, const Carriageway& way) {
    std::vector<Destination> destinations;
    for (const auto& [turn, bearing] :
         {std::pair(Instruction::Left, -90.0f), {Instruction::Straight, 0.0f}, {Instruction::Right, 90.0f}}) {
        const Junction& next = way.to.arm(armAfter(way.to.armOf(way), turn)).out->to;
        const std::string_view title = next.plan.title;
        destinations.push_back(
            {title.substr(0, title.find(' ')), next.plan.kind == JunctionKind::Tee ? "Ring Road" : "", bearing});
    }
    addDirectionSign(besideKerb(scenery, way, way.stopLine() - 95), destinations);
}

/// A pavilion with a tiled roof.
void addPavilion(const Site& site) {
    shapes::block(site.draw(Skin::Masonry, rgb(0xC9C4B8)), kZero, {11, 1.2f, 11});
    site.solid(kZero, {11, 1.2f, 11});
    for (const float turn : {0, 90, 180, 270}) {
        const Site side = site.at(kUp * 1.2f, turn);
        for (const float x : {-1.3f, 1.3f, 4.0f})
            shapes::pole(side.draw(Skin::Fixture, rgb(0xA5352A)), {x, 0, 4}, {x, 4, 4}, 0.25f);
        addShrub(side.at({8, -1.2f, 0}), 2.6f, kAzalea);
        addTree(side.at({8, -1.2f, 8}), Tree::Pine);
    }
    for (const auto& [height, width] : {std::pair(5.0f, 8.8f), {7.6f, 5.6f}}) {
        shapes::block(site.draw(Skin::Plain, rgb(0x2F8672)), kUp * height, {width, 1.2f, width});
        shapes::hipRoof(site.draw(Skin::Plain, rgb(0x474C55)), kUp * (height + 1.2f), {width + 5, 2.4f, width + 4});
    }
}

/// Whether its kerb is a block's, or the city's edge.
bool hasFrontage(const Carriageway& way) {
    const Vec3 beside = glm::abs(way.at(way.length() / 2, 80).position);
    return way.road.kind != RoadKind::Drive && std::max(beside.x, beside.z) < kGridLines.back();
}

}  // namespace

void addDistricts(Scenery& scenery, const StreetNetwork& streets) {
    for (const Carriageway& way : streets.carriageways()) {
        if (way.to.plan.kind == JunctionKind::Crossing) addDirections(scenery, way);
        if (!hasFrontage(way)) continue;
        addFrontage(scenery, way);
        const Path kerb = kerbAlong(way);
        lineStreet(scenery, paths::slice(kerb, 12, paths::lengthOf(kerb) - 22),
                   kStreetTrees[static_cast<int>(districtBeside(way))], 16);
    }
    addPavilion(scenery.at(streets.junction("Roundabout").centre() + kUp * kKerbHeight));
}

}  // namespace kb::city
