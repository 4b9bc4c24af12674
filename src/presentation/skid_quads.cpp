/*
 * Watches one wheel each frame and, from its slip, its speed and the accelerator, decides
 * separately on a screech and a mark. Marks form a chain: each quad starts at the edge where the
 * last one ended, held in lastPos. A frame without a mark breaks the chain.
 */
#include "presentation/skid_quads.h"

#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "world/destroy_timer_script.h"

namespace kb {
namespace {

/// Revolutions a minute: a wheel spinning faster under the accelerator key screeches even without a slide.
constexpr float kSpinningRpm = 300;
constexpr float kLift = 0.01f;  // m above the ground

}  // namespace

void SkiddingScript1::onFrame() {
    const WheelCollider& wheel = *object().get<WheelCollider>();
    const WheelHit hit = wheel.groundHit().value_or(WheelHit{});
    currentFrictionValue = std::abs(hit.sidewaysSlip);
    const float rpm = wheel.rpm();
    const bool accelerating = game().input().axis(Axis::Vertical) > 0 && hit.collider;

    const bool sliding = currentFrictionValue >= skidAt;
    if ((sliding || (rpm > kSpinningRpm && accelerating)) && soundWait <= 0) {
        scene().instantiate(skidSound, {hit.point});
        soundWait = 1;
    }
    // With soundEmition 10, a wait of 1 runs out in 0.1 s, which limits how often a lasting slide
    // can screech.
    soundWait -= frameTime() * soundEmition;

    // Under the accelerator key, any wheel on the ground that is not spinning fast backwards marks too.
    if (sliding || (rpm > -kSpinningRpm && accelerating)) {
        addQuad(hit.point);
    } else {
        // Without this the next slide would be joined to the end of the last one by a long quad.
        skidding = 0;
    }
}

void SkiddingScript1::addQuad(Vec3 point) {
    const Quat turn = object().rotation();
    const Vec3 right = turn * Vec3(markWidth, kLift, 0), left = turn * Vec3(-markWidth, kLift, 0);
    std::vector<Vertex> corners(4);
    // lastPos holds left then right, while corners 0 and 1 are right then left, hence the crossed
    // indices. The first quad of a chain has both edges at the same place and so no area; it
    // merely sets the starting edge.
    if (skidding == 1) {
        corners[0].position = lastPos[1];
        corners[1].position = lastPos[0];
    } else {
        corners[0].position = point + right;
        corners[1].position = point + left;
        skidding = 1;
    }
    corners[2].position = point + left;
    corners[3].position = point + right;
    const Vec2 uvs[] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) corners[i].uv = uvs[i];
    // Must come before the corners are moved into the mesh below.
    lastPos = {corners[2].position, corners[3].position};

    // Two triangles that share the diagonal from corner 0 to corner 2.
    auto mesh = std::make_shared<Mesh>(std::move(corners), std::vector<Mesh::Indices>{{2, 1, 0, 0, 3, 2}});
    mesh->recomputeNormals();
    Object& mark = scene().add("Mark");
    auto& renderer = mark.add<MeshRenderer>(std::move(mesh), skidMaterial);
    renderer.castsShadows = renderer.mergeable = false;
    mark.add<DestroyTimerScript>();
}

}  // namespace kb
