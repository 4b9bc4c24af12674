/*
 * Adds the hover button for the two vehicles that can hover, and nothing for others. Both get the
 * same switch on the J key, wired to the car's hovercraft controller; the Sian's also takes hold
 * of its wheel animators and calipers.
 */
#include "content/hud/hud_builders.h"
#include "presentation/hover_buttons.h"
#include "presentation/hovercraft.h"

namespace kb::hud {
namespace {

// Works for a type with the fields set below and a HoverCar method; no common base is needed.
template <class Switch>
Switch& addSwitchOf(GearSwich& hub, const CarRig& rig) {
    const Sprite off = lampPicture(*hub.Panel, "hover", 0, 1, false), on = lampPicture(*hub.Panel, "hover", 0, 1, true);
    Button& button = addSwitch(*hub.Panel, "HoverBtn", kHover, off, Key::J);
    auto& hover = button.object().add<Switch>();
    hover.Dooron = on;
    hover.Dooroff = off;
    hover.Doorobject = button.object().get<Image>();
    hover.imt2 = rig.car->get<Ovra_HovercraftController>();
    button.onClick.add(hover, &Switch::HoverCar);
    hub.HoverBtn = button.object().setActive(false);
    return hover;
}

}  // namespace

void addHoverButton(GearSwich& hub, const CarRig& rig) {
    if (rig.index == Car::Mclaren) addSwitchOf<MclarenHover>(hub, rig);
    if (rig.index != Car::Sian) return;
    auto& hover = addSwitchOf<SianHover>(hub, rig);
    const List<Ref<Object>>& wheels = rig.model.wheels;
    // Relies on the order front left, front right, rear left, rear right, with four entries in the
    // list.
    hover.WheelFL = wheels[0]->get<Animator>();
    hover.WheelFR = wheels[1]->get<Animator>();
    hover.WheelRL = wheels[2]->get<Animator>();
    hover.WheelRR = wheels[3]->get<Animator>();
    const List<Ref<Object>>& calipers = rig.controller->calipers;
    hover.SianCaliper1 = calipers[0];
    hover.SianCaliper2 = calipers[1];
    hover.SianCaliper3 = calipers[2];
    hover.SianCaliper4 = calipers[3];
}

}  // namespace kb::hud
