/*
 * Appends rectangles to a mesh and makes round white textures for them from a function of radius.
 * A mesh needs a slot before addSprite() is called, and clearSprites() provides one.
 */
#include "engine/render/sprites.h"

namespace kb {
namespace {

constexpr int kSpotSize = 64;  // pixels

TexturePtr makeSpot(float (*alphaAt)(float radius)) {
    // Radius is 0 in the middle, 1 halfway along an edge and about 1.41 in a corner, so a fade
    // that ends at 0.97 leaves the border clear.
    auto texture = std::make_shared<Texture>(Picture::generate(
        kSpotSize, kSpotSize, [alphaAt](Vec2 uv) { return kWhite.withAlpha(alphaAt(length(uv * 2.0f - 1.0f))); }));
    texture->repeats = false;
    return texture;
}

}  // namespace

void addSprite(Mesh& mesh, Vec3 middle, Vec3 right, Vec3 up, Color color, const Rect& uv) {
    std::vector<Vertex>& vertices = mesh.editVertices();
    // The indices go in before the corners, while vertices.size() is still the index of this
    // sprite's first corner.
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.editSlots().back().push_back(vertices.size() + corner);
    for (Vec2 at : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back(
            {middle + right * (2 * at.x - 1) + up * (2 * at.y - 1), kUp, uv.min + at * uv.size(), color});
    }
}

void clearSprites(Mesh& mesh) {
    mesh.editVertices().clear();
    mesh.editSlots().assign(1, {});
}

TexturePtr makeSoftSpot() {
    return makeSpot([](float radius) { return smoothstep(0.97f, 0, radius); });
}

TexturePtr makeHalo() {
    // The quotient falls from 1.3 in the middle to 0.65 at radius 0.2; only from there on does the
    // smoothstep pull it down, to 0 at 0.97.
    return makeSpot([](float radius) { return smoothstep(0.97f, 0.2f, radius) * 1.3f / (1 + square(radius * 5)); });
}

}  // namespace kb
