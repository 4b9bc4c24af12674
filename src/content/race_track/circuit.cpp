// The circuit itself: its asphalt and kerbs, which are the track, and the grass, gravel and walls round them, which are
// not.

#include "common/layers.h"
#include "common/tags.h"
#include "content/race_track/race_track.h"
#include "content/roads/markings.h"
#include "content/scenery/barriers.h"
#include "content/scenery/shapes.h"
#include "engine/physics/collider.h"

namespace kb::race_track {
namespace {

constexpr float kTrackHeight = 0.03f;  // over the grass, which the track must hide
constexpr float kKerbHeight = 0.05f;
constexpr Color kKerbRed = rgb(0xD23A2E);
constexpr Color kKerbWhite = rgb(0xF2F0EA);
constexpr float kStripe = 2.5f;           // metres along a kerb
constexpr float kRunOff = 26;             // metres of gravel beyond a kerb, outside a corner
constexpr float kTyreWall = kRunOff + 8;  // from the track's edge

/// The loop from `from` to `to` metres along it, either of which may pass its start.
Path stretch(float from, float to) {
    const Layout& track = layout();
    if (from < 0) from += track.length, to += track.length;
    if (to <= track.length) return paths::slice(track.middle, from, to);
    Path path = paths::slice(track.middle, from, track.length);
    const Path rest = paths::slice(track.middle, 0, to - track.length);
    path.insert(path.end(), rest.begin() + 1, rest.end());
    return path;
}

/// The asphalt and kerbs, which alone carry the tag: all four wheels off it run the penalty clock.
class TrackSurface {
public:
    explicit TrackSurface(Scenery& scenery) : scenery_(scenery) {}

    void add(const std::vector<paths::Piece>& band) {
        for (const paths::Piece& piece : band) {
            const auto& [a, b, c, d] = piece.corners;
            collider_.quad(a, b, c, d);
        }
    }

    void finish(Object& parent) {
        Object& track = parent.addChild("Track").setLayer(Layer::Ground);
        track.tag = tags::kOutStreet;
        track.add<MeshCollider>(collider_.build());
    }

    Scenery& scenery() { return scenery_; }

private:
    Scenery& scenery_;
    MeshBuilder collider_;
};

void addAsphalt(TrackSurface& surface) {
    const Path& middle = layout().middle;
    const auto band = paths::band(middle, {-kHalfWidth, kTrackHeight}, {kHalfWidth, kTrackHeight});
    for (const paths::Piece& piece : band)
        addPatch(surface.scenery(), {piece.corners.begin(), piece.corners.end()}, Surface::Asphalt);
    surface.add(band);
    for (const float side : {-1.0f, 1.0f})
        paintLine(surface.scenery(), paths::offset(middle, side * (kHalfWidth - 0.3f), kTrackHeight), {.width = 0.25f});
}

/// Red and white, on the inside of a corner and the outside of its exit.
void addKerb(TrackSurface& surface, const Path& path, float side) {
    const float inner = side * kHalfWidth, outer = side * (kHalfWidth + kKerbWidth);
    const auto band = side > 0 ? paths::band(path, {inner, kKerbHeight}, {outer, kKerbHeight})
                               : paths::band(path, {outer, kKerbHeight}, {inner, kKerbHeight});
    const float length = paths::lengthOf(path);
    for (int stripe = 0; stripe * kStripe < length; ++stripe) {
        const Path piece = paths::slice(path, stripe * kStripe, std::min(length, (stripe + 1) * kStripe));
        const auto part = side > 0 ? paths::band(piece, {inner, kKerbHeight}, {outer, kKerbHeight})
                                   : paths::band(piece, {outer, kKerbHeight}, {inner, kKerbHeight});
        addBand(surface.scenery(), part, Skin::Slabs, stripe % 2 ? kKerbWhite : kKerbRed, kStripe);
    }
    surface.add(band);
}

void addCorner(TrackSurface& surface, const Corner& corner) {
    Scenery& scenery = surface.scenery();
    const float side = corner.side();
    addKerb(surface, stretch(corner.from - 8, corner.to + 4), side);
    addKerb(surface, stretch(corner.from + (corner.to - corner.from) * 0.4f, corner.to + 22), -side);
    if (std::abs(corner.turn) < 60) return;

    // Gravel where a car that runs wide goes, and tyres beyond it.
    const Path outside = stretch(corner.from, corner.to + 35);
    const float edge = -side * (kHalfWidth + kKerbWidth), far = -side * (kHalfWidth + kKerbWidth + kRunOff);
    const auto gravel = side > 0 ? paths::band(outside, {far, 0.015f}, {edge, 0.015f})
                                 : paths::band(outside, {edge, 0.015f}, {far, 0.015f});
    for (const paths::Piece& piece : gravel)
        addPatch(scenery, {piece.corners.begin(), piece.corners.end()}, Surface::Sand);
    Path wall = paths::offset(stretch(corner.from - 20, corner.to + 45), -side * (kHalfWidth + kTyreWall));
    if (side < 0) wall = paths::reversed(wall);
    addTyreWall(scenery, wall);
}

}  // namespace

void addTyreWall(Scenery& scenery, const Path& path) {
    constexpr float kLength = 2.4f;  // of a block of tyres, bound together
    constexpr Vec3 kTyres{0.7f, 0.75f, kLength - 0.06f};
    constexpr Color kRubber = rgb(0x2A2C30);
    constexpr Color kBands[] = {rgb(0xE8E6E0), rgb(0xD23A2E)};
    int count = 0;
    for (const Pose& pose : paths::every(path, kLength)) {
        const Site site = scenery.at(pose);
        shapes::block(site.draw(Skin::Detail, kRubber), kZero, kTyres);
        shapes::block(site.draw(Skin::Detail, kBands[count++ % 2]), kUp * 0.3f, kTyres + Vec3(0.04f, -0.55f, 0));
    }
    addSolidAlong(scenery, path, 0.8f, 0.75f);
}

void addCircuit(Scenery& scenery, Object& parent) {
    TrackSurface surface(scenery);
    addAsphalt(surface);
    for (const Corner& corner : layout().corners) addCorner(surface, corner);
    surface.finish(parent);
}

}  // namespace kb::race_track
