/*
 * Dents the body and breaks the glass of two particular vehicles when they hit something hard.
 * Start picks the meshes and the reach for the stored car and swaps the box collider for the mesh
 * collider; for other cars it switches the component off. A contact is then scored by speed and
 * direction, and the score sets the depth of the dent and decides whether the glass cracks and,
 * after a delay, shatters.
 */
#include "presentation/damage_system.h"

#include "common/car_index.h"
#include "common/settings.h"
#include "engine/game.h"
#include "engine/physics/collision.h"
#include "presentation/shatter_part.h"

namespace kb {
namespace {

constexpr float kLeastSpeed = 10;  // m/s
constexpr float kCrackScore = 6, kCrackSpeed = 20;
constexpr float kShatterScore = 10, kShatterSpeed = 30;
constexpr float kShatterDelay = 0.3f;  // seconds
constexpr float kReach = 13;           // centimetres

/// Turns `from` towards `to` by a share of the angle between them.
Vec3 turnedTowards(Vec3 from, Vec3 to, float share) {
    const Vec3 a = normalized(from), b = normalized(to);
    const float angle = angleBetween(a, b);
    const Vec3 axis = normalized(cross(a, b));
    // Parallel or opposite directions give no axis to turn about, so the first one is returned, at
    // unit length.
    if (angle < 1e-3f || axis == kZero) return a;
    return angleAxis(angle * share, axis) * a;
}

}  // namespace

void DamageSystemScript::onStart() {
    SaveData = storedCar(game().store());
    if (SaveData == Car::Camaro) {
        meshFilters = optionalMeshList2;
        maxMoveDelta = kReach;
    } else if (SaveData == Car::G70) {
        meshFilters = optionalMeshList;
        // The sign reverses the direction in which OnMeshForce moves the vertices.
        maxMoveDelta = -kReach;
    }
    if (meshFilters.empty()) {
        for (MeshRenderer* renderer : object().getAllBelow<MeshRenderer>()) meshFilters.push_back(*renderer);
    }
    const bool mine = SaveData == Car::G70 || SaveData == Car::Camaro;
    setEnabled(mine);
    useMeshCollider(mine);
    if (mine) sqrDemRange = square(demolutionRange);
}

void DamageSystemScript::DamageButton(bool on) {
    setEnabled(on);
    useMeshCollider(on);
}

void DamageSystemScript::useMeshCollider(bool mesh) {
    object().get<BoxCollider>()->setEnabled(!mesh);
    object().get<MeshCollider>()->setEnabled(mesh);
}

ShatterPart& DamageSystemScript::glass() const {
    return SaveData == Car::Camaro ? *Shatt2 : *Shatt;
}

void DamageSystemScript::onContactEnter(const Collision& collision) {
    if (!running() || collision.contacts.empty()) return;
    const float speed = length(collision.relativeVelocity);
    if (speed < kLeastSpeed) return;
    const ContactPoint& first = collision.contacts[0];
    // The factor scales the whole velocity, and the dot product lowers the score for glancing
    // hits. A hit at 40 m/s straight towards the centre scores 40 × 0.3 = 12, a force of 12 / 30 =
    // 0.4, and passes both glass limits.
    const float score = length(collision.relativeVelocity * yForceDamp) *
                        dot(first.normal, normalized(object().position() - first.point));
    OnMeshForce(first.point, clamp01(score / maxCollisionStrength));
    if (score >= kCrackScore && speed >= kCrackSpeed && shatterhk == 0) {
        shatterhk = 1;
        glass().ShatterPre();
    }
    if (score >= kShatterScore && speed >= kShatterSpeed)
        callAfter("ShatterInvoke", kShatterDelay, &DamageSystemScript::ShatterInvoke);
}

void DamageSystemScript::ShatterInvoke() {
    glass().Shatter();
}

void DamageSystemScript::OnMeshForce(Vec3 origin, float force) {
    force = clamp01(force);
    const Object& own = object();
    const Quat inward = glm::conjugate(own.rotation());
    for (Ref<MeshRenderer>& renderer : meshFilters) {
        const Object& place = renderer->object();
        Mesh& mesh = renderer->ownMesh();
        for (Vertex& vertex : mesh.editVertices()) {
            const Vec3 world = place.position() + place.rotation() * (vertex.position * own.localScale());
            const Vec3 away = world - origin;
            if (lengthSquared(away) >= sqrDemRange) continue;
            const float share = clamp01(lengthSquared(away) / sqrDemRange);
            Vec3 middle = own.position() - world;
            // Levels the pull towards the middle, so that the height of the body's origin plays no
            // part in it.
            middle.y = 0;
            const Vec3 way = turnedTowards(away, middle, impactDirManipulator);
            // The push fades with the square of the distance: at 0.3 m of a 0.6 m range the share
            // is 0.25, so force 0.4 and reach 13 give 13 × 0.4 × 0.75 = 3.9. It adds to earlier
            // dents.
            vertex.position += inward * way * (maxMoveDelta * force * (1 - share));
        }
    }
}

}  // namespace kb
