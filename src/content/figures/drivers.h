#pragma once

#include <functional>
#include <optional>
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
/// - With a `seat` (where the hips go, in the axes of where the driver stands to get in: beside the driver's door,
///   facing the way the car does), getting in and out: the triggers "GetInVehicle" and "GetInVehicle2" (the same,
///   ducking lower, into a low car) wait for the door to open, step in, sit and draw the legs in, and stay seated;
///   "GetInVehicle_NoDoor" does it without waiting. "GetOutVehicle" and "GetOutVehicle_NoDoor" go the other way and
///   back to "Move". Getting in calls "StartInteraction" as it begins and "PlayInteractionAudio" as it sits; getting
///   out calls "PlayInteractionAudio" as it stands and "RetrieveControlToCharacter" at its end.
DriverOnFoot addDriverOnFoot(Object& parent, std::string_view name, const Pose& pose, Driver who,
                             const ClipEvents& events, std::optional<Vec3> seat = {});

/// The driver seated, the hips at `seat`, the feet on the pedals and the hands at ten to two on `wheel` (a steering
/// wheel facing the driver along its z axis, its rim in its xy plane), which they hold on to as it turns.
Figure addSeatedDriver(Object& parent, std::string_view name, const Pose& seat, Driver who, Object& wheel, float rim);

Build buildOf(Driver who);

}  // namespace kb
