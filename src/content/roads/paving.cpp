/*
 * Builds roads, ramps, kerbs and islands by sweeping short cross-sections along a path. What is
 * seen and what carries wheels are added separately but from the same pieces, so that the two
 * surfaces coincide. Distances count to the right of the path, which makes its direction decide
 * the side a kerb or pavement is on.
 */
#include "content/roads/paving.h"

#include "content/scenery/barriers.h"

namespace kb {
namespace {

void makeFirm(Scenery& scenery, const std::vector<paths::Piece>& band) {
    for (const paths::Piece& piece : band) {
        const auto& [a, b, c, d] = piece.corners;
        scenery.firmGround(piece.middle()).quad(a, b, c, d);
    }
}

}  // namespace

void paveStrip(Scenery& scenery, const Path& path, float left, float right, Surface surface) {
    const std::vector<paths::Piece> band = paths::band(path, {left, 0}, {right, 0});
    for (const paths::Piece& piece : band) addPatch(scenery, {piece.corners.begin(), piece.corners.end()}, surface);
    makeFirm(scenery, band);
}

void addRamp(Scenery& scenery, const Path& path, float width, Surface surface) {
    constexpr float kParapet = 0.7f;
    paveStrip(scenery, path, -width / 2, width / 2, surface);
    const float base = std::ranges::min(path, {}, [](Vec3 point) { return point.y; }).y;
    // Offsets go to the right, so the reversed path gives the left side with the same code.
    for (const Path& way : {path, paths::reversed(path)}) {
        // Half the wall's thickness is added so that its inner face, not its middle, meets the
        // edge of the paving.
        const Path side = paths::offset(way, (width + kWallThickness) / 2);
        addRetainingWall(scenery, side, kParapet, base);
        shadeBeside(scenery, paths::offset(way, width / 2), -0.7f);
    }
}

void addKerb(Scenery& scenery, const Path& edge, Color color) {
    constexpr float kBatter = 0.03f;  // the face leans back a little
    constexpr float kGutterWidth = 0.35f;
    const auto face = paths::band(edge, {0, 0}, {kBatter, kKerbHeight});
    const auto top = paths::band(edge, {kBatter, kKerbHeight}, {kKerbWidth, kKerbHeight});
    addBand(scenery, face, Skin::Slabs, color.shaded(0.85f));
    addBand(scenery, top, Skin::Slabs, color);
    // The gutter is only drawn: the road it lies on has to carry the wheels there.
    addBand(scenery, paths::band(edge, {-kGutterWidth, 0}, {0, 0}), Skin::Coating, rgb(0x96958F), 9, {0, 0.04f});
    makeFirm(scenery, face);
    makeFirm(scenery, top);
}

void addPavement(Scenery& scenery, const Path& edge, float width, Surface surface) {
    addKerb(scenery, edge);
    // The width includes the kerb: a 2 m pavement has 1.8 m of paving.
    paveStrip(scenery, paths::offset(edge, 0, kKerbHeight), kKerbWidth, width, surface);
    addBand(scenery, paths::band(edge, {width, kKerbHeight}, {width, 0}), Skin::Slabs, kKerbStone);
}

void addIsland(Scenery& scenery, const Path& loop, Surface surface) {
    addKerb(scenery, loop);
    Path top = paths::offset(loop, kKerbWidth, kKerbHeight);
    // The loop repeats its first corner at the end, and a filled polygon takes each corner once.
    top.pop_back();
    addPatch(scenery, top, surface);
    scenery.firmGround(top.front()).polygon(top);
}

}  // namespace kb
