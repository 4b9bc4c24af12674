#pragma once

#include <deque>
#include <string>

#include "content/vehicles/kit/skin.h"
#include "content/vehicles/kit/vehicle_plan.h"
#include "engine/geometry/mesh_builder.h"

namespace kb {

/// The object that a part becomes; or for a part that comes as a pair, the left one and the right.
struct PartName {
    std::string left;
    std::string right;

    PartName(std::string path) : left(path), right(std::move(path)) {}
    PartName(const char* path) : PartName(std::string(path)) {}
    PartName(std::string leftPath, std::string rightPath) : left(std::move(leftPath)), right(std::move(rightPath)) {}

    bool paired() const { return left != right; }
    PartName operator/(const std::string& child) const { return {left + "/" + child, right + "/" + child}; }
};

/// A movement away from the built pose, described for the right side.
struct Swing {
    Vec3 turn = kZero;
    Vec3 slide = kZero;
    float seconds = 1.4f;

    Swing mirrored() const { return {turn * Vec3(1, -1, -1), slide * Vec3(-1, 1, 1), seconds}; }
    AnimationClip clip() const;
};

/// A piece of a vehicle while it is being made.
class Part {
public:
    const int index;
    const PartName name;
    Pose pose;  ///< Of the right one of a pair.
    bool hidden = false;

    Part(int number, PartName partName) : index(number), name(std::move(partName)) {}

    /// For shapes on the right side, which get a twin on the left.
    MeshBuilder& mirrored(Coat coat) { return mirrored_.slot(static_cast<int>(coat.finish)).color(coat.color); }
    /// For shapes that there is only one of.
    MeshBuilder& single(Coat coat) { return single_.slot(static_cast<int>(coat.finish)).color(coat.color); }

    Part& hingedAt(Vec3 position, Quat rotation = kNoRotation);
    Part& hide();
    /// Puts its paint or its glass in the material slot where the game looks for that.
    Part& inSlot(int slot) { return inSlots(slot, slot); }
    Part& inSlots(int left, int right);
    /// Adds the states that open and shut it.
    Part& swings(const Swing& swing, const PartName& open, const PartName& shut);
    /// Adds one state that opens it when played forwards and shuts it when played backwards.
    Part& swingsBothWays(const Swing& swing, const PartName& state);
    /// Adds any state to a single part, or to the left one of a pair.
    Part& plays(PartState state);

private:
    friend class Assembly;

    struct Side {
        int firstSlot = 0;
        std::vector<PartState> states;
    };

    MeshBuilder mirrored_;
    MeshBuilder single_;
    Side left_;
    Side right_;  ///< Or the only one.
};

/// The parts of a vehicle. The first is the one that everything belongs to unless it is given to another.
class Assembly {
public:
    /// Makes the part if it does not exist yet.
    Part& part(const PartName& name);
    Part& operator[](int index) { return parts_[index]; }

    /// Turns the parts, and the faces of the skin that belong to each, into meshes about an origin that far up.
    std::vector<PartPlan> finish(const std::vector<Face>& faces, float originHeight);

private:
    std::deque<Part> parts_;
};

}  // namespace kb
