#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/widgets.h"
#include "presentation/moving_part.h"

namespace kb {

/// In the order of art/hud/parts.svg.
enum class PartKind { Door, Spoiler, Trunk, Roof, Windows, Engine, LightBar, Paint, Group };

/// A few doors and lids have other animation states on the turntable.
enum class PartSetting { Drive, Showroom };

struct FittedPart {
    PartKind kind;
    Ref<SwitchedPart> part;
};

/// Gives a vehicle's body the components that move its parts, in the order of their buttons. Most vehicles have none.
std::vector<FittedPart> fitParts(Object& body, int car, PartSetting setting);

Sprite partPicture(UiParent anything, PartKind kind, bool lit = false);
/// It is named after the kind, and does nothing yet.
Button& addPartButton(UiParent parent, const Place& place, PartKind kind);
/// Presses the part, and is lit while that is not as it was built.
Button& addPartButton(UiParent parent, const Place& place, const FittedPart& fitted);

}  // namespace kb
