#pragma once

// How the driver on foot takes part in things of the world: the objects within reach, walking up to one, being set in
// place, the animation that does the rest, and control coming back.

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/coroutine.h"
#include "engine/scene/object.h"

namespace kb {

class Character;

/// Something the driver can take part in. Its tagged collider ("FreeJuhang") lists it when the driver comes near; its
/// start collider is where the driver stands, and is how the driver stands, while it goes on.
class InteractiveObject : public Component {
public:
    Ref<Collider> interactionStartCollider;
    std::string animatorTriggerStart;  ///< Set on the driver's animator on arriving.
    std::string description;
    Ref<Object> GUIPosition;
    bool isInterruptable = false;  ///< It lasts until it is interrupted.
    bool isPickable = false;       ///< It leaves the list when it is over.
    bool isAvailable = true;

    bool GetAvailability() const { return isAvailable; }
    void SetAvailability(bool available) { isAvailable = available; }

    virtual bool InteractionConditionsCheck(Character& /*character*/) { return true; }
    virtual void PlayInteractionAudio(Character& /*character*/) {}
    virtual void MoveColliders(Character& /*character*/) {}
    virtual void StartGoToInteraction(Character& /*character*/) { isAvailable = false; }
    virtual void ReachInteraction(Character& /*character*/) {}
    virtual void StartInteraction(Character& /*character*/) {}
    virtual void InterruptInteraction(Character& /*character*/) { isAvailable = true; }
    virtual void RetrieveControlToCharacter(Character& /*character*/) { isAvailable = true; }
    virtual void DropItem(Character& /*character*/) { isAvailable = true; }
};

/// The driver's part in an interaction, on the character's own object.
class CharacterInteraction : public Component {
public:
    enum class State : std::int32_t {
        Move,                  ///< Free.
        WalkToInteraction,     ///< Walking up to the start of it, by itself.
        ReachInteraction,      ///< Set in place; the animation begins.
        Interact,              ///< Ends by itself.
        ContinuouslyInteract,  ///< Lasts until interrupted.
        InterruptInteraction,  ///< Interrupted, winding down.
    };

    State state = State::Move;
    Ref<Character> character;
    float characterLerpTime = 0.5f;  ///< Seconds that the model takes to settle into place.
    Ref<InteractiveObject> closestInteractiveObject;
    Ref<InteractiveObject> currentInteractiveObject;
    List<Ref<InteractiveObject>> availableInteractiveObjects;
    bool isSmallTriggerReached = false;  ///< Standing in the current object's start collider.
    bool calculateClosest = true;
    bool startLerpCharacterLocationTrigger = false;
    LayerMask blockerDetectionLayerMask = 0;  ///< What hides an object from the driver.
    Ref<InteractiveObject> currentInterruptable;
    int TriggerChk = 0;     ///< 1 once one was listed, until a trigger is left or a start is reached.
    Ref<Object> Parentchk;  ///< Where the rig may stay when control comes back.

    State GetState() const { return state; }
    void SetState(State to) { state = to; }

    void StartGoToInteraction(InteractiveObject& object);
    void InterruptInteraction();
    void InterruptGoToInteraction();
    void ReachInteraction();
    // The animation events'
    void StartInteraction();
    void RetrieveControlToCharacter();
    void PlayInteractionAudio();

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override { touching(other); }
    void onTriggerStay(Collider& other) override { touching(other); }
    void onTriggerExit(Collider& other) override;

    void touching(Collider& other);
    /// Gives the body back to physics and the player, where the model stands, and takes the rig out from under what
    /// carried it (unless that is `Parentchk` and it may stay).
    void handBack(bool mayStayUnderParentchk);
    Routine LerpCharacterLocation(Ref<Object> moved, Ref<Object> target, float time);
};

/// Where the driver's clips call out as they pass their moments ("StartInteraction", "ShowItem" and the others), on
/// the model.
class AnimatorEvents : public Component {
public:
    Ref<Character> character;

    void receive(std::string_view event);
};

}  // namespace kb
