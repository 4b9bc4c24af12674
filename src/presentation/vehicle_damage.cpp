/*
 * Turns collisions into glass stages, sparks, gathered impacts and a smoothed drag state. The
 * contact callbacks sort contact points and add impacts to running sums in the car's local space;
 * onStep then averages these and raises onImpact, at most once per interval. Enabling loads the
 * settings, chooses the vehicle's meshes and colliders, and copies their vertices as the
 * originals. Disabling runs the restore methods and resets the damage totals.
 */
#include "presentation/vehicle_damage.h"

#include "common/car_index.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/physics/collision.h"
#include "presentation/shatter_part.h"

namespace kb {
namespace {

constexpr float kMaxSpin = 14;            // rad/s
constexpr float kMaxDepenetration = 8;    // m/s
// Compared with a squared speed to spare a root; it equals about 4.5 m/s.
constexpr float kSparkSpeedSquared = 20;  // (m/s)²
constexpr float kSparkLockout = 0.2f;     // seconds
constexpr float kCrackScore = 6, kShatterScore = 8;
constexpr float kGlassSpeed = 4;  // m/s of relative speed that the glass ignores, however square the hit
constexpr float kShatterDelay = 0.3f;

}  // namespace

// Rows hold pointers to members, so one table names the mesh list, collider list and glass for any
// instance. A car without a row gets an empty result, which callers must check.
std::optional<VehicleDamage::VehicleSets> VehicleDamage::setsOf(int car) {
    using V = VehicleDamage;
    switch (car) {
        case Car::R8: return VehicleSets{&V::meshesR8, &V::collidersR8, &V::Shatt5};
        case Car::Lykan: return VehicleSets{&V::meshesLykan, &V::collidersLykan, &V::Shatt3};
        case Car::Veneno:
        case Car::VenenoRoadster: return VehicleSets{&V::meshesVeneno, &V::collidersVeneno, &V::Shatt4};
        case Car::G70: return VehicleSets{&V::meshesG70, &V::collidersG70, &V::Shatt};
        case Car::Camaro: return VehicleSets{&V::meshesCamaro, &V::collidersCamaro, &V::Shatt2};
        case Car::Mclaren: return VehicleSets{&V::meshesMclaren, &V::collidersMclaren, &V::Shatt6};
        case Car::Sian: return VehicleSets{&V::meshesSian, &V::collidersSian, &V::Shatt7};
        default: return {};
    }
}

ShatterPart* VehicleDamage::glass() const {
    const std::optional<VehicleSets> sets = setsOf(SaveData);
    return sets ? (this->*sets->glass).get() : nullptr;
}

void VehicleDamage::onEnable() {
    processContacts = true;
    // Enabling can happen repeatedly; a second listener would process each impact twice.
    if (onImpact.empty()) onImpact.add(*this, &VehicleDamage::ProcessImpact);
    const Store& store = game().store();
    SaveData = storedCar(store);
    DamageActive = store.get(keys::kDamage);
    // Done once only: it empties the per-vehicle lists, so a second pass would copy empty
    // references into meshes and colliders. It has to precede takeOriginals, which walks the
    // chosen lists.
    if (!m_setUp) chooseVehicleSets();
    takeOriginals();

    m_repairing = false;
    m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
    m_rigidbody = object().get<RigidBody>();
    m_rigidbody->maxAngularSpeed = kMaxSpin;
    m_rigidbody->maxDepenetrationSpeed = kMaxDepenetration;
}

// onEnable takes its originals afresh, so whatever shape is left here counts as undamaged the next
// time.
void VehicleDamage::onDisable() {
    RestoreMeshes();
    RestoreNodes();
    RestoreColliders();
    m_repairing = false;
    m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
}

/// Only the chosen vehicle's body is left in the scene, so the sets of the others must hold nothing.
void VehicleDamage::chooseVehicleSets() {
    m_setUp = true;
    if (const std::optional<VehicleSets> sets = setsOf(SaveData)) {
        // Copied before the loops below clear the source lists. The loops empty the entries but
        // keep the lists' lengths.
        meshes = this->*sets->meshes;
        colliders = this->*sets->colliders;
    }
    for (auto* set : {&meshesR8, &meshesLykan, &meshesVeneno, &meshesG70, &meshesCamaro, &meshesMclaren, &meshesSian}) {
        for (Ref<MeshRenderer>& entry : *set) entry = {};
    }
    for (auto* set : {&collidersR8, &collidersLykan, &collidersVeneno, &collidersG70, &collidersCamaro,
                      &collidersMclaren, &collidersSian}) {
        for (Ref<MeshCollider>& entry : *set) entry = {};
    }
}

// Each list of originals runs parallel to its source list, index by index, so neither may be
// reordered or resized alone. Clearing first keeps a repeated enable from appending a second set.
void VehicleDamage::takeOriginals() {
    m_originalMeshes.clear();
    for (Ref<MeshRenderer>& renderer : meshes) {
        renderer->mergeable = false;
        m_originalMeshes.push_back(renderer->ownMesh().vertices());
    }
    m_originalColliders.clear();
    for (const Ref<MeshCollider>& collider : colliders) m_originalColliders.push_back(collider->mesh()->vertices());
    m_originalNodePositions.clear();
    m_originalNodeRotations.clear();
    for (const Ref<Object>& node : nodes) {
        m_originalNodePositions.push_back(node->localPosition());
        m_originalNodeRotations.push_back(node->localRotation());
    }
}

void VehicleDamage::onFrame() {
    // The key can start a repair only while damage is on, but one already under way goes on
    // regardless.
    if (enableRepairKey && game().input().pressed(repairKey) && DamageActive == 1) m_repairing = true;
    if (m_repairing) ProcessRepair();
    // A zero velocity makes the drag fade each frame; contacts that still drag push it up again.
    if (processContacts && DamageActive == 1) UpdateDragState(kZero, kZero, 0);
}

void VehicleDamage::onStep() {
    if (processContacts && DamageActive == 1) HandleImpacts();
}

void VehicleDamage::onContactEnter(const Collision& collision) {
    if (!running() || collision.other->tag == tags::kFreeJuhang) return;
    // Glass is tested only as a contact begins, so resting against something cannot advance its
    // stage.
    crackGlass(collision);
    if (processContacts) ProcessContacts(collision, true);
}

void VehicleDamage::onContactStay(const Collision& collision) {
    if (!running() || collision.other->tag == tags::kFreeJuhang) return;
    if (processContacts) ProcessContacts(collision, false);
}

void VehicleDamage::crackGlass(const Collision& collision) {
    if (collision.contacts.empty()) return;
    const ContactPoint& first = collision.contacts[0];
    const float speed = length(collision.relativeVelocity);
    // Speed is weighted by how squarely the first contact's normal points at the car's origin. At
    // 10 m/s with yForceDamp 1, a cosine of 0.7 scores 7: enough to crack whole glass, too little
    // to shatter cracked glass. A glancing hit scores near 0.
    const float score = speed * yForceDamp * dot(first.normal, normalized(object().position() - first.point));
    if (score >= kCrackScore && speed > kGlassSpeed && shatterhk == 0 && DamageActive == 1) {
        DownCamera->nearClip = kCrackedClip;
        shatterhk = 1;
        if (ShatterPart* pane = glass()) pane->ShatterPre();
    } else if (score >= kShatterScore && speed > kGlassSpeed && shatterhk == 1) {
        DownCamera->nearClip = kCrackedClip;
        shatterhk = 2;
        callAfter("ShatterInvoke", kShatterDelay, &VehicleDamage::ShatterInvoke);
    }
}

void VehicleDamage::ShatterInvoke() {
    if (ShatterPart* pane = glass()) pane->Shatter();
}

void VehicleDamage::ProcessContacts(const Collision& collision, bool firstContact) {
    const Object& car = object();
    const float relativeSpeedSquared = lengthSquared(collision.relativeVelocity);
    Vec3 impactPosition = kZero, impactVelocity = kZero, dragPosition = kZero, dragVelocity = kZero;
    int impacts = 0, drags = 0;
    for (const ContactPoint& contact : collision.contacts) {
        Vec3 velocity = m_rigidbody->velocityAt(contact.point);
        if (const RigidBody* other = contact.other->body()) velocity -= other->velocityAt(contact.point);
        // Speed of this point along the contact normal, relative to the other body if there is
        // one; negative means moving into the surface.
        const float approach = dot(velocity, contact.normal);

        if (relativeSpeedSquared > kSparkSpeedSquared && invokchk == 0) throwSparks(collision, contact);
        // Suppose impactThreeshold is 0.6: an approach of -2 is an impact, 0.1 is a drag, and 3 is
        // neither, as the surfaces are parting. A fast first contact counts as an impact whatever
        // its approach.
        if (approach < -impactThreeshold || (firstContact && relativeSpeedSquared > square(impactMinSpeed))) {
            impactPosition += contact.point;
            impactVelocity += collision.relativeVelocity;
            ++impacts;
        } else if (approach < impactThreeshold) {
            dragPosition += contact.point;
            dragVelocity += velocity;
            ++drags;
        }
    }
    // Impacts that come while damage is off are let go: saved up, they would dent the car the moment it is switched on.
    if (impacts > 0 && DamageActive == 1) {
        const float count = static_cast<float>(impacts);
        // However many points it has, a collision adds one averaged entry, so wide contacts do not
        // outweigh narrow ones. Local space keeps the sums meaningful while the car moves on
        // before they are handled.
        ++m_sumImpactCount;
        m_sumImpactPosition += car.pointToLocal(impactPosition / count);
        m_sumImpactVelocity += car.directionToLocal(impactVelocity / count);
    }
    if (drags > 0) {
        const float count = static_cast<float>(drags);
        UpdateDragState(car.pointToLocal(dragPosition / count), car.directionToLocal(dragVelocity / count), 0);
    }
}

void VehicleDamage::throwSparks(const Collision& collision, const ContactPoint& contact) {
    Object& burst = sparks->object();
    burst.setPosition(contact.point);
    burst.setRotation(lookRotation(normalized(collision.relativeVelocity), contact.normal));
    sparks->play();
    // Set at once, so the remaining contacts of the same collision throw no further bursts.
    invokchk = 1;
    callAfter("Invokechk", kSparkLockout, &VehicleDamage::Invokechk);
}

void VehicleDamage::HandleImpacts() {
    const float now = static_cast<float>(game().clock().time());
    // Impacts that arrive too early are not lost; they stay in the sums until the interval has
    // passed.
    if (now - m_lastImpactTime < impactInterval || m_sumImpactCount < 1) return;
    m_sumImpactPosition /= static_cast<float>(m_sumImpactCount);
    m_sumImpactVelocity /= static_cast<float>(m_sumImpactCount);
    // Listeners read the sums as averages, so the divisions must come before this call and the
    // resets after it.
    onImpact.raise();
    m_sumImpactCount = 0;
    m_sumImpactPosition = m_sumImpactVelocity = kZero;
    m_sumImpactHardness = 0;
    // Shifting the stored time varies the next wait. With an interval of 0.2 and a random share of
    // 0.4, the shift is up to 0.08 either way, so the wait lies between 0.12 and 0.28 s.
    m_lastImpactTime = now + impactInterval * game().random().range(-impactIntervalRandom, impactIntervalRandom);
}

void VehicleDamage::UpdateDragState(Vec3 position, Vec3 velocity, int hardness) {
    const float frame = frameTime();
    if (lengthSquared(velocity) > 0.001f) {
        // The rates make the velocity follow faster than the position: in a 0.02 s frame it covers
        // 40% of the gap against 20%.
        m_localDragPosition = lerp(m_localDragPosition, position, frame * 10);
        m_localDragVelocity = lerp(m_localDragVelocity, velocity, frame * 20);
        m_localDragHardness = hardness;
    } else {
        // Only the velocity fades; position and hardness keep their last values, so a fading drag
        // stays where it was.
        m_localDragVelocity = lerp(m_localDragVelocity, kZero, frame * 10);
    }
}

}  // namespace kb
