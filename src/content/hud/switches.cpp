/*
 * Puts the driver's switches on the hub's panel and connects them to the hub's methods. The
 * dashboard switches come from a table that joins place, picture, key, handler and telltale; the
 * horn, the menu buttons, the get-out button and the skip button differ from that pattern and are
 * built one by one. References that the hub needs later are stored in it as each button is made.
 */
#include "content/hud/hud_builders.h"

namespace kb::hud {
namespace {

struct Switch {
    std::string_view name;
    // Only a reference is kept, so the place is read when addSwitches runs and not while the table
    // is being initialised.
    const Place& place;
    Pictogram pictogram;
    Key key;
    void (GearSwich::*handler)();
    // A member of HudParts, reached through the hub, which derives from it.
    Telltale HudParts::*telltale;
};

// A new row needs a key that is still free: Escape, V, T and G are taken by the buttons below, and
// U by the tyre button.
const Switch kSwitches[] = {
    {"Belt", kBelt, Pictogram::Belt, Key::B, &GearSwich::safebeltswf, &HudParts::safeobject},
    {"Key", kKey, Pictogram::Key, Key::K, &GearSwich::keysw, &HudParts::keyobject},
    {"ParkingBrake", kParkingBrake, Pictogram::ParkingBrake, Key::Space, &GearSwich::sidegearsw,
     &HudParts::sidegearobject},
    {"LowBeam", kLowBeam, Pictogram::LowBeam, Key::L, &GearSwich::lightSW, &HudParts::lightobject},
    {"HighBeam", kHighBeam, Pictogram::HighBeam, Key::Semicolon, &GearSwich::lightupSW, &HudParts::lightupobject},
    {"Wipers", kWipers, Pictogram::Wipers, Key::W, &GearSwich::wiperSW, &HudParts::wiperobject},
    {"Hazard", kHazard, Pictogram::Hazard, Key::H, &GearSwich::dangerSW, &HudParts::dangerobject},
    {"LeftSignal", kLeftSignal, Pictogram::Left, Key::Comma, &GearSwich::allowlightSW, &HudParts::arrow1},
    {"RightSignal", kRightSignal, Pictogram::Right, Key::Period, &GearSwich::allowlightSW2, &HudParts::arrow2},
};

// The last argument of `pictogram` picks the lit picture, so the telltale starts out as lit when
// on.
Telltale telltaleOn(const Button& button, Pictogram which) {
    return {button.object().get<Image>(), pictogram(button, which), pictogram(button, which, true)};
}

void addMenuButtons(GearSwich& hub) {
    Object& panel = *hub.Panel;
    Button& pause = addSwitch(panel, "PauseBTn", menuButton(0), Pictogram::Pause, Key::Escape);
    pause.onClick.add(hub, &GearSwich::pause);
    hub.PauseBTn = pause.object();

    addSwitch(panel, "View", menuButton(1), Pictogram::View, Key::V).onClick.add(hub, &GearSwich::SWCamera);

    // Has no key, so it is worked by pointer alone. The hub keeps its image, where for the pause
    // button it keeps the object.
    Button& hide = addSwitch(panel, "Hide", menuButton(2), Pictogram::Hide, Key::None);
    hide.onClick.add(hub, &GearSwich::hidenUi);
    hub.HideBtn = hide.object().get<Image>();
}

void addGetOutButton(GearSwich& hub, int car) {
    // The belt and the lever offer this button in any car, but only some drivers can leave theirs.
    UiRect& offer = addRect(*hub.Panel, "WalkOut");
    // Two objects share the decision. This outer one is set once by the car; the hub switches only
    // the button inside it, which therefore stays out of sight in a car that the driver cannot
    // leave.
    offer.object().setActive(isWalkOutCar(car));
    Button& getOut = addButton(offer, "PersonBtn", kGetOut, term("hud.getOut"));
    getOut.object().add<KeyPress>(Key::G);
    getOut.onClick.add(hub, &GearSwich::PersonChk);
    // Comes after the KeyPress is added, as the legend is made from the keys found on the object.
    addKeyLegend(getOut, keysOf(getOut.object()));
    hub.PersonBtn = getOut.object().setActive(false);
}

}  // namespace

void addSwitches(GearSwich& hub, const CarRig& rig) {
    for (const Switch& row : kSwitches) {
        Button& button = addSwitch(*hub.Panel, row.name, row.place, row.pictogram, row.key);
        button.onClick.add(hub, row.handler);
        hub.*row.telltale = telltaleOn(button, row.pictogram);
    }
    // These two are warnings: they are lit while the belt is off and the brake is on.
    for (Telltale* warning : {&hub.safeobject, &hub.sidegearobject}) {
        // With the pictures exchanged, `show(false)` draws the lit one and `show(true)` the plain
        // one, so the handlers can go on reporting the plain state of belt and brake. The call
        // after the swap is needed because the button was created with the unlit picture.
        std::swap(warning->off, warning->on);
        warning->show(false);
    }

    Button& horn = addSwitch(*hub.Panel, "Horn", kHorn, Pictogram::Horn, Key::T);
    // Bound to press and release instead of click, so the hub learns how long the horn is held.
    horn.onDown.add(hub, &GearSwich::Bangenter);
    horn.onUp.add(hub, &GearSwich::BangEnd);

    addMenuButtons(hub);
    addGetOutButton(hub, rig.index);
    Button& skip = addButton(*hub.Panel, "AudioSkip", kSkip, term("hud.skip"));
    skip.onClick.add(hub, &GearSwich::AudioStop);
    // Hidden until the hub activates it.
    hub.AudioSkip = skip.object().setActive(false);
}

}  // namespace kb::hud
