#pragma once

#include "engine/ui/widgets.h"

namespace kb {

class CGUI;
class Character;

/// The driver's menus on foot on `canvas`: the interaction button and its list, the buttons that open the list, the
/// bag and the pause menu, the inventory and crafting window, and the pause menu with the quality list.
CGUI& addOnFootMenus(UiParent canvas, Character& character);

}  // namespace kb
