/*
 * Lays a flat ground slab, stands two walls on it and leaves the rest of the drive to addDrive.
 */
#include "common/layers.h"
#include "content/hud/drive.h"
#include "content/scenery/barriers.h"
#include "content/scenery/scenery.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "harness/test_scenes.h"

namespace kb {

SceneBuild buildDamageYard(Scene& scene) {
    Object& yard = scene.add("Yard").setLayer(Layer::Ground);
    // The box is 4 thick and centred 2 below the origin, so its top lies at y = 0.
    yard.add<BoxCollider>(Vec3(400, 4, 400), Vec3(0, -2, 0));
    yard.add<MeshRenderer>(MeshBuilder().floor(kZero, {400, 400}).build(), materials::matt(rgb(0x6b6e74)))
        .castsShadows = false;

    Scenery walls(scene.add("Walls"));
    addWall(walls, {{-12, 0, kDamageWall}, {12, 0, kDamageWall}}, 2.5f);
    // Meets the first wall at a right angle, at x = 6, within that wall's -12 to 12.
    addWall(walls, {{6, 0, kDamageWall}, {6, 0, kDamageWall - 100}}, 2.5f, rgb(0xb5533c));
    walls.finish();
    addDrive(scene, {});
    co_return;
}

}  // namespace kb
