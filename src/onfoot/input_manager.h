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

    Key jump = Key::J, forward = Key::W, backward = Key::S, right = Key::D, left = Key::A, sprint = Key::Space;
    Key aim = Key::MouseRight, startInteraction = Key::E, stopInteraction = Key::Q, shoot = Key::MouseLeft;
    Key disarm = Key::F, weaponSlot1 = digitKey(1), weaponSlot2 = digitKey(2), weaponSlot3 = digitKey(3);
    Key nextFireMode = Key::V, dropItemInHands = Key::G, reloadWeapon = Key::R, showMenu = Key::C, hideMenu = Key::X;
    Key useItem = Key::Backquote, showInventory = Key::Tab;

    float vertical = 0, horizontal = 0;  ///< Forwards and sideways, as the stick writes them.
    bool isAim = false, isMove = false, isShootHold = false;
    bool isAI = false;        ///< Reads no input at all.
    bool debugAimOn = false;  ///< The aim key toggles instead of being held.
    bool isCharacterControllable = true;
    float speedMultiplyer = 1;  ///< Of the stick's values.

private:
    void onFrame() override;
};

}  // namespace kb
