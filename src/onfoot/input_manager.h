#pragma once

#include "engine/input/key.h"
#include "engine/scene/object.h"

namespace kb {

class Character;

/// The character's keys, and the movement values that the touch stick writes. The keys that open the menus are read by
/// the menus.
class InputManager : public Component {
public:
    Ref<Character> character;

    // Set when it is created, whatever the scene gave.
    Key jump = Key::None, forward = Key::None, backward = Key::None, right = Key::None, left = Key::None;
    Key sprint = Key::None, aim = Key::None, startInteraction = Key::None, stopInteraction = Key::None;
    Key shoot = Key::None, disarm = Key::None, weaponSlot1 = Key::None, weaponSlot2 = Key::None;
    Key weaponSlot3 = Key::None, nextFireMode = Key::None, dropItemInHands = Key::None, reloadWeapon = Key::None;
    Key showMenu = Key::None, hideMenu = Key::None, useItem = Key::None, showInventory = Key::None;

    float vertical = 0, horizontal = 0;  ///< Forwards and sideways, as the stick writes them.
    bool isAim = false, isMove = false, isShootHold = false;
    bool isAI = false;        ///< Reads no input at all.
    bool debugAimOn = false;  ///< The aim key toggles instead of being held.
    bool isCharacterControllable = true;
    float speedMultiplyer = 1;  ///< Of the stick's values.

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace kb
