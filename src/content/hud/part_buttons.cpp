
/*
 * Builds the buttons that work a vehicle's parts, such as doors and spoilers, and the button that
 * opens the paint palette. Two tables say which controller field receives which button. A vehicle
 * listed in the first table has its part buttons and the paint button folded behind one expanding
 * button; another vehicle gets its part buttons in the open and no paint button. Both the expander
 * and the palette are opened by an UpBtn, which holds the list of objects it works on.
 */
#include "content/hud/hud_builders.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "content/sounds/effects.h"
#include "menu/drive_paint.h"
#include "presentation/button_group.h"

namespace kb::hud {
namespace {

using Controller = CarControleScriptAndroid;

/// A vehicle with a group of buttons, and where the controller holds the one that expands it.
struct Expander {
    // Each car has one row at most, as the lookup takes the first match.
    int car;
    Ref<Object> Controller::*field;
};

// A car with more than one part needs a row here: without it each of its buttons would be put at
// the same place, `kPartGroup`.
constexpr Expander kExpanders[] = {
    {Car::Accent, &Controller::AccentupBtn},   {Car::Spark, &Controller::SparkupBtn},
    {Car::Aven, &Controller::AvenupBtn},       {Car::R8, &Controller::R8upBtn},
    {Car::LaFerrari, &Controller::LafeupBtn},  {Car::Lykan, &Controller::LykanupBtn},
    {Car::Veneno, &Controller::VenenoupBtn},   {Car::VenenoRoadster, &Controller::VenenoupRsBtn},
    {Car::G70, &Controller::G70upBtn},         {Car::Camaro, &Controller::CamaroupBtn},
    {Car::Mclaren, &Controller::MclarenupBtn}, {Car::Sian, &Controller::SianupBtn},
};

/// A part's button that the controller shows or hides at the start.
struct HeldButton {
    int car;
    PartKind kind;
    Ref<Object> Controller::*field;
};

// Parts without a row still get a button, but the controller holds no reference to it. Both Veneno
// models write the same door field, which does not clash because one rig matches only one car.
constexpr HeldButton kHeldButtons[] = {
    {Car::Bugatti, PartKind::Spoiler, &Controller::BugattiSpoilerBtn},
    {Car::Aven, PartKind::Door, &Controller::AvenDoorBtn},
    {Car::R8, PartKind::Door, &Controller::R8DoorBtn},
    {Car::Ferrari, PartKind::Door, &Controller::FerrariDoorBtn},
    {Car::LaFerrari, PartKind::Door, &Controller::LaFerrariDoorBtn},
    {Car::LaFerrari, PartKind::Spoiler, &Controller::LaFerrariSpoilerBtn},
    {Car::Lykan, PartKind::Door, &Controller::LykanDoorBtn},
    {Car::Lykan, PartKind::Spoiler, &Controller::LykanSpoilerBtn},
    {Car::Veneno, PartKind::Door, &Controller::VenenoDoorBtn},
    {Car::Veneno, PartKind::LightBar, &Controller::VenenoLightBtn},
    {Car::VenenoRoadster, PartKind::Door, &Controller::VenenoDoorBtn},
    {Car::G70, PartKind::Door, &Controller::G70DoorBtn},
    {Car::G70, PartKind::Trunk, &Controller::G70trunkBtn},
    {Car::G70, PartKind::Roof, &Controller::G70sunroofBtn},
};

// The image comes first, then its off picture and its on picture.
Telltale telltaleOn(const Button& button, PartKind kind) {
    return {button.object().get<Image>(), partPicture(button, kind), partPicture(button, kind, true)};
}

}  // namespace

// Returns the holder, not the button. The palette is also its child, so hiding the holder puts
// away both, even if the palette was left open.
Object& addPaintButton(UiParent parent, const Place& place, const VehicleModel& model, int car) {
    UiRect& holder = addRect(parent, "ColorBtn");
    auto& painter = holder.object().add<DemoManagerJuhang>();
    painter.body = painter.MainCar = model.body;
    painter.factoryPaint = model.plan->paint;
    painter.ColorSound = sounds::addSource(holder.object(), SoundEffect::Paint);

    // `car` is captured by value because the function outlives this call; the painter is a
    // component of the holder and is captured by reference.
    Image& palette = addPalette(
        holder, at(kTopLeft, kPaletteCorner, kPaletteSize), theme::kPanel, [car] { return car; },
        [&painter](int no) { painter.changeColor(no); });
    Button& button = addPartButton(holder, place, PartKind::Paint);
    auto& opener = button.object().add<UpBtn>();
    opener.keyobject = telltaleOn(button, PartKind::Paint);
    // The palette is the only entry in the opener's list and starts hidden.
    opener.buttons = {palette.object().setActive(false)};
    button.onClick.add(opener, &UpBtn::NitroChk);
    return holder.object();
}

// Needs `rig.controller`, as the buttons that the controller holds are written straight into its
// fields.
void addPartButtons(GearSwich& hub, const CarRig& rig) {
    UiRect& row = addRect(*hub.Panel, "PartButtons");
    const auto expander = std::ranges::find(kExpanders, rig.index, &Expander::car);
    const bool grouped = expander != std::end(kExpanders);

    std::vector<Ref<Object>> buttons;
    // The place follows from the number of buttons already in the list, so it has to be asked for
    // before the new button is pushed. With two parts they take places 0 and 1, and the paint
    // button place 2.
    const auto nextPlace = [&] { return grouped ? partButton(std::ssize(buttons)) : kPartGroup; };
    for (const FittedPart& fitted : fitParts(*rig.model.body, rig.index, PartSetting::Drive)) {
        Button& button = addPartButton(row, nextPlace(), fitted);
        // A door's button runs two hub handlers on each click.
        if (fitted.kind == PartKind::Door) {
            button.onClick.add(hub, &GearSwich::DoorChkF);
            button.onClick.add(hub, &GearSwich::DoorInvoke);
        }
        for (const HeldButton& held : kHeldButtons) {
            if (held.car == rig.index && held.kind == fitted.kind) (*rig.controller).*held.field = button.object();
        }
        buttons.push_back(button.object());
    }
    // From here on `expander` points at a row of the table and may be dereferenced.
    if (!grouped) return;

    buttons.push_back(addPaintButton(row, nextPlace(), rig.model, rig.index));
    // The entry for paint is its holder, so this hides the palette's opener too.
    for (const Ref<Object>& button : buttons) button->setActive(false);
    Button& expand = addPartButton(row, kPartGroup, PartKind::Group);
    auto& group = expand.object().add<UpBtn>();
    group.keyobject = telltaleOn(expand, PartKind::Group);
    // Assigned once the list is complete, with the paint holder in it.
    group.buttons = buttons;
    expand.onClick.add(group, &UpBtn::NitroChk);
    (*rig.controller).*expander->field = expand.object().setActive(false);
}

}  // namespace kb::hud
