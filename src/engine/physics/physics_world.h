#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/internal/proxy_id.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/scene.h"

namespace kb {

class BodyProxy;
class ContactSolver;
class JointConstraint;
class Joint;
class Space;
class TouchLog;
class WheelSolver;

/// A scene's bodies and colliders: `scene.system<PhysicsWorld>()`.
class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    /// The nearest collider along the ray, as the objects stand now. Rays hit triggers, except those on the zone
    /// layers, and ignore a collider that they start inside. The direction may have any length.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = kAllLayers);
    /// The same as raycast() from each origin, by one search for all: for short rays close together, such as those
    /// that lay a shadow on the ground.
    std::vector<std::optional<RayHit>> raycasts(std::span<const Vec3> origins, Vec3 direction, float maxDistance,
                                                LayerMask layers = kAllLayers);
    std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers) {
        return raycast(from, to - from, distance(from, to), layers);
    }

    void step() override;

private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;

    template <class Argument>
    struct Callback {
        std::string_view name;
        void (Component::*handler)(Argument&);
    };

    void simulate(float stepTime);
    static BodyProxy* proxyOf(const RigidBody* body);
    /// Wakes the bodies of each joint, which must move together.
    void rouseJointed();
    /// Of the joints whose bodies run, made afresh where a body has changed.
    std::vector<JointConstraint*> joints(float stepTime);
    void breakJoints();
    void reportContacts();
    void reportTriggers(std::vector<IdPair> overlaps);
    template <class Argument>
    static void tell(Object& object, const Callback<Argument>& callback, Argument& argument);

    Scene& scene_;
    std::unique_ptr<Space> space_;
    std::unique_ptr<ContactSolver> contacts_;
    std::unique_ptr<WheelSolver> wheels_;
    std::unique_ptr<TouchLog> triggerLog_;
    std::unique_ptr<TouchLog> contactLog_;
    std::vector<Ref<Joint>> joints_;  ///< Those running.
};

}  // namespace kb
