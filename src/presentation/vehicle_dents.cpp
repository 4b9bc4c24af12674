// How VehicleDamage bends the body in a crash, and back in a repair.

#include "engine/game.h"
#include "presentation/shatter_part.h"
#include "presentation/vehicle_damage.h"

namespace kb {
namespace {

constexpr float kImpactScale = 0.02f;  // metres of dent for each m/s of impact
constexpr float kNodeShare = 0.5f;     // loose parts give way half as far as the panels round them
constexpr float kNodeTurnWeight = 45;  // degrees of turn that count as much damage as a metre of dent
constexpr float kTurnRepairRate = 50;  // degrees a second for each metre a second of repair
constexpr float kRepaired = 0.002f;    // metres, and degrees

Vec3 clampEach(Vec3 value, Vec3 low, Vec3 high) {
    return glm::clamp(value, low, high);
}

/// A new mesh of the same triangles with these vertices, as a collider needs after its shape changes.
MeshPtr rebuilt(const Mesh& mesh, std::vector<Vertex> vertices) {
    // The vertices must come in the order of the mesh they replace, because the slots are taken
    // over unchanged.
    return std::make_shared<Mesh>(std::move(vertices), mesh.slots());
}

}  // namespace

// Takes the batch's summed-up point and velocity from the car's space to the world, since panels,
// colliders and loose parts each have a space of their own. With a multiplier of 1, 10 m/s gives
// an impact of 0.2 m for the panels and 0.1 m for loose parts.
void VehicleDamage::ProcessImpact() {
    if (lengthSquared(m_sumImpactVelocity) <= square(minVelocity)) return;
    const Object& car = object();
    const Vec3 impact = car.directionToWorld(m_sumImpactVelocity) * multiplier * kImpactScale;
    const Vec3 point = car.pointToWorld(m_sumImpactPosition);
    // Drawn once for each impact, so the panels and the colliders are dented from the same seed.
    m_impactSeed = game().random().bits();

    // Index i pairs a renderer with its saved vertices, so the originals must have been taken from
    // this same list in this same order; the nodes below rely on that too.
    for (int i = 0; i < meshes.count(); ++i) {
        MeshRenderer& renderer = *meshes[i];
        m_meshDamage += DeformMesh(renderer.ownMesh(), m_originalMeshes[i], renderer.object(), point, impact);
    }
    m_colliderDamage = DeformColliders(point, impact);
    for (int i = 0; i < nodes.count(); ++i) {
        m_nodeDamage +=
            DeformNode(*nodes[i], m_originalNodePositions[i], m_originalNodeRotations[i], point, impact * kNodeShare);
    }
}

float VehicleDamage::DeformMesh(Mesh& mesh, const std::vector<Vertex>& original, const Object& place, Vec3 point,
                                Vec3 impact) {
    // Vertices are held in the mesh's own space, so the point is converted as a position and the
    // impact as a direction.
    const float damage = dentVertices(mesh.editVertices(), original, place.pointToLocal(point),
                                      place.directionToLocal(impact), limits(), m_impactSeed);
    if (damage > 0) mesh.recomputeNormals();
    return damage;
}

float VehicleDamage::DeformColliders(Vec3 point, Vec3 impact) {
    if (colliders.empty()) return 0;
    // Read before the shapes are swapped and put back afterwards, so that a dent does not change
    // how the car balances.
    const Vec3 centerOfMass = m_rigidbody->centerOfMass();
    float damage = 0;
    for (int i = 0; i < colliders.count(); ++i) {
        MeshCollider& collider = *colliders[i];
        // The dent goes into a copy of the present shape, so earlier dents stay and add up, and
        // the collider gets a new mesh instead of one edited under it.
        const MeshPtr shape = rebuilt(*collider.mesh(), collider.mesh()->vertices());
        damage += DeformMesh(*shape, m_originalColliders[i], collider.object(), point, impact);
        collider.setMesh(shape);
    }
    m_rigidbody->setCenterOfMass(centerOfMass);
    return damage;
}

float VehicleDamage::DeformNode(Object& node, Vec3 originalPosition, Quat /*originalRotation*/, Vec3 point,
                                Vec3 impact) {
    const float distanceSquared = lengthSquared(point - node.position());
    if (distanceSquared >= square(damageRadius)) return 0;
    // Falls evenly from 1 at the contact to 0 at the radius: 0.25 m away with a radius of 1 m
    // gives 0.75. A radius of zero has already returned above, so this never divides by it.
    const float ratio = (damageRadius - std::sqrt(distanceSquared)) / damageRadius;
    Random& random = game().random();

    const Vec3 move = impact * ratio + random.direction() * maxVertexFracture;
    node.setPosition(node.position() + move);
    // The move is made in the world, but the limit is applied in the parent's space and from the
    // original place, so repeated hits cannot carry a part ever farther.
    node.setLocalPosition(originalPosition + limitOffset(node.localPosition() - originalPosition, maxDisplacement));
    float damage = length(move);

    if (distanceSquared < square(nodeDamageRadius)) {
        const Vec3 before = AnglesToVector(eulerAngles(node.localRotation()));
        const Vec3 turn = random.direction() * ratio * nodeRotationRate;
        const Vec3 window(maxNodeRotation);  // round the angles before this impact: only its own turn is bounded
        // A part at 10 degrees may end between -4 and 24 with the default of 14.
        node.setLocalRotation(euler(clampEach(before + turn, before - window, before + window)));
        damage += length(turn) / kNodeTurnWeight;
    }
    return damage;
}

// Mends one frame's worth and finishes only in a frame where every panel and node is close enough.
// The colliders keep their dents until finishRepair.
void VehicleDamage::ProcessRepair() {
    const float step = frameTime() * vertexRepairRate;
    bool repaired = true;
    for (int i = 0; i < meshes.count(); ++i) {
        Mesh& mesh = meshes[i]->ownMesh();
        // The call stands before the && so that a panel still bent does not stop the later ones
        // from being mended in this frame; the nodes do the same.
        repaired = straightenVertices(mesh.editVertices(), m_originalMeshes[i], step, kRepaired) && repaired;
        mesh.recomputeNormals();
    }
    for (int i = 0; i < nodes.count(); ++i) {
        repaired = RepairNode(*nodes[i], m_originalNodePositions[i], m_originalNodeRotations[i], vertexRepairRate,
                              kRepaired) &&
                   repaired;
    }
    if (repaired) finishRepair();
}

// Takes a rate, not a step, and applies the frame time itself. At 0.1 m/s a part turns back at 5
// degrees a second, so 10 degrees take two seconds.
bool VehicleDamage::RepairNode(Object& node, Vec3 originalPosition, Quat originalRotation, float rate, float done) {
    const float frame = frameTime();
    node.setLocalPosition(moveTowards(node.localPosition(), originalPosition, frame * rate));
    node.setLocalRotation(rotateTowards(node.localRotation(), originalRotation, frame * rate * kTurnRepairRate));
    return lengthSquared(node.localPosition() - originalPosition) < square(done) &&
           angleBetween(node.localRotation(), originalRotation) < done;
}

/// Once everything is nearly back, it is put exactly back: the panels with the normals they were made with.
void VehicleDamage::finishRepair() {
    m_repairing = false;
    m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
    RestoreMeshes();
    RestoreNodes();
    RestoreColliders();
    for (const Ref<ShatterPart>* pane : {&Shatt, &Shatt2, &Shatt3, &Shatt4, &Shatt5, &Shatt6, &Shatt7}) {
        if (*pane) (*pane)->ShatterBefore();
    }
    DownCamera->nearClip = kWholeClip;
    shatterhk = 0;
}

void VehicleDamage::RestoreMeshes() {
    for (int i = 0; i < meshes.count() && i < static_cast<int>(m_originalMeshes.size()); ++i) {
        // Replaces whole vertices, which also discards the normals recomputed during the repair.
        meshes[i]->ownMesh().editVertices() = m_originalMeshes[i];
    }
}

void VehicleDamage::RestoreNodes() {
    for (int i = 0; i < nodes.count() && i < static_cast<int>(m_originalNodePositions.size()); ++i) {
        nodes[i]->setLocalPosition(m_originalNodePositions[i]).setLocalRotation(m_originalNodeRotations[i]);
    }
}

void VehicleDamage::RestoreColliders() {
    // Without saved shapes there is nothing to go back to, so the colliders stay as they are.
    if (colliders.empty() || m_originalColliders.empty()) return;
    const Vec3 centerOfMass = m_rigidbody->centerOfMass();
    for (int i = 0; i < colliders.count(); ++i) {
        MeshCollider& collider = *colliders[i];
        collider.setMesh(rebuilt(*collider.mesh(), m_originalColliders[i]));
    }
    m_rigidbody->setCenterOfMass(centerOfMass);
}

}  // namespace kb
