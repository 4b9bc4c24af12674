// What stands round the circuit: stands, pits and the start gantry by the main straight, a catch fence round it all,
// and woods and hills beyond.

#include <fmt/core.h>

#include "content/race_track/race_track.h"
#include "content/roads/markings.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/plants.h"
#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "content/scenery/skins.h"
#include "engine/render/mesh_renderer.h"

namespace kb::race_track {
namespace {

constexpr Rect kGrounds{{-170, -160}, {540, 770}};  // inside the catch fence
constexpr Color kConcrete = rgb(0xC9C6BE);
constexpr Color kSteelGrey = rgb(0x8A9096);
constexpr Color kSeatColours[] = {rgb(0x2F74CC), rgb(0xE8E6E0), rgb(0xD23A2E), rgb(0xF0BC28)};
constexpr Color kCrowd[] = {rgb(0xF4F1EA), rgb(0x23262B), rgb(0xC8483A), rgb(0x3B6FB6), rgb(0xF0BC28), rgb(0x6FAE44)};

/// Tiers that rise along +x of the site, away from the track; under a roof, with spectators.
void addStand(const Site& site, float length) {
    constexpr int kTiers = 9;
    constexpr float kRise = 0.55f, kDepth = 1.6f;
    Random random = site.random();
    for (int tier = 0; tier < kTiers; ++tier) {
        const Vec3 foot(tier * kDepth + kDepth / 2, 0, 0);
        shapes::block(site.draw(Skin::Plain, kConcrete), foot, {kDepth, 1 + tier * kRise, length});
        const Color seats = kSeatColours[tier / 3 % std::size(kSeatColours)];
        shapes::block(site.draw(Skin::Detail, seats), foot + kUp * (1 + tier * kRise), {kDepth - 0.5f, 0.35f, length});
        for (float along = -length / 2 + 1; along < length / 2 - 1; along += random.range(1.2f, 4.5f)) {
            if (random.chance(0.35f)) continue;
            const Vec3 seat = foot + Vec3(0, 1.35f + tier * kRise, along);
            shapes::block(site.draw(Skin::Detail, pick(random, kCrowd)), seat, {0.45f, 0.75f, 0.5f});
        }
    }
    const float back = kTiers * kDepth, top = 1 + kTiers * kRise + 4;
    shapes::block(site.draw(Skin::Plain, rgb(0xE9EBEE)), {back / 2, top, 0}, {back + 3, 0.35f, length + 2});
    for (float along = -length / 2; along <= length / 2; along += length / 4)
        shapes::pole(site.draw(Skin::Fixture, kSteelGrey), {back, 0, along}, {back, top, along}, 0.18f);
    site.solid({back / 2, 0, 0}, {back, 1 + kTiers * kRise, length});
}

/// The pit building along the main straight's right, its garages facing the track along -x, with the control tower.
void addPits(Scenery& scenery) {
    constexpr float kFront = kHalfWidth + 16, kFrom = 140, kTo = 380;
    const Site pits = scenery.at({kFront, 0, (kFrom + kTo) / 2});
    constexpr float kDepth = 16, kHeight = 7;
    shapes::block(pits.draw(Skin::Plain, rgb(0xE4E6E9)), {kDepth / 2, 0, 0}, {kDepth, kHeight, kTo - kFrom});
    shapes::block(pits.draw(Skin::Plain, rgb(0x2B3036)), {kDepth / 2, kHeight, 0}, {kDepth + 2, 0.5f, kTo - kFrom + 2});
    for (float along = kFrom + 10; along < kTo - 5; along += 12) {
        const Vec3 door(-0.03f, 0, along - (kFrom + kTo) / 2);
        shapes::block(pits.draw(Skin::Detail, rgb(0x59616E)), door, {0.1f, 4.2f, 8});
        shapes::block(pits.draw(Skin::Detail, kSeatColours[static_cast<int>(along / 12) % 4]), door + kUp * 4.5f,
                      {0.1f, 1.1f, 8});
    }
    pits.solid({kDepth / 2, 0, 0}, {kDepth, kHeight, kTo - kFrom});
    addBuilding(scenery.at({kFront + kDepth + 1, 0, (kFrom + kTo) / 2}, -90), Building::Office, {24, 14}, 6,
                "커브사이드 서킷");
    // A low wall between the straight and the pit lane, which is paved from the garages to it and a little beyond.
    addWall(scenery, {{kHalfWidth + 6, 0, kFrom - 20}, {kHalfWidth + 6, 0, kTo + 20}}, 1.0f);
    addPatch(scenery, paths::loop({{kHalfWidth + 1, kFrom - 45}, {kFront, kTo + 45}}, 0, 0.02f), Surface::Concrete);
}

constexpr float kGantryHeight = 6.5f;
constexpr float kLampPitch = 1.6f;

/// Over the start line: the five lamps of the start and a board.
void addGantry(Scenery& scenery) {
    const Site site = scenery.at(paths::poseAt(layout().middle, kStartLine));
    constexpr float kSpan = kHalfWidth + 3, kHeight = kGantryHeight;
    MeshBuilder& steel = site.draw(Skin::Fixture, rgb(0x3A3F46));
    for (const float side : {-1.0f, 1.0f}) {
        shapes::pole(steel, {side * kSpan, 0, 0}, {side * kSpan, kHeight + 1.6f, 0}, 0.3f, 1, 6);
        site.solid({side * kSpan, 0, 0}, {0.6f, kHeight, 0.6f});
    }
    shapes::block(steel, {0, kHeight, 0}, {2 * kSpan, 1.6f, 0.8f});
    for (int lamp = 0; lamp < 5; ++lamp) {
        const float x = (lamp - 2) * kLampPitch;
        for (const float y : {kHeight + 0.4f, kHeight + 1.1f}) {
            shapes::block(site.draw(Skin::Detail, rgb(0x14171B)), {x, y - 0.3f, -0.42f}, {0.55f, 0.6f, 0.05f});
        }
    }
    addBoard(site, "START · FINISH", {0, kHeight + 0.8f, -0.45f}, {9, 1.3f}, rgb(0x1B1E23));
}

/// The chequered line, and the grid's boxes behind it.
void addStartLine(Scenery& scenery) {
    constexpr int kSquares = 12;
    constexpr float kSquare = 2 * kHalfWidth / kSquares;
    const Site line = scenery.at(paths::poseAt(layout().middle, kStartLine));
    for (int row = 0; row < 2; ++row) {
        for (int square = 0; square < kSquares; ++square) {
            if ((row + square) % 2) continue;
            const float x = -kHalfWidth + (square + 0.5f) * kSquare;
            paintLine(line, {{x, 0.035f, row * kSquare}, {x, 0.035f, (row + 1) * kSquare}}, {.width = kSquare});
        }
    }
    for (int box = 0; box < 6; ++box) {
        const float z = -6.0f - box * kGridSpacing, x = box % 2 ? 2.8f : -2.8f;
        const Site site = line.at({x, 0.035f, z});
        paintLine(site, {{-1.4f, 0, -1}, {-1.4f, 0, 0}, {1.4f, 0, 0}, {1.4f, 0, -1}}, {.width = 0.2f});
        paintWords(site.at({0, 0, -3.2f}), fmt::format("{}", box + 1), 1.4f);
    }
}

/// A tall mesh fence round the grounds, and the edge of the world on it.
void addCatchFence(Scenery& scenery) {
    const Path fence = paths::loop(kGrounds, 40);
    addFence(scenery, fence, Fence::Mesh);
    addBoundary(scenery, fence);
}

void addSurroundings(Scenery& scenery) {
    addGround(scenery, {kGrounds.min - 320.0f, kGrounds.max + 320.0f}, Surface::Grass);
    // The infield and the grounds, kept short; woods beyond the fence.
    addGrove(scenery, {{kGrounds.min.x - 90, kGrounds.min.y - 90}, {kGrounds.max.x + 90, kGrounds.min.y - 10}}, 0, 16);
    addGrove(scenery, {{kGrounds.min.x - 90, kGrounds.max.y + 10}, {kGrounds.max.x + 90, kGrounds.max.y + 90}}, 0, 16);
    addGrove(scenery, {{kGrounds.max.x + 10, kGrounds.min.y}, {kGrounds.max.x + 90, kGrounds.max.y}}, 0, 16);
    addGrove(scenery, {{kGrounds.min.x - 90, kGrounds.min.y}, {kGrounds.min.x - 10, kGrounds.max.y}}, 0, 16);
    const Vec2 middle = kGrounds.center();
    for (int hill = 0; hill < 7; ++hill) {
        const float bearing = hill * 360.0f / 7 + 20;
        const Vec3 at = Vec3(middle.x, 0, middle.y) + euler(0, bearing, 0) * kForward * 900.0f;
        addHill(scenery.at(at, bearing), {420, 260}, 110 + 30 * (hill % 3));
    }
}

/// Boards of the makers who sponsor the meeting, facing the track from beside its straights.
void addHoardings(Scenery& scenery) {
    constexpr std::string_view kSponsors[] = {"한빛 타이어", "KERBSIDE",    "미래 오일",
                                              "대한 모터스", "푸른 에너지", "SPEED 365"};
    constexpr Color kColours[] = {rgb(0x1856B4), rgb(0xD23A2E), rgb(0x12794A), rgb(0x1B1E23), rgb(0xF0BC28)};
    constexpr float kBoard = 6, kOut = kHalfWidth + kKerbWidth + 9;
    const Layout& track = layout();
    int count = 0;
    for (std::size_t corner = 0; corner < track.corners.size(); ++corner) {
        const float from = track.corners[corner].to + 25;
        const float to = (corner + 1 < track.corners.size() ? track.corners[corner + 1].from : track.length) - 25;
        for (float along = from; along + kBoard < to; along += kBoard + 1.5f) {
            if (count % 9 > 5 || (along < 420 && along > 90)) {  // in runs; the stands and pits line the main straight
                ++count;
                continue;
            }
            const Pose pose = paths::poseAt(track.middle, along);
            const float side = track.corners[corner + 1 < track.corners.size() ? corner + 1 : 0].side();
            // On the outside of the corner to come, where it is seen on the way in.
            const Site site = scenery.at(pose).at(Vec3(-side * kOut, 0, 0), -side * 90);
            addBoard(site, kSponsors[count % std::size(kSponsors)], {0, 0.7f, 0}, {kBoard, 1.1f},
                     kColours[count % std::size(kColours)]);
            site.solid(kZero, {kBoard, 1.3f, 0.3f});
            ++count;
        }
    }
}

/// The boards that count down to the braking point of each sharp corner, on its outside.
void addDistanceBoards(Scenery& scenery) {
    for (const Corner& corner : layout().corners) {
        if (std::abs(corner.turn) < 60) continue;
        for (const int metres : {150, 100, 50}) {
            const Pose pose = paths::poseAt(layout().middle, corner.from - metres);
            const Site site = scenery.at(pose).at(Vec3(-corner.side() * (kHalfWidth + 4), 0, 0));
            addSignboard(site, fmt::format("{}", metres), {1.1f, 0.8f}, 0.5f, rgb(0x1856B4));
        }
    }
}

/// Clumps of trees wherever the grounds are clear of the track and of what stands beside it.
void addTrees(Scenery& scenery) {
    constexpr float kSpacing = 17, kClear = 34;
    const Path& middle = layout().middle;
    Random random(365);
    for (float x = kGrounds.min.x + 15; x < kGrounds.max.x - 15; x += kSpacing) {
        for (float z = kGrounds.min.y + 15; z < kGrounds.max.y - 15; z += kSpacing) {
            const Vec3 at(x + random.range(-6, 6), 0, z + random.range(-6, 6));
            const bool clump = std::sin(x * 0.021f) + std::cos(z * 0.017f) > 0.5f;
            if (!clump || random.chance(0.3f)) continue;
            if (x > -80 && x < 70 && z > 40 && z < 460) continue;  // the stands, the pits and their car parks
            const bool nearTrack =
                std::ranges::any_of(middle, [&](Vec3 point) { return distance(point, at) < kClear; });
            if (nearTrack) continue;
            addTree(scenery.at(at, random.range(0, 360)), random.chance(0.6f) ? Tree::Pine : Tree::Zelkova,
                    random.range(0.9f, 1.3f));
        }
    }
}

}  // namespace

List<Ref<Object>> addStartLamps(Object& parent) {
    const Pose line = paths::poseAt(layout().middle, kStartLine);
    List<Ref<Object>> lamps;
    for (int lamp = 0; lamp < 5; ++lamp) {
        MeshBuilder mesh;
        mesh.color(rgb(0xFF2A1E));
        for (const float y : {kGantryHeight + 0.4f, kGantryHeight + 1.1f}) {
            const Vec3 middle((lamp - 2) * kLampPitch, y, -0.46f);
            const auto placed = mesh.at(line.position + line.rotation * middle, line.rotation);
            shapes::panel(mesh, kZero, {0.42f, 0.42f});
        }
        Object& object = parent.addChild(fmt::format("StartLamp{}", lamp + 1)).setActive(false);
        auto& renderer = object.add<MeshRenderer>();
        renderer.mesh = mesh.build();
        dress(renderer, Skin::Lamp, Hour::Day);
        lamps.push_back(object);
    }
    return lamps;
}

void addTrackside(Scenery& scenery) {
    addSurroundings(scenery);
    addCatchFence(scenery);
    for (const float from : {110.0f, 210.0f, 310.0f}) addStand(scenery.at({-kHalfWidth - 16, 0, from + 40}, 180), 86);
    addPits(scenery);
    addGantry(scenery);
    addStartLine(scenery);
    addHoardings(scenery);
    addDistanceBoards(scenery);
    addTrees(scenery);
}

}  // namespace kb::race_track
