#include "content/open_city/open_city_plan.h"
#include "content/open_city/open_city_scenery.h"
#include "content/roads/paving.h"
#include "content/scenery/barriers.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/shapes.h"
#include "content/streets/street_frontage.h"

namespace kb::open_city {
namespace {

using enum District;

/// By row from the south, then by column from the west. The old town lies to the west, the business centre in the
/// middle, and shops line the harbour.
constexpr District kDistricts[3][5] = {{Shopping, Shopping, Shopping, Business, Estate},
                                       {Villas, Villas, Business, Business, Shopping},
                                       {Estate, Villas, Shopping, Estate, Villas}};
/// By District.
constexpr Tree kStreetTrees[] = {Tree::Cherry, Tree::Zelkova, Tree::Zelkova, Tree::Ginkgo};

const Landmark kLandmarks[] = {
    {"R1", "Q1", 135, Building::Tower, {44, 44}, 58, {"오션타워", "Ocean Tower"}},
    {"S2", "S1", 130, Building::Tower, {38, 38}, 46, {"해운빌딩", "Haeun Building"}},
    {"R2", "Q2", 135, Building::Hall, {84, 28}, 4, {"문화회관", "Arts Centre"}},
    {"R0", "Q0", 135, Building::Mart, {84, 30}, 2, {"수산시장", "Fish Market"}},
    {"P1", "Q1", 120, Building::School, {70, 14}, 4, {"옛골초등학교", "Yetgol School"}},
    {"S1", "S2", 130, Building::Hall, {70, 28}, 3, {"시립미술관", "Art Museum"}},
};

struct Block {
    int column, row;
    Rect area;
};

int cellOf(std::span<const float> lines, float place) {
    const int last = static_cast<int>(lines.size()) - 2;
    return std::clamp<int>(std::ranges::upper_bound(lines, place) - lines.begin() - 1, 0, last);
}

District districtAt(Vec3 place) {
    return kDistricts[cellOf(kStreets, place.z)][cellOf(kAvenues, place.x)];
}

/// The ground behind a block's rows of buildings.
Rect yardOf(int column, int row) {
    constexpr float kBehindRows = 46;  // metres from the middle of each road
    return grown({{kAvenues[column], kStreets[row]}, {kAvenues[column + 1], kStreets[row + 1]}}, -kBehindRows);
}

/// A house of one storey round a court, with a curved tiled roof on red posts: the old town's kind.
void addTiledHouse(const Site& site, Vec2 size) {
    constexpr float kWall = 3.4f, kRoof = 3.0f;
    shapes::block(site.draw(Skin::Plain, rgb(0xF4EFE4)), kZero, {size.x, kWall, size.y});
    shapes::block(site.draw(Skin::Plain, rgb(0x7A4A2E)), kUp * (kWall - 0.5f), {size.x + 0.1f, 0.5f, size.y + 0.1f});
    for (const float x : {-0.5f, 0.5f}) {
        shapes::pole(site.draw(Skin::Fixture, rgb(0x8E3B2A)), {x * size.x, 0, -size.y / 2 - 0.8f},
                     {x * size.x, kWall, -size.y / 2 - 0.8f}, 0.18f);
    }
    shapes::hipRoof(site.draw(Skin::Plain, rgb(0x3A4049)), kUp * kWall, {size.x + 2.4f, kRoof, size.y + 2.4f});
    shapes::block(site.draw(Skin::Plain, rgb(0x2E333B)), {0, kWall + kRoof - 0.2f, 0}, {size.x * 0.8f, 0.5f, 0.7f});
    site.shadeRound(size + 3.0f, 2.5f, 0.35f);
}

/// The blocks of the old town, by column and row.
constexpr std::pair<int, int> kOldTown[] = {{0, 1}, {1, 1}, {1, 2}};

bool inOldTown(Vec3 place) {
    const std::pair cell(cellOf(kAvenues, place.x), cellOf(kStreets, place.z));
    return std::ranges::find(kOldTown, cell) != std::end(kOldTown);
}

constexpr Color kStoneWall = rgb(0xB9B1A2);
constexpr Color kLantern = rgb(0xffa45a);

/// Tiled houses behind a stone wall on the right of the line, facing it, with a lantern at each gate.
void addTiledRow(Scenery& scenery, Vec3 from, Vec3 to) {
    constexpr float kPitch = 19, kWallBack = 1.5f;
    const Site row = scenery.at({from, lookRotation(to - from)});
    const float length = distance(from, to);
    constexpr float kWallHeight = 1.3f;
    addWall(scenery, {row.point({kWallBack, 0, 0}), row.point({kWallBack, 0, length})}, kWallHeight, kStoneWall);
    // Capped with tiles, as the houses are.
    const Site cap = row.at({kWallBack, kWallHeight, length / 2}, 90);
    shapes::hipRoof(cap.draw(Skin::Plain, rgb(0x3A4049)), kZero, {length, 0.35f, 0.9f});
    for (float along = kPitch / 2; along < length - 6; along += kPitch) {
        Random random = row.at({0, 0, along}).random();
        const Vec2 size{random.range(12, 15), random.range(7, 9)};
        addTiledHouse(row.at({kWallBack + 3 + size.y / 2, 0, along}, 90), size);
        const Site gate = row.at({kWallBack - 0.3f, 0, along - kPitch / 2}, -90);
        shapes::pole(gate.draw(Skin::Fixture, rgb(0x4A3426)), kZero, kUp * 2.3f, 0.07f);
        shapes::block(gate.draw(Skin::Lamp, kLantern), {0, 1.8f, 0}, {0.32f, 0.45f, 0.32f});
        gate.shine({0, 2.0f, 0}, kLantern, 6);
    }
}

void fillOpenCityFrontage(Scenery& scenery, Vec3 from, Vec3 to, District district) {
    if (inOldTown(lerp(from, to, 0.5f))) return addTiledRow(scenery, from, to);
    fillFrontage(scenery, from, to, district);
}

/// Lanes of tiled houses behind stone walls, with a tree in every other court.
void addOldTown(Scenery& scenery, const Rect& yard) {
    constexpr float kPitch = 28, kHeight = kKerbHeight + 0.02f;
    addPatch(scenery, paths::loop(yard, 0, kHeight), Surface::Soil);
    addWall(scenery, paths::loop(grown(yard, -1), 0, kHeight), 1.6f, kStoneWall);
    int count = 0;
    for (float x = yard.min.x + kPitch / 2; x < yard.max.x - 8; x += kPitch) {
        for (float z = yard.min.y + kPitch / 2; z < yard.max.y - 8; z += kPitch) {
            const Site site = scenery.at({x, kHeight, z}, ++count % 2 ? 0 : 90);
            Random random = site.random();
            addTiledHouse(site, {random.range(11, 15), random.range(7, 9)});
            if (count % 3 == 0) addTree(site.at({9, 0, 8}), count % 2 ? Tree::Pine : Tree::Cherry, 0.9f);
        }
    }
}

/// More towers behind those on the streets, so that the centre has its skyline; a lit sign crowns each.
void addTowers(Scenery& scenery, const Rect& yard) {
    constexpr const char* kSigns[] = {"바다은행", "한빛증권", "해운상사", "해오름타워"};
    constexpr Color kSignColours[] = {rgb(0x5fd0ff), rgb(0xff6f91), rgb(0xffd35c), rgb(0x8cff9e)};
    int count = 0;
    for (const float x : {yard.min.x + 26, yard.max.x - 26}) {
        for (const float z : {yard.min.y + 30, yard.max.y - 30}) {
            const Site site = scenery.at({x, kKerbHeight, z}, count % 2 ? 180 : 0);
            Random random = site.random();
            const int storeys = 22 + random.index(20);
            addBuilding(site, Building::Tower, {34, 30}, storeys);
            // On the roof of its crown, which stands back from the front: a stone podium of three storeys of 4 m,
            // then glass storeys of 3.9 m.
            const float roof = 3 * 4.0f + (storeys - 3) * 3.9f;
            const Site crown = site.at({0, roof, 5});
            for (const float x : {-9.0f, 9.0f})
                shapes::pole(crown.draw(Skin::Fixture, rgb(0x3A3F48)), {x, 0, 0.3f}, {x, 1, 0.3f}, 0.15f);
            shapes::panel(crown.draw(Skin::Plain, rgb(0x1b2230)), {0, 3, 0.05f}, {24, 4.4f});
            crown.write(kSigns[count % 4], {0, 3, 0}, {22, 3.4f}, kSignColours[count % 4]);
            ++count;
        }
    }
}

/// A square of lawns and trees with a fountain in the middle.
void addSquare(Scenery& scenery, const Rect& yard) {
    constexpr float kHeight = kKerbHeight + 0.02f;
    addPatch(scenery, paths::loop(grown(yard, -6), 0, kHeight), Surface::Grass);
    addGrove(scenery, grown(yard, -14), kHeight, 17);
    const Site middle = scenery.at(Vec3(yard.center().x, kHeight, yard.center().y));
    shapes::block(middle.draw(Skin::Masonry, rgb(0xD8D3C8)), kZero, {18, 0.7f, 18});
    shapes::block(middle.draw(Skin::Lamp, rgb(0x7fc8e8)), {0, 0.7f, 0}, {15, 0.05f, 15});
    shapes::pole(middle.draw(Skin::Fixture, rgb(0xEDEDED)), kUp * 0.7f, kUp * 4.5f, 0.6f, 0.4f, 8);
    middle.solid(kZero, {18, 0.7f, 18});
    for (const float turn : {45, 135, 225, 315}) {
        addBench(middle.at({0, 0, 12}, turn));
        addStreetLamp(middle.at({2, 0, 15}, turn));
    }
}

}  // namespace

void addQuarters(Scenery& scenery, const StreetNetwork& streets) {
    const Rect inside{{kAvenues.front(), kStreets.front()}, {kAvenues.back(), kStreets.back()}};
    addFrontages(scenery, streets, {districtAt, kLandmarks, kStreetTrees, inside, fillOpenCityFrontage});
    for (const auto& [column, row] : kOldTown) addOldTown(scenery, yardOf(column, row));
    for (const auto& [column, row] : {std::pair(2, 1), {3, 1}, {3, 0}}) addTowers(scenery, yardOf(column, row));
    addSquare(scenery, yardOf(2, 2));
}

}  // namespace kb::open_city
