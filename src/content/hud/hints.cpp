/*
 * Builds the pointers that show the driver which control to use next, gathered under "arrowobj"
 * and hidden at first except for pointer1. Places and key names are read from the finished
 * switches and the brake pedal, so the car's controls have to be built before. Showing a step is
 * then a matter of activating its object.
 */
#include "content/hud/hud_builders.h"

namespace kb::hud {
namespace {

struct SwitchHint {
    std::string_view name;
    Ref<Object> HudParts::*hint;
    Telltale HudParts::*target;
    Side side;
};

constexpr SwitchHint kSwitchHints[] = {
    {"pointer1", &HudParts::pointer1, &HudParts::safeobject, Side::Above},
    {"pointer2", &HudParts::pointer2, &HudParts::keyobject, Side::Above},
    {"pointer3", &HudParts::pointer3, &HudParts::sidegearobject, Side::Above},
    {"pointer4", &HudParts::pointer4, &HudParts::lightobject, Side::Above},
    {"pointer5", &HudParts::pointer5, &HudParts::lightupobject, Side::Above},
    {"pointer6", &HudParts::pointer6, &HudParts::wiperobject, Side::Above},
    {"pointer10", &HudParts::pointer10, &HudParts::arrow2, Side::Right},
    {"pointer11", &HudParts::pointer11, &HudParts::arrow1, Side::Right},
    {"pointer12", &HudParts::pointer12, &HudParts::dangerobject, Side::Right},
};

Object& addHint(UiParent parent, std::string_view name) {
    return addRect(parent, name).object().setActive(false);
}

/// The strip of the lever's plate that belongs to one position.
Place leverPosition(Lever::Position position) {
    // Measured from the lever's lower edge to the strip's lower edge. Park is 0, so its strip runs
    // from 1 to 2 steps above the middle, around its letter at 1.5; Drive is 3 and runs from 2
    // steps below to 1 below.
    const float up = kLever.size.y / 2 + (1 - static_cast<float>(position)) * kLeverStep;
    return at(kBottomRight, kLever.position + Vec2(0, up), {kLever.size.x, kLeverStep});
}

}  // namespace

void addHints(GearSwich& hub, const CarRig& rig) {
    UiRect& hints = addRect(*hub.Panel, "arrowobj");
    hub.arrowobj = hints.object();
    for (const SwitchHint& row : kSwitchHints) {
        const Image& target = *(hub.*row.target).image;
        hub.*row.hint = addHint(hints, row.name);
        addPointer(*(hub.*row.hint), target.rect().place(), row.side, keysOf(target.object()));
    }
    hub.pointer1->setActive(true);

    // A parent of their own switches both lever hints off for a manual gearbox: activating
    // pointer7 or pointer8 then shows nothing, so whoever does it need not ask about the gearbox.
    UiRect& leverHints = addRect(hints, "Lever");
    leverHints.object().setActive(!hasManualGearbox(rig.index));
    hub.pointer7 = addHint(leverHints, "pointer7");
    addPointer(*hub.pointer7, leverPosition(Lever::Drive), Side::Left, "D");
    hub.pointer8 = addHint(leverHints, "pointer8");
    addPointer(*hub.pointer8, leverPosition(Lever::Park), Side::Left, "P");

    hub.pointer9 = addHint(hints, "pointer9");
    addPointer(*hub.pointer9, kBrake, Side::Above, keysOf(*hub.imt->TouchPedal2), term("hud.hold"));
    hub.pointer92 = addHint(hints, "pointer92");
    // Two pointers share this hint, so clutch and gate are pointed at together.
    addPointer(*hub.pointer92, kClutch, Side::Above, "C", term("hud.hold"));
    addPointer(*hub.pointer92, kGate, Side::Left, "0 – 6");
}

}  // namespace kb::hud
