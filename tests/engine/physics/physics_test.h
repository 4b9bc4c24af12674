/*
 * Gives the physics tests a shared fixture, simple meshes and a component that records callbacks.
 * Tests place objects through the fixture's helpers, attach a Witness where they want to listen,
 * advance time with steps() and then compare the recorded events and positions. Since steps()
 * feeds the game frames of exactly one step time, tests can count physics steps and work out
 * distances from them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "support/game_test.h"

namespace kb {

/// Writes down the trigger and contact callbacks that reach its object, as in "enter Car" and "hit Wall".
class Witness : public Component {
public:
    std::vector<std::string> events;  ///< Stays aside.
    // Trigger and contact stays are counted together.
    int stays = 0;
    Collision firstHit;
    std::function<void(Object& other)> onMeeting;

private:
    void onTriggerEnter(Collider& other) override { meet("enter ", other.object()); }
    void onTriggerStay(Collider& /*other*/) override { ++stays; }
    void onTriggerExit(Collider& other) override { events.push_back("exit " + other.object().name); }
    void onContactEnter(const Collision& collision) override {
        // Later hits leave this alone, so it keeps the velocities and normals of the first impact.
        if (!firstHit.other) firstHit = collision;
        meet("hit ", *collision.other);
    }
    void onContactStay(const Collision& /*collision*/) override { ++stays; }
    void onContactExit(const Collision& collision) override { events.push_back("left " + collision.other->name); }

    void meet(const std::string& how, Object& other) {
        // The name is written down before onMeeting runs, because that callback may destroy or
        // rename the other object. Exits are recorded without calling it.
        events.push_back(how + other.name);
        if (onMeeting) onMeeting(other);
    }
};

/// Two triangles, facing up.
inline MeshPtr squareMesh(float size) {
    const float half = size / 2;
    return std::make_shared<Mesh>(
        std::vector<Vertex>{{{-half, 0, -half}}, {{-half, 0, half}}, {{half, 0, half}}, {{half, 0, -half}}},
        std::vector<Mesh::Indices>{{0, 1, 2, 0, 2, 3}});
}

/// A unit square's pyramid, 1 high.
inline MeshPtr pyramidMesh() {
    MeshPtr mesh = squareMesh(1);
    mesh->editVertices().push_back({kUp});
    // The base is wound the opposite way to squareMesh, so that it faces down. Index 4 is the
    // apex, appended after the square's four corners.
    mesh->editSlots() = {{2, 1, 0, 3, 2, 0, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}};
    return mesh;
}

class PhysicsTest : public GameTest {
protected:
    PhysicsWorld& world() { return scene().system<PhysicsWorld>(); }

    Object& addBox(std::string_view name, Vec3 position, Vec3 size = kOne, Quat rotation = kNoRotation) {
        Object& box = scene().add(name, position, rotation);
        box.add<BoxCollider>(size);
        return box;
    }
    Object& addZone(std::string_view name, Vec3 position, Vec3 size = kOne, Quat rotation = kNoRotation) {
        Object& zone = addBox(name, position, size, rotation);
        // The box is added solid and then turned into a trigger, so a zone differs from addBox
        // only in this flag.
        zone.get<Collider>()->setTrigger(true);
        return zone;
    }
    /// Its top passes through the origin.
    Object& addGround(Quat rotation = kNoRotation) {
        Object& ground = scene().add("Ground", kZero, rotation);
        // The box is 2 thick and centred 1 below the object, so its top is at y = 0. Rotation
        // turns it about the origin, which therefore stays on the surface when the ground is
        // tilted.
        ground.add<BoxCollider>(Vec3(4000, 2, 4000), -kUp);
        return ground;
    }
    /// A unit cube that gravity leaves alone.
    RigidBody& addDrifter(std::string_view name, Vec3 position, Vec3 velocity = kZero) {
        RigidBody& body = addBox(name, position).add<RigidBody>();
        body.useGravity = false;
        body.setVelocity(velocity);
        return body;
    }
    void steps(int count) {
        while (count-- > 0) game.frame(game.clock().stepTime);
    }
};

}  // namespace kb
