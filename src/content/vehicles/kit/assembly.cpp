/*
 * Collects the named parts of a vehicle and turns them into plans, with an indexed mesh for each
 * object that has triangles. Part's setters record pose, visibility, slots and animation states;
 * Assembly::finish() then feeds skin faces and built solids through a PartMesh per object. Shapes
 * are described on the right, and the left comes from negating x, so a pair yields two plans and a
 * single part one plan with both halves. Vertices end up relative to the part's pose, which must
 * be set before finish() runs.
 */
#include "content/vehicles/kit/assembly.h"

#include <string_view>
#include <unordered_map>

namespace kb {
namespace {

/// Gathers one object's triangles by finish, sharing every vertex that it can.
class PartMesh {
public:
    explicit PartMesh(const Pose& pose) : origin_(pose.position), toLocal_(glm::conjugate(pose.rotation)) {}

    void add(const Face& face, bool mirror) {
        // The texture is projected flat along the axis that the first point's normal mostly
        // follows, chosen once per face so that it does not tear inside it. A unit normal cannot
        // pass both limits, since 0.8² + 0.7² is 1.13.
        const Vec3 facing = glm::abs(face.points[0].normal);
        const auto corner = [&](std::size_t i) {
            const Vec3 at = face.points[i].position;
            const Vec2 flat(facing.x > 0.8f ? at.z : at.x, facing.y > 0.7f ? at.z : at.y);
            return Vertex{at, normalized(face.points[i].normal), face.coat.finish == Finish::TailLamp ? face.uv : flat,
                          face.coat.color.shaded(groundShade(face.coat.finish, at.y))};
        };
        // Fans out from point 0, so four points give triangles 0-1-2 and 0-2-3. The face has to be
        // convex for this to cover it.
        for (std::size_t i = 2; i < face.points.size(); ++i) {
            add(face.coat.finish, {corner(0), corner(i - 1), corner(i)}, mirror);
        }
    }

    void add(const Mesh& solids, bool mirror) {
        for (std::size_t slot = 0; slot < solids.slots().size(); ++slot) {
            const Mesh::Indices& indices = solids.slots()[slot];
            const auto corner = [&](std::size_t i) { return solids.vertices()[indices[i]]; };
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                // A slot's number is its finish, because Part::mirrored() and Part::single() pick
                // slots that way.
                add(static_cast<Finish>(slot), {corner(i), corner(i + 1), corner(i + 2)}, mirror);
            }
        }
    }

    // Places the finishes in use one after another from `firstSlot`, behind empty Matt slots: with
    // 2, two finishes land in slots 2 and 3. Without triangles the plan's mesh and slots stay
    // untouched. The buffers are moved out, so call it once, after the last add().
    void handOver(PartPlan& plan, int firstSlot) {
        if (vertices_.empty()) return;
        std::vector<Mesh::Indices> slots(firstSlot);
        plan.slots.assign(firstSlot, Finish::Matt);
        for (int finish = 0; finish < kFinishCount; ++finish) {
            if (byFinish_[finish].empty()) continue;
            slots.push_back(std::move(byFinish_[finish]));
            plan.slots.push_back(static_cast<Finish>(finish));
        }
        plan.mesh = std::make_shared<Mesh>(std::move(vertices_), std::move(slots));
    }

private:
    struct SameBytes {
        static std::string_view bytes(const Vertex& vertex) {
            return {reinterpret_cast<const char*>(&vertex), sizeof vertex};
        }
        std::size_t operator()(const Vertex& vertex) const { return std::hash<std::string_view>()(bytes(vertex)); }
        bool operator()(const Vertex& a, const Vertex& b) const { return bytes(a) == bytes(b); }
    };

    /// Less light reaches the paint near the road.
    static float groundShade(Finish finish, float height) {
        // Paint keeps 0.62 of its colour at a height of 0.08 or less, 0.81 at 0.29 and all of it
        // from 0.5 up.
        return finish == Finish::Paint ? lerp(0.62f, 1, smoothstep(0.08f, 0.5f, height)) : 1;
    }

    void add(Finish finish, std::array<Vertex, 3> corners, bool mirror) {
        // Negating x turns a triangle inside out, so two corners trade places to keep its front
        // outside.
        if (mirror) std::swap(corners[1], corners[2]);
        const Vec3 flip(mirror ? -1 : 1, 1, 1);
        for (Vertex& corner : corners) {
            // The flip comes first, as origin_ is already on the mirrored side for the left one of
            // a pair.
            corner.position = toLocal_ * (corner.position * flip - origin_);
            corner.normal = toLocal_ * (corner.normal * flip);
            if (finish != Finish::Grille && finish != Finish::Glass && finish != Finish::TailLamp &&
                finish != Finish::Details) {
                // A common value lets corners that differ in nothing else share a vertex.
                corner.uv = {0, 0};
            }
            // The size before the push is the new vertex's index. Matching is by exact bytes, so
            // even a rounding difference makes a second vertex.
            const auto [known, isNew] = indexOf_.try_emplace(corner, vertices_.size());
            if (isNew) vertices_.push_back(corner);
            byFinish_[static_cast<int>(finish)].push_back(known->second);
        }
    }

    Vec3 origin_;
    Quat toLocal_;
    std::vector<Vertex> vertices_;
    std::unordered_map<Vertex, std::uint32_t, SameBytes, SameBytes> indexOf_;
    std::array<Mesh::Indices, kFinishCount> byFinish_;
};

// Reflects in the plane x = 0: a turn about x stays and one about y or z reverses, so 30° about y
// becomes -30°.
Pose mirrored(const Pose& pose) {
    const Quat turn = pose.rotation;
    return {pose.position * Vec3(-1, 1, 1), {turn.w, turn.x, -turn.y, -turn.z}};
}

}  // namespace

AnimationClip Swing::clip() const {
    return AnimationClip().turn("", {{0, kZero}, {seconds, turn}}).move("", {{0, kZero}, {seconds, slide}});
}

Part& Part::hingedAt(Vec3 position, Quat rotation) {
    pose = {position, rotation};
    return *this;
}

Part& Part::hide() {
    hidden = true;
    return *this;
}

Part& Part::inSlots(int left, int right) {
    left_.firstSlot = left;
    right_.firstSlot = right;
    return *this;
}

Part& Part::swings(const Swing& swing, const PartName& open, const PartName& shut) {
    const AnimationClip left = swing.mirrored().clip(), right = swing.clip();
    left_.states.insert(left_.states.end(), {{open.left, left}, {shut.left, left.reversed()}});
    right_.states.insert(right_.states.end(), {{open.right, right}, {shut.right, right.reversed()}});
    return *this;
}

Part& Part::swingsBothWays(const Swing& swing, const PartName& state) {
    left_.states.push_back({state.left, swing.mirrored().clip(), true});
    right_.states.push_back({state.right, swing.clip(), true});
    return *this;
}

Part& Part::plays(PartState state) {
    (name.paired() ? left_.states : right_.states).push_back(std::move(state));
    return *this;
}

Part& Assembly::part(const PartName& name) {
    for (Part& part : parts_) {
        // The right path alone identifies a part, so a later call with another left path still
        // gets the first part, with its first left name.
        if (part.name.right == name.right) return part;
    }
    // The index equals the position in the deque, which operator[] relies on. A deque keeps
    // references to earlier parts valid as it grows at the end.
    return parts_.emplace_back(static_cast<int>(parts_.size()), name);
}

std::vector<PartPlan> Assembly::finish(const std::vector<Face>& faces, float originHeight) {
    std::vector<PartPlan> plans;
    for (Part& part : parts_) {
        const MeshPtr mirroredSolids = part.mirrored_.build();
        const MeshPtr singleSolids = part.single_.build();
        const auto addObject = [&](const std::string& path, Pose pose, const Part::Side& side,
                                   std::initializer_list<bool> sides) {
            PartMesh mesh(pose);
            for (const bool mirror : sides) {
                for (const Face& face : faces) {
                    if (face.part == part.index) mesh.add(face, mirror);
                }
                mesh.add(*mirroredSolids, mirror);
                // Shapes that there is one of go in on the unmirrored pass, which for a pair means
                // the right object.
                if (!mirror) mesh.add(*singleSolids, false);
            }
            // The mesh was made relative to the pose before this, so lowering moves the object and
            // leaves its vertices alone.
            pose.position.y -= originHeight;
            mesh.handOver(
                plans.emplace_back(PartPlan{.path = path, .pose = pose, .states = side.states, .hidden = part.hidden}),
                side.firstSlot);
        };
        if (part.name.paired()) {
            addObject(part.name.left, mirrored(part.pose), part.left_, {true});
            addObject(part.name.right, part.pose, part.right_, {false});
        } else {
            addObject(part.name.right, part.pose, part.right_, {false, true});
        }
    }
    // Fewer slashes come first, so a parent path precedes its children; equal depths keep the
    // order in which they were made.
    std::ranges::stable_sort(plans, {}, [](const PartPlan& plan) { return std::ranges::count(plan.path, '/'); });
    return plans;
}

}  // namespace kb
