#pragma once

#include "content/figures/drivers.h"
#include "engine/ui/widgets.h"

namespace kb {

class CameraController;
class Character;
class CharacterRagdollController;

struct CharacterRig {
    Character& character;
    CameraController& camera;
    CharacterRagdollController& ragdoll;
    DriverOnFoot driver;
};

/// The driver on foot at `pose`, as the player steers them: the body with its capsule and components, the figure as
/// its "Model" with the animator, feet set on the ground, footsteps and a ragdoll, the third-person camera, and the
/// stick and jump button on `canvas`. `moveTarget` stands for where each car is walked up to. With a `rig` the body
/// is its child "Man", for what carries the driver to carry the rig; with a `seat` the driver can get in and out of a
/// car (see addDriverOnFoot).
CharacterRig addCharacterOnFoot(Scene& scene, const Pose& pose, Driver who, UiParent canvas, Object& moveTarget,
                                Object* rig = nullptr, std::optional<Vec3> seat = {});

}  // namespace kb
