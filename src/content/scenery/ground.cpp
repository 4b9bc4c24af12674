/*
 * Draws ground, painted bands and shade along paths into the shared meshes of a Scenery. Patches
 * and coatings both go through cover(), which fixes the texture to the plan, while bands and edge
 * shade are built from the pieces of paths::band(). Only addGround() also makes something to
 * collide with; the rest is mere appearance.
 */
#include "content/scenery/ground.h"

#include <span>

#include "common/tags.h"

namespace kb {
namespace {

struct Look {
    Skin skin;
    Color color;
    float tile;  ///< Metres across one repeat of the texture.
};

// Indexed by the value of Surface, so the rows must keep the order of that enum.
constexpr Look kLooks[] = {
    {Skin::Grain, rgb(0x6C6D74), 9}, {Skin::Slabs, rgb(0xBDBBB6), 3}, {Skin::Blocks, rgb(0xCFC9C2), 2.6f},
    {Skin::Grass, rgb(0x7DAA4C), 7}, {Skin::Grain, rgb(0x7A624A), 5}, {Skin::Grain, rgb(0xE2CC9E), 7},
    {Skin::Grain, rgb(0xB5544A), 9}, {Skin::Grain, rgb(0x55A083), 9}, {Skin::Grain, rgb(0xF1F4F8), 6},
};

const Look& lookOf(Surface surface) {
    return kLooks[static_cast<int>(surface)];
}

/// The texture is fixed to the ground plan, so that neighbouring patches join without a seam.
void cover(Scenery& scenery, Path outline, const Look& look) {
    if (paths::isLoop(outline)) outline.pop_back();
    Bounds bounds;
    for (const Vec3 point : outline) bounds.add(point);
    MeshBuilder& mesh = scenery.draw(look.skin, look.color, bounds.center());
    // The mesh may already hold other shapes of this skin and square, so only vertices from here
    // on get new coordinates. With a tile of 9 m, x = 18 gives u = 2 in whichever patch it lies.
    const std::size_t first = mesh.vertices().size();
    mesh.polygon(outline);
    for (Vertex& vertex : std::span(mesh.vertices()).subspan(first))
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / look.tile;
}

/// Loose ground is told apart by its tag, for what the tyres throw up.
std::string tagOf(Surface surface) {
    switch (surface) {
        case Surface::Grass: return std::string(tags::kGrass);
        case Surface::Soil: return std::string(tags::kSoil);
        case Surface::Sand: return std::string(tags::kSand);
        case Surface::Snow: return std::string(tags::kSnow);
        default: return std::string(kUntagged);
    }
}

}  // namespace

void addGround(Scenery& scenery, const Rect& area, Surface surface, float height) {
    constexpr float kThickness = 4;
    // Each patch goes whole into the mesh of one square, so none may be longer than 160 m. An area
    // of 400 by 100 m becomes 3 by 1 patches.
    const Vec2 counts = glm::ceil(area.size() / (2 * Scenery::kSquareSize));
    const auto corner = [&](int x, int z) { return area.min + area.size() * Vec2(x, z) / counts; };
    for (int x = 0; x < counts.x; ++x) {
        for (int z = 0; z < counts.y; ++z)
            addPatch(scenery, paths::loop({corner(x, z), corner(x + 1, z + 1)}, 0, height), surface);
    }
    // A single box carries the whole area. Its foot lies 4 m down, which puts its top at `height`.
    scenery.at({area.center().x, height, area.center().y})
        .solid(-kUp * kThickness, {area.size().x, kThickness, area.size().y}, Layer::Ground)
        .tag = tagOf(surface);
}

void addPatch(Scenery& scenery, const Path& outline, Surface surface) {
    cover(scenery, outline, lookOf(surface));
}

void addCoating(Scenery& scenery, const Path& outline, Color color) {
    cover(scenery, outline, {Skin::Coating, color, lookOf(Surface::Asphalt).tile});
}

Color colorOf(Surface surface) {
    return lookOf(surface).color;
}

void addBand(Scenery& scenery, const std::vector<paths::Piece>& band, Skin skin, Color color, float tile, Vec2 rows) {
    for (const paths::Piece& piece : band) {
        const auto& [nearLeft, farLeft, farRight, nearRight] = piece.corners;
        scenery.draw(skin, color, piece.middle())
            .quad(farLeft, farRight, nearRight, nearLeft, {{-piece.to / tile, rows.x}, {-piece.from / tile, rows.y}});
    }
}

void shadeBeside(Scenery& scenery, const Path& path, float right, float strength) {
    // The band must lie to the right to face up, so for the left side the path is walked
    // backwards: -2 shades the 2 m to the right of the reversed path.
    for (const paths::Piece& piece :
         paths::band(right > 0 ? path : paths::reversed(path), {0, 0}, {std::abs(right), 0})) {
        const auto& [a, b, c, d] = piece.corners;
        scenery.draw(Skin::Shade, kWhite.withAlpha(strength), piece.middle())
            .quad(a, b, c, d, {{0.3f, 0.5f}, {0, 0.5f}});
    }
}

}  // namespace kb
