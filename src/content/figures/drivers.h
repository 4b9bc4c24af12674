#pragma once

#include <functional>
#include <string_view>

#include "content/figures/figure_kit.h"
#include "engine/animation/animator.h"

namespace kb {

/// The player's driver, as the settings store it ("PersonActive": 0 the man, 1 the woman).
enum class Driver { Man, Woman };

/// What the movements of the driver on foot call out as they pass: "ShowItem", "UseItemFinished", "HideItem",
/// "StartInteraction", "RetrieveControlToCharacter", "PlayInteractionAudio".
using ClipEvents = std::function<void(std::string_view event)>;

/// The stick's value for walking on.
inline constexpr float kWalkingVertical = 1.522809f;

struct DriverOnFoot {
    Figure figure;
    Ref<Animator> animator;
};

/// The driver standing at `pose`, with the animator of the body on foot. Its states:
/// - "Move": stands ("Vertical" 0) or walks ("Vertical" `kWalkingVertical`), mixed between; "Run" the same,
///   running, while the bool "Run" is set. Both carry travel for the body to be moved by, and the curves
///   "FootstepCurve" (its sign turns at each footfall), "leftFootWeight" and "rightFootWeight" (1 while that foot
///   bears weight). The run's travel is half its pace, as running doubles what the travel gives.
/// - "jump_start": up, tucked, and down again in the time a jump's flight takes, then back to "Move".
/// - "Eat" and "Drink": the trigger "UseItem" with "ItemIndex" 0 or 1; a bite or a drink from the right hand,
///   calling "ShowItem", then "UseItemFinished" and "HideItem".
DriverOnFoot addDriverOnFoot(Object& parent, std::string_view name, const Pose& pose, Driver who,
                             const ClipEvents& events);

/// The driver seated, the hips at `seat`, the feet on the pedals and the hands at ten to two on `wheel` (a steering
/// wheel facing the driver along its z axis, its rim in its xy plane), which they hold on to as it turns.
Figure addSeatedDriver(Object& parent, std::string_view name, const Pose& seat, Driver who, Object& wheel, float rim);

Build buildOf(Driver who);

}  // namespace kb
