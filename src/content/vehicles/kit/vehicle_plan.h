#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/vehicles/kit/coat.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/mesh.h"

namespace kb {

struct PartState {
    std::string name;
    AnimationClip clip;
    bool reversible = false;  ///< Runs forwards, backwards or not at all by the animator's float "speed".
};

/// One object of a vehicle.
struct PartPlan {
    std::string path;  ///< Under the vehicle's body object.
    Pose pose;         ///< Relative to the vehicle; a moving part turns about it.
    MeshPtr mesh;      ///< Null for a mere hinge or marker.
    std::vector<Finish> slots;
    std::vector<PartState> states;
    bool hidden = false;
};

/// Where things are on a vehicle, relative to its origin.
struct VehicleLayout {
    float groundY = 0;
    Bounds body;              ///< Without mirrors and wings.
    Vec3 frontWheel = kZero;  ///< The centres of the right wheels at rest; the left ones mirror them.
    Vec3 rearWheel = kZero;
    float wheelRadius = 0;
    Vec3 eye = kZero;
    Vec3 seat = kZero;         ///< Where the driver's hips are.
    Vec3 instruments = kZero;  ///< The middle of the cluster's face.
    Vec3 sideMirror = kZero;   ///< The right one, as are the two lamps and the exhausts.
    Vec3 headLamp = kZero;
    Vec3 tailLamp = kZero;
    std::vector<Vec3> exhausts;

    /// The same places as seen from an origin that much higher.
    VehicleLayout lowered(float height) const;
};

/// A vehicle's meshes and movements, made once and shared by all its copies.
struct VehiclePlan {
    Color paint;
    std::vector<PartPlan> parts;  ///< Parents before their children.
    std::vector<PartPlan> wheels;
    VehicleLayout layout;
};

}  // namespace kb
