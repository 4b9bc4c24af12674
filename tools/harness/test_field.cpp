/*
 * Builds a long flat field with one ramp on it, both from the same kind of slab, and puts the car
 * there with default settings.
 */
#include "common/layers.h"
#include "content/hud/drive.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "harness/test_scenes.h"

namespace kb {
namespace {

// The pose is the middle of the upper face: the 4 m thick collider is sunk by 2 m, so its top
// meets the drawn floor.
void addSlab(Scene& scene, std::string_view name, const Pose& top, Vec2 size, Color color) {
    Object& slab = scene.add(name, top.position, top.rotation).setLayer(Layer::Ground);
    slab.add<BoxCollider>(Vec3(size.x, 4, size.y), Vec3(0, -2, 0));
    slab.add<MeshRenderer>(MeshBuilder().floor(kZero, size).build(), materials::matt(color)).castsShadows = false;
}

}  // namespace

SceneBuild buildTestField(Scene& scene) {
    addSlab(scene, "Field", {{0, 0, 2500}}, {1000, 6000}, rgb(0x6b6e74));
    constexpr float kHalfLength = 20;
    // A rise of 0.125 is about 7.1 degrees; the minus sign tips the far end up. Moving the centre
    // half a length along the slope puts the lower edge at the foot.
    const Quat slope = euler(-degrees(std::atan(kTestSlope)), 0, 0);
    addSlab(scene, "Slope", {kTestSlopeFoot + slope * kForward * kHalfLength, slope}, {8, 2 * kHalfLength},
            rgb(0x8b8e94));
    addDrive(scene, {});
    co_return;
}

}  // namespace kb
