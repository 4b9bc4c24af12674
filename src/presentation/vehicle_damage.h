#pragma once

#include "engine/input/key.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/event.h"
#include "presentation/dents.h"

namespace kb {

class ShatterPart;
struct ContactPoint;

/// Crash damage of the player's car: a hit dents the body, its collision meshes and its loose parts round the point of
/// impact, hard hits crack and then shatter the glass, and a repair bends everything back.
///
/// Contacts are gathered as they come and dealt with in batches, a few a second, so that a long scrape costs no more
/// than a knock.
class VehicleDamage : public Component {
public:
    using OnImpact = Event<>;

    float minVelocity = 1;           ///< m/s of averaged impact at or below which nothing is dented.
    float multiplier = 1;            ///< Scale of the impact vector.
    float damageRadius = 1;          ///< Metres round the contact within which vertices and nodes move.
    float maxDisplacement = 0.5f;    ///< The farthest a vertex or node may end up from its place.
    float maxVertexFracture = 0.1f;  ///< Length of the random jitter added to each move.
    float nodeDamageRadius = 0.5f;   ///< Metres within which nodes are also turned.
    float maxNodeRotation = 14;      ///< Degrees a node may turn about each axis in one impact.
    float nodeRotationRate = 10;     ///< Degrees a node at the contact turns in one impact.
    float vertexRepairRate = 0.1f;   ///< Metres a second; rotations mend at 50 times that, in degrees a second.
    bool enableRepairKey = true;
    Key repairKey = Key::R;
    float impactThreeshold = 0.6f;      ///< m/s of approach along the normal that makes a contact an impact.
    float impactInterval = 0.2f;        ///< Seconds between batches of impacts.
    float impactIntervalRandom = 0.4f;  ///< Its random spread, as a share.
    float impactMinSpeed = 2;           ///< m/s above which a first contact is an impact whichever way it points.
    float yForceDamp = 0.3f;            ///< Scale of the relative speed in the glass's score.
    bool processContacts = false;       ///< Set when enabled.
    bool invertVisualWheelSpinDirection = false;

    Ref<Camera> DownCamera;  ///< The interior view's.
    Ref<ParticleSystem> sparks;
    Ref<ShatterPart> Shatt, Shatt2, Shatt3, Shatt4, Shatt5, Shatt6, Shatt7;
    List<Ref<Object>> nodes;  ///< Loose parts of the body, which are moved and turned.
    List<Ref<MeshRenderer>> meshes;
    List<Ref<MeshCollider>> colliders;
    // Each vehicle with a body of its own; the chosen one replaces the two above.
    List<Ref<MeshRenderer>> meshesR8, meshesLykan, meshesVeneno, meshesG70, meshesCamaro, meshesMclaren, meshesSian;
    List<Ref<MeshCollider>> collidersR8, collidersLykan, collidersVeneno, collidersG70, collidersCamaro,
        collidersMclaren, collidersSian;

    int SaveData = 0;      ///< The car index.
    int DamageActive = 0;  ///< 1 while crashes leave their mark.
    int shatterhk = 0;     ///< The glass: 0 whole, 1 cracked, 2 shattered.
    int invokchk = 0;      ///< 1 while sparks wait for their next burst.
    OnImpact onImpact;     ///< Once for each batch of impacts.

    /// Starts bending everything back.
    void Repair() { m_repairing = true; }
    void ShatterInvoke();
    void Invokechk() { invokchk = 0; }

    bool isRepairing() const { return m_repairing; }
    float meshDamage() const { return m_meshDamage; }
    float colliderDamage() const { return m_colliderDamage; }
    float nodeDamage() const { return m_nodeDamage; }
    Vec3 localImpactPosition() const { return m_sumImpactPosition; }
    Vec3 localImpactVelocity() const { return m_sumImpactVelocity; }
    bool isHardImpact() const { return m_sumImpactHardness >= 0; }
    Vec3 localDragPosition() const { return m_localDragPosition; }
    Vec3 localDragVelocity() const { return m_localDragVelocity; }
    bool isHardDrag() const { return m_localDragHardness >= 0; }
    Object& cachedTransform() const { return object(); }
    RigidBody& cachedRigidbody() const { return *m_rigidbody; }
    /// The glass part of the chosen vehicle, if it has one.
    ShatterPart* glass() const;

    /// The fields of a vehicle with a body of its own.
    struct VehicleSets {
        List<Ref<MeshRenderer>> VehicleDamage::*meshes;
        List<Ref<MeshCollider>> VehicleDamage::*colliders;
        Ref<ShatterPart> VehicleDamage::*glass;
    };
    /// None for a vehicle that keeps the default sets and has no glass part.
    static std::optional<VehicleSets> setsOf(int car);

private:
    static constexpr float kCrackedClip = 0.1f;  // metres: the interior camera comes up to the airbag
    static constexpr float kWholeClip = 0.17f;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Collision& collision) override;
    void onContactStay(const Collision& collision) override;

    // Taking contacts in
    void ProcessContacts(const Collision& collision, bool firstContact);
    void throwSparks(const Collision& collision, const ContactPoint& contact);
    void crackGlass(const Collision& collision);
    void HandleImpacts();
    void UpdateDragState(Vec3 position, Vec3 velocity, int hardness);

    // Denting and mending
    void ProcessImpact();
    float DeformMesh(Mesh& mesh, const std::vector<Vertex>& original, const Object& place, Vec3 point, Vec3 impact);
    float DeformColliders(Vec3 point, Vec3 impact);
    float DeformNode(Object& node, Vec3 originalPosition, Quat originalRotation, Vec3 point, Vec3 impact);
    void ProcessRepair();
    bool RepairNode(Object& node, Vec3 originalPosition, Quat originalRotation, float rate, float done);
    void RestoreMeshes();
    void RestoreNodes();
    void RestoreColliders();
    void finishRepair();
    DentLimits limits() const { return {damageRadius, maxDisplacement, maxVertexFracture}; }

    void chooseVehicleSets();
    void takeOriginals();

    std::vector<std::vector<Vertex>> m_originalMeshes;
    std::vector<std::vector<Vertex>> m_originalColliders;
    std::vector<Vec3> m_originalNodePositions;
    std::vector<Quat> m_originalNodeRotations;
    bool m_repairing = false;
    bool m_setUp = false;  ///< The chosen vehicle's sets have been taken.
    float m_meshDamage = 0;
    float m_colliderDamage = 0;
    float m_nodeDamage = 0;

    int m_sumImpactCount = 0;
    Vec3 m_sumImpactPosition = kZero;  ///< In the car's space, as is all below.
    Vec3 m_sumImpactVelocity = kZero;
    int m_sumImpactHardness = 0;
    float m_lastImpactTime = 0;  ///< seconds

    Vec3 m_localDragPosition = kZero;
    Vec3 m_localDragVelocity = kZero;
    int m_localDragHardness = 0;

    Ref<RigidBody> m_rigidbody;
    std::uint64_t m_impactSeed = 0;  ///< The jitter of this impact's dents.
};

}  // namespace kb
