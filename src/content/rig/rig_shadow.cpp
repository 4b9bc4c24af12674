#include "common/layers.h"
#include "content/rig/rig_parts.h"
#include "engine/geometry/mesh_builder.h"
#include "presentation/car_shadow.h"

namespace kb::rig {
namespace {

constexpr float kBlur = 0.45f;  // metres each side of the body's outline over which the shadow fades
constexpr float kDarkness = 0.62f;
// Enough corners to bend round the foot and the top of a ramp.
constexpr int kColumns = 2;
constexpr int kRows = 6;

TexturePtr softOutline(Vec2 size) {
    const Vec2 core = size / 2.0f - 2 * kBlur;
    auto texture = std::make_shared<Texture>(Picture::generate(32, 64, [=](Vec2 uv) {
        const float outside = length(glm::max(glm::abs((uv - 0.5f) * size) - core, 0.0f));
        return kWhite.withAlpha(smoothstep(1.9f * kBlur, 0.2f * kBlur, outside));
    }));
    texture->repeats = false;
    return texture;
}

/// In the plane of x and y, facing back along z.
MeshPtr grid(Vec2 middle, Vec2 size) {
    MeshBuilder mesh;
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(kColumns, kRows);
            const std::uint32_t corner = mesh.vertex({middle + (uv - 0.5f) * size, 0}, -kForward, uv);
            if (row == 0 || column == 0) continue;
            const std::uint32_t below = corner - kColumns - 1;
            mesh.face(below - 1, corner - 1, corner);
            mesh.face(below - 1, corner, below);
        }
    }
    return mesh.build();
}

}  // namespace

void addShadow(Object& set, Object& vehicle, const VehicleLayout& layout) {
    const Bounds& body = layout.body;
    const Vec2 size = Vec2(body.size().x, body.size().z) + 2 * kBlur;
    Object& object = set.addChild(vehicle.name + "Shadow");
    auto& renderer =
        object.add<MeshRenderer>(grid({0, body.center().z}, size),
                                 materials::decal(Decal::Shadow, kBlack.withAlpha(kDarkness), softOutline(size)));
    renderer.castsShadows = renderer.mergeable = false;

    auto& shadow = object.add<CarShadow>();
    shadow.car = vehicle;
    shadow.carBase = layout.groundY;
    shadow.ground = layerMask(Layer::Ground, Layer::Scenery);
}

}  // namespace kb::rig
