// The motorbike's screen: the bar under the left thumb, throttle, brake, rear brake and boost under the right, the rev
// counter with speed, gear and the boost's reserve between them, and the menu row along the top.

#include "content/hud/hud_builders.h"
#include "content/parts/vehicle_parts.h"
#include "engine/ui/key_finger.h"

namespace kb::hud {
namespace {

constexpr float kSteerReach = 0.4f;        // of the pad's width, from its middle to full lock
constexpr float kKeySteerTime = 0.25f;     // seconds in which a key turns the bar fully
constexpr float kLeastThrottle = 0.02f;    // of the throttle, with a finger at the bottom of the pedal
constexpr float kKeyThrottleTime = 0.15f;  // seconds in which a key opens it fully

inline const Place kSteerPad = at(kBottomLeft, {24, 36}, {322, 150});
inline const Place kThrottle = kAccelerator;
inline const Place kThrottleWell = at(kBottomRight, {-118, 40}, {12, 172});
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

/// Where a finger is on a control, from its lower left (0, 0) to its upper right (1, 1).
Vec2 fractionOf(const UiRect& rect, Vec2 pixel) {
    const Rect area = rect.screenRect();
    return glm::clamp((pixel - area.min) / (area.max - area.min), 0.0f, 1.0f);
}

/// A pad under the left thumb: the further from its middle the finger, the further the bar turns that way.
void addSteering(UiParent panel, BikeCamera& bike) {
    Image& pad = addShape(panel, "BikeSteer", kSteerPad, {rgb(0x10151e, 0.55f), 75});
    for (const auto& [name, which, x] :
         {std::tuple{"Left", Pictogram::Left, 0.13f}, {"Right", Pictogram::Right, 0.87f}})
        addIcon(pad, name, around({x, 0.5f}, {0, 0}, {72, 72}), pictogram(panel, which));
    Image& knob = addShape(pad, "Knob", around(kMiddle, {0, 0}, {96, 96}), {kWhite.withAlpha(0.22f), 48});
    const Ref<UiRect> area = pad.rect(), thumb = knob.rect();
    const auto follow = [&bike, area, thumb](const Touch& touch) {
        const float across = fractionOf(*area, touch.position).x;
        bike.BikeSteer(std::clamp((across - 0.5f) / kSteerReach, -1.0f, 1.0f));
        thumb->setAnchoredPosition({(across - 0.5f) * area->size().x, 0});
    };
    Control& control = Control::of(pad.object());
    control.onDown.add(bike, follow);
    control.onDrag.add(bike, follow);
    control.onUp.add(bike, [&bike, thumb] {
        bike.BikeSteer(0);
        thumb->setAnchoredPosition({0, 0});
    });
    pad.object().add<KeyPush>(
        kMiddle, std::vector<KeyPush::Push>{{Key::Left, {-kSteerReach, 0}}, {Key::Right, {kSteerReach, 0}}},
        kKeySteerTime);
    addKeyLegend(pad, std::string(keyLabel(Key::Left)), {0.04f, 0.9f}, 18);
    addKeyLegend(pad, std::string(keyLabel(Key::Right)), {0.96f, 0.9f}, 18);
}

/// The higher the finger on it, the faster it asks to go; near the bottom it holds a gentle pace.
void addThrottle(UiParent panel, BikeCamera& bike) {
    Image& pedal = addImage(panel, "BikeGas", kThrottle, art(panel, "accelerator"));
    pedal.preserveAspect = true;
    Image& well = addShape(panel, "ThrottleWell", kThrottleWell, {rgb(0x10151e, 0.8f), 5});
    Image& fill = addShape(well, "Fill", inset(2).pivoted(kBottomMiddle), {rgb(0x3ddc84), 4});
    fill.object().setLocalScale({1, 0, 1});
    const Ref<UiRect> area = pedal.rect();
    const Ref<Object> level = fill.object();
    const auto follow = [&bike, area, level](const Touch& touch) {
        const float up = fractionOf(*area, touch.position).y;
        bike.BikeAccelForward(std::max(kLeastThrottle, up * up));
        level->setLocalScale({1, std::max(kLeastThrottle, up * up), 1});
    };
    Control& control = Control::of(pedal.object());
    control.touchMargin = 6;
    control.onDown.add(bike, follow);
    control.onDrag.add(bike, follow);
    control.onUp.add(bike, [&bike, level] {
        bike.BikeAccelForward(0);
        level->setLocalScale({1, 0, 1});
    });
    pedal.object().add<KeyPush>(Vec2(0.5f, 0.1f), std::vector<KeyPush::Push>{{Key::Up, {0, 0.88f}}}, kKeyThrottleTime);
    addKeyLegend(pedal, std::string(keyLabel(Key::Up)), kTopMiddle, 18);
}

/// A switch held for as long as a finger or its key is on it, lit meanwhile.
Button& addHeldSwitch(UiParent parent, std::string_view name, const Place& place, const Sprite& off, const Sprite& on,
                      Key key, std::string legend) {
    Button& button = addSwitch(parent, name, place, off, Key::None);
    button.object().add<KeyHold>(key);
    addKeyLegend(button, std::move(legend));
    const Ref<Image> picture = button.object().get<Image>();
    button.onDown.add(button, [picture, on] { picture->sprite = on; });
    button.onUp.add(button, [picture, off] { picture->sprite = off; });
    return button;
}

void addPedals(UiParent panel, BikeCamera& bike) {
    addThrottle(panel, bike);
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
