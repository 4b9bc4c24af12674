/*
 * Turns the frame's key states into stored flags and into calls on the character, its interaction
 * and its weapon controller.
 */
#include "onfoot/input_manager.h"

#include "engine/game.h"
#include "engine/input/input.h"
#include "onfoot/character.h"
#include "onfoot/interaction.h"
#include "onfoot/skill.h"

namespace kb {

void InputManager::onFrame() {
    // Returning here leaves isAim, isMove and isShootHold as the last frame that got past it set
    // them.
    if (isAI || !isCharacterControllable) return;
    const Input& keys = game().input();
    // The squared length is compared with 1, so 1 on a single axis does not count as moving, while
    // 0.8 on both (0.64 + 0.64 = 1.28) does.
    isMove = vertical * vertical + horizontal * horizontal > 1;
    if (debugAimOn) {
        if (keys.pressed(aim)) isAim = !isAim;
    } else {
        isAim = keys.held(aim);
    }
    isShootHold = keys.held(shoot);
    Character& driver = *character;
    if (keys.pressed(startInteraction)) {
        // Empty when nothing is listed within reach; the key then does nothing.
        if (const Ref<InteractiveObject> closest = driver.interaction->closestInteractiveObject)
            driver.StartGoToInteraction(*closest);
    }
    if (keys.pressed(stopInteraction)) driver.InterruptInteraction();
    if (keys.pressed(jump)) character->Jump();
    if (keys.pressed(shoot)) character->Shoot();
    Skill& skill = *character->weaponsController;
    if (keys.pressed(disarm)) skill.Disarm();
    for (const auto& [key, slot] : {std::pair{weaponSlot1, 0}, {weaponSlot2, 1}, {weaponSlot3, 2}}) {
        if (keys.pressed(key)) skill.WeaponSlot(slot);
    }
    if (keys.pressed(nextFireMode)) character->NextFireMode();
    if (keys.pressed(dropItemInHands)) skill.DropItemInHands();
    if (keys.pressed(reloadWeapon)) skill.ReloadWeapon();
    if (keys.pressed(useItem)) driver.UseItem();
}

}  // namespace kb
