// The motorbike's screen: the bar under the left thumb, throttle, brake, rear brake and boost under the right, the rev
// counter with speed, gear and the boost's reserve between them, and the menu row along the top.

#include "content/hud/hud_builders.h"
#include "content/parts/vehicle_parts.h"
#include "engine/ui/key_finger.h"

namespace kb::hud {
namespace {

inline const Place kSteerLeft = at(kBottomLeft, {24, 36}, {150, 150});
inline const Place kSteerRight = at(kBottomLeft, {196, 36}, {150, 150});
inline const Place kThrottle = kAccelerator;
inline const Place kBikeBrake = kBrake;
inline const Place kRearBrake = at(kBottomRight, {-282, 26}, {84, 84});
inline const Place kBoost = at(kBottomRight, {-148, 196}, {84, 84});
inline const Place kTachometer = around(kBottomLeft, {160, 304}, {196, 196});
inline const Place kGear = around(kBottomLeft, {310, 352}, {64, 64});
inline const Place kBoostBar = around(kBottomLeft, {310, 292}, {86, 14});

/// A control held for as long as a finger or its key is on it; `press` and `release` are what it sends.
Control& addHeld(UiParent parent, std::string_view name, const Place& place, Sprite picture, Key key,
                 std::function<void()> press, std::function<void()> release) {
    Image& image = addImage(parent, name, place, std::move(picture));
    image.preserveAspect = true;
    Control& control = Control::of(image.object());
    control.touchMargin = 6;
    control.onDown.add(control, std::move(press));
    control.onUp.add(control, std::move(release));
    image.object().add<KeyHold>(key);
    addKeyLegend(image, std::string(keyLabel(key)));
    return control;
}

/// Pressed, it shows it: a held control dims while a finger is on it.
void dimWhileHeld(Control& control) {
    Ref<Image> image = control.object().get<Image>();
    control.onDown.add(control, [image] { image->color = kWhite.withAlpha(0.65f); });
    control.onUp.add(control, [image] { image->color = kWhite; });
}

void addSteering(UiParent panel, BikeCamera& bike) {
    for (const auto& [name, place, which, key, amount] :
         {std::tuple{"BikeLeft", kSteerLeft, Pictogram::Left, Key::Left, -1.0f},
          std::tuple{"BikeRight", kSteerRight, Pictogram::Right, Key::Right, 1.0f}}) {
        Image& plate = addShape(panel, name, place, {rgb(0x10151e, 0.55f), 75});
        Image& arrow = addIcon(plate, "Arrow", centred({84, 84}), pictogram(panel, which));
        Control& control = Control::of(plate.object());
        control.onDown.add(bike, [&bike, amount] { bike.BikeSteer(amount); });
        control.onUp.add(bike, [&bike] { bike.BikeSteer(0); });
        plate.object().add<KeyHold>(key);
        addKeyLegend(plate, std::string(keyLabel(key)), kTopRight, 18);
        const Ref<Image> lit = arrow;
        control.onDown.add(bike, [lit] { lit->color = rgb(0x8fe3ff); });
        control.onUp.add(bike, [lit] { lit->color = kWhite; });
    }
}

/// A switch held for as long as a finger or its key is on it, lit meanwhile.
Button& addHeldSwitch(UiParent parent, std::string_view name, const Place& place, Sprite off, Sprite on, Key key,
                      std::string legend) {
    Button& button = addSwitch(parent, name, place, off, Key::None);
    button.object().add<KeyHold>(key);
    addKeyLegend(button, std::move(legend));
    const Ref<Image> picture = button.object().get<Image>();
    button.onDown.add(button, [picture, on] { picture->sprite = on; });
    button.onUp.add(button, [picture, off] { picture->sprite = off; });
    return button;
}

void addPedals(UiParent panel, BikeCamera& bike) {
    dimWhileHeld(addHeld(
        panel, "BikeGas", kThrottle, art(panel, "accelerator"), Key::Up, [&bike] { bike.BikeAccelForward(1); },
        [&bike] { bike.BikeAccelForward(0); }));
    dimWhileHeld(addHeld(
        panel, "BikeBrake", kBikeBrake, art(panel, "brake"), Key::Down, [&bike] { bike.BikeAccelBack(-1); },
        [&bike] { bike.BikeAccelBack(0); }));
    Button& rear = addHeldSwitch(panel, "BikeHandBrake", kRearBrake, pictogram(panel, Pictogram::ParkingBrake),
                                 pictogram(panel, Pictogram::ParkingBrake, true), Key::Space, "Space");
    rear.onDown.add(bike, [&bike] { bike.BikeHandBrake(true); });
    rear.onUp.add(bike, [&bike] { bike.BikeHandBrake(false); });
    Button& boost = addHeldSwitch(panel, "BikeBoost", kBoost, lampPicture(panel, "nitro", 0, 1, false),
                                  lampPicture(panel, "nitro", 0, 1, true), Key::LeftShift, "Shift");
    boost.onDown.add(bike, [&bike] { bike.BikeShift(true); });
    boost.onUp.add(bike, [&bike] { bike.BikeShift(false); });
}

void addInstruments(UiParent panel, BikeCamera& bike) {
    Image& dial = addImage(panel, "Tachometer", kTachometer, art(panel, "tachometer"));
    for (int thousand = 0; thousand <= 5; ++thousand) {
        const float angle = radians(265 - thousand * 50.0f);
        addText(dial, "Figure", centred({0, 0}, Vec2(std::cos(angle), std::sin(angle)) * 62.0f),
                std::to_string(thousand),
                {.size = 15, .bold = true, .color = thousand >= 4 ? rgb(0xff6a5a) : theme::kFaintInk});
    }
    addText(dial, "Scale", centred({0, 0}, {22, -54}), "×1000", {.size = 11, .color = theme::kFaintInk});
    Image& needle = addShape(dial, "tachometerNeedle", centred({16, 210}), {kClear});
    addImage(needle, "Needle", inset(0), art(panel, "needle_up"));
    bike.BikeUI.tachometerNeedle = needle;
    bike.BikeUI.speedText =
        addText(dial, "speedText", centred({80, 40}, {0, 4}), "0", {.size = 30, .bold = true, .color = theme::kInk});
    addText(dial, "Unit", centred({80, 20}, {0, -22}), "km/h", {.size = 12, .color = theme::kFaintInk});

    Image& gear = addShape(panel, "Gear", kGear, {rgb(0x10151e, 0.8f), 14});
    bike.BikeUI.GearText = addText(gear, "GearText", inset(0), "N", {.size = 38, .bold = true, .color = kWhite});

    Image& well = addShape(panel, "BoostWell", kBoostBar, {rgb(0x10151e, 0.8f), 7});
    Image& bar = addShape(well, "barShiftGUI", inset(2).pivoted(kMiddleLeft), {rgb(0x4f8dff), 5});
    bike.BikeUI.barShiftGUI = bar;
}

void addMenuRow(GearSwich& hub, const BikeRig& bike) {
    Object& panel = *hub.Panel;
    BikeCamera& camera = *bike.camera;
    Button& pause = addSwitch(panel, "PauseBTn", menuButton(0), Pictogram::Pause, Key::Escape);
    pause.onClick.add(hub, &GearSwich::pause);
    hub.PauseBTn = pause.object();
    addSwitch(panel, "View", menuButton(1), Pictogram::View, Key::V).onClick.add(camera, &BikeCamera::CameraSwitch);
    Button& bar = addSwitch(panel, "LightBar", menuButton(2), partPicture(panel, PartKind::LightBar), Key::P);
    bar.onClick.add(camera, &BikeCamera::PoliceLightSwitch);
    // An arrow pointing up: back on its wheels.
    Button& right = addSwitch(panel, "RestBike", menuButton(3), Sprite{}, Key::R);
    addIcon(right, "Up", inset(10), pictogram(panel, Pictogram::Arrow)).object().setLocalRotation(euler(0, 0, 180));
    right.onClick.add(camera, &BikeCamera::RestBike);
    addPaintButton(panel, menuButton(4), bike.model, Car::Motorbike);
}

}  // namespace

void addBikeControls(GearSwich& hub, const BikeRig& bike) {
    hub.CanvasBike = addCanvas(hub.scene(), "CanvasBike", kControlOrder);
    hub.Panel = addRect(*hub.CanvasBike, "Panel").object();
    BikeCamera& camera = *bike.camera;
    addSteering(*hub.Panel, camera);
    addPedals(*hub.Panel, camera);
    addInstruments(*hub.Panel, camera);
    addMenuRow(hub, bike);
}

}  // namespace kb::hud
