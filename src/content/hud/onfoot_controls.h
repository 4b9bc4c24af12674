#pragma once

#include "engine/ui/widgets.h"

namespace kb {

class AnimatorMovement;
class Character;
class InputManager;
class VirtualAnalog;
class VirtualButton;

struct OnFootControls {
    VirtualAnalog& stick;  ///< "MoveBtn", under the left thumb.
    VirtualButton& jump;   ///< "JumpBtn", under the right.
};

/// The driver's controls on foot: the stick, which walks (and runs, tapped twice) and turns the view sideways, and the
/// jump button. The arrow keys push the stick, and J presses the button.
OnFootControls addOnFootControls(UiParent canvas, Character& character, InputManager& input, AnimatorMovement& legs);

}  // namespace kb
