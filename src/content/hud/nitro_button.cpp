/*
 * Adds the nitro switch for a vehicle that has a nitro row, and ties it to a NitroBoost in the way
 * the row's trigger asks: held, toggled or shown. The boost gets its controller and row before any
 * handler is bound.
 */
#include "car/nitro.h"
#include "content/hud/hud_builders.h"

namespace kb::hud {

void addNitroButton(GearSwich& hub, const CarRig& rig) {
    const std::optional<NitroRow> row = nitroRow(rig.index);
    if (!row) return;
    const Sprite off = lampPicture(*hub.Panel, "nitro", 0, 1, false), on = lampPicture(*hub.Panel, "nitro", 0, 1, true);
    Button& button = addSwitch(*hub.Panel, "NitroBtn", kNitro, off, Key::X);
    Image& picture = *button.object().get<Image>();
    // One vehicle's nitro is on while a lit picture over the button is shown, which the button shows and hides.
    Object& carrier =
        row->trigger == NitroTrigger::Shown ? addImage(button, "Lit", inset(0), on).object() : button.object();
    auto& nitro = carrier.add<NitroBoost>();
    nitro.imt = rig.controller;
    nitro.row = *row;
    switch (row->trigger) {
        // On from press to release; the handlers change the picture themselves.
        case NitroTrigger::Held:
            button.onDown.add(nitro, [&nitro, &picture, on] {
                picture.sprite = on;
                nitro.NitroChkUp();
            });
            button.onUp.add(nitro, [&nitro, &picture, off] {
                picture.sprite = off;
                nitro.NitroChkDown();
            });
            break;
        case NitroTrigger::Toggled:
            // Here the boost is handed the picture with both sprites, and the click only calls
            // NitroChk.
            nitro.keyobject = {picture, off, on};
            button.onClick.add(nitro, &NitroBoost::NitroChk);
            break;
        case NitroTrigger::Shown:
            carrier.setActive(false);
            // Bound to the button, which stays active while the carrier, with the boost on it,
            // goes off and on.
            button.onClick.add(button, [&carrier] { carrier.setActive(!carrier.activeSelf()); });
            break;
    }
}

}  // namespace kb::hud
