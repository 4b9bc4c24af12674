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
/// stick and jump button on `canvas`. `moveTarget` stands for where each car is walked up to.
CharacterRig addCharacterOnFoot(Scene& scene, const Pose& pose, Driver who, UiParent canvas, Object& moveTarget);

}  // namespace kb
