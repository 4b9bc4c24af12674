#include "presentation/car_shadow.h"

#include "engine/physics/physics_world.h"

namespace kb {
namespace {

// metres
constexpr float kHighestStep = 0.3f;  // anything taller is an obstacle beside the car, not the ground under it
constexpr float kFadeHeight = 6;
constexpr float kLift = 0.01f;

}  // namespace

void CarShadow::onAfterFrame() {
    const Mat4 drawn = car->drawnMatrix();
    const Vec3 forward(drawn[2]);
    object().setPosition({drawn[3].x, heightS, drawn[3].z});
    object().setLocalRotation(euler(90, degrees(std::atan2(forward.x, forward.z)), 0));
    drape(drawn);
}

void CarShadow::drape(const Mat4& carMatrix) {
    std::vector<Vertex>& vertices = object().get<MeshRenderer>()->ownMesh().editVertices();
    std::vector<Vec3> origins;
    origins.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        // The object's y is the car's z, and its z points down.
        Vec3 above = object().pointToWorld({vertex.position.x, vertex.position.y, 0});
        above.y = transformPoint(carMatrix, {vertex.position.x, carBase, vertex.position.y}).y + kHighestStep;
        origins.push_back(above);
    }
    const std::vector<std::optional<RayHit>> hits =
        scene().system<PhysicsWorld>().raycasts(origins, -kUp, kFadeHeight, ground);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float drop = hits[i] ? hits[i]->distance : kHighestStep;
        vertices[i].position.z = heightS - (origins[i].y - drop + kLift);
        vertices[i].color = kWhite.withAlpha(hits[i] ? inverseLerp(kFadeHeight, kHighestStep, drop) : 0);
    }
}

}  // namespace kb
