#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"

namespace kb {

class Animator;
class AnimatorMovement;
class CameraController;
class CameraOrbitCenterInfo;
class CharacterInteraction;
class CharacterRagdollController;
class CGUI;
class InteractiveObject;
class IKController;
class InputManager;
class Inventory;
class Skill;
class SkillFirearmsVariables;

/// The driver on foot: the hub that wires the body's components together, turns the input into the animator's
/// parameters, turns the body towards where the camera looks, climbs low steps and jumps. Its model, a child, carries
/// the animator, whose travel walks the rigid body (`AnimatorMovement`).
class Character : public Component {
public:
    int Jumpchk = 0;    ///< 1 from a jump until it may jump again.
    Ref<RigidBody> rb;  ///< The body that jumping pushes.
    Ref<Animator> animator;
    Ref<AnimatorMovement> animatorMovement;
    Ref<IKController> ik;
    Ref<InputManager> input;
    Ref<Skill> weaponsController;
    Ref<SkillFirearmsVariables> skillFirearmsVariables;
    Ref<CharacterRagdollController> ragdoll;
    Ref<Inventory> inventory;
    Ref<CharacterInteraction> interaction;
    float vertical = 0, horizontal = 0;  ///< The movement of this frame, forwards and sideways.
    bool isMove = false;
    float moveDampTime = 0.1f;  ///< Of the animator's float parameters, seconds.
    Ref<CameraController> cameraController;
    Ref<CGUI> gui;
    Ref<Object> moveTarget;         ///< Walked to while control is taken away.
    List<Ref<Object>> moveTargets;  ///< One for each car index; the stored car's is the move target.
    int SaveDatas = 0;              ///< The stored car index.
    bool canControl = true;         ///< The player steers it; not while an interaction walks it.
    bool followPhysics = true;  ///< The model follows the body and its travel drives it; not while snapped in place.
    Vec3 horizontalForward = kZero;  ///< The heading that the body turns to; level.
    Ref<CameraOrbitCenterInfo> cameraCenter;
    Ref<Object> cameraTarget;  ///< Placed ahead of the view by the camera.
    float aimAngle = 0;        ///< Degrees between the camera's forward and the character's down.
    LayerMask footPlacementLayer = kAllLayers;
    Vec3 footOffset = kZero;      ///< From where a foot's ray meets the ground to the ankle.
    Ref<Object> targetTransform;  ///< Where the wanted rotation of the body is worked out.
    float rotateSmoothnessAim = 0.1f;
    Ref<Object> originalParent;
    Ref<RigidBody> rigidBody;  ///< Its own body, which climbing lifts.
    Ref<Object> stepRayUpper, stepRayLower;
    float stepHeight = 0.3f;        ///< Metres, the world height of the upper ray's origin.
    float stepSmooth = 2;           ///< Metres a second of rise while climbing.
    Ref<Collider> capsule;          ///< Whose friction a jump takes away.
    List<Ref<Object>> ItemsInHand;  ///< What the right hand can show, by an item's visual index.

    /// Walks up to the object and takes part in it, if it will have the driver.
    void StartGoToInteraction(InteractiveObject& object);
    void InterruptInteraction();
    /// Eats or drinks the selected consumable, if there is one and nothing else is going on.
    void UseItem();
    void StopCharacter();
    void SwitchControl(bool on);
    void Jump();
    void Shoot();
    void NextFireMode();

private:
    static constexpr float kJumpTime = 1.2f;  // seconds before the next jump
    static constexpr float kFriction = 0.6f;
    static constexpr float kClimbing = 4;  // of `vertical`, from which it climbs steps

    void onCreate() override;
    void onFrame() override;
    void onStep() override;
    void JumpCk();
    /// The animator's float moved towards the value, damped over `moveDampTime`.
    void damp(const char* parameter, float value, float& speed);
    void climbSteps();

    float verticalSpeed_ = 0, horizontalSpeed_ = 0, aimSpeed_ = 0;  // of the damping
};

}  // namespace kb
