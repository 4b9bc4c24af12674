#pragma once

#include "engine/scene/object.h"

namespace kb {

class CameraController;
class CameraOrbitCenterInfo;
class Character;

/// On each bone of the ragdoll: its speed, so that a bone let go goes on as it was moving.
class BodyPartAlive : public Component {
public:
    Vec3 velocity = kZero, newpos = kZero, oldpos = kZero;

private:
    void onStart() override { oldpos = object().position(); }
    void onStep() override;
};

/// The character's death: once its health is below 0, the controllers go and the body falls as a ragdoll, watched by
/// the camera from the body's marker. There is no way back.
class CharacterRagdollController : public Component {
public:
    Ref<Character> character;
    List<Ref<BodyPartAlive>> bodyPartsAlive;
    bool isAlive = true;
    bool killTrigger = false;
    Vec3 velocity = kZero, newpos = kZero, oldpos = kZero;
    float health = 100;
    Ref<CameraOrbitCenterInfo> deadCameraOrbitCenter;

private:
    void onStart() override;
    void onAfterFrame() override;
    void die();

    Ref<CameraController> camera_;  // the character's, which outlives it
};

}  // namespace kb
