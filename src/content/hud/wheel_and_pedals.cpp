/*
 * Builds the steering wheel and two sets of pedals, one pressed and one slid, and hands them to
 * the hub and the controller. Accelerator and brake exist in both sets at the same places and
 * report to the same controller methods; the clutch exists only as a touch pedal. The controller
 * in `hub.imt` must exist before any of this runs. The wheel is stored in `hub.imt->imt3`, which
 * the pause menu's steering choice relies on.
 */
#include "car/steering_wheel.h"
#include "content/hud/hud_builders.h"
#include "drivescene/pedal_travel.h"

namespace kb::hud {
namespace {

using Controller = CarControleScriptAndroid;

// At this rate a quarter turn of the wheel takes about 0.27 seconds.
constexpr float kKeySteeringRate = 330;  // degrees a second
constexpr float kKeyPedalTime = 0.5f;    // seconds to the floor
constexpr float kTreadHeight = 56;
constexpr Shape kPedalWell{rgb(0x10151e, 0.66f), 16, kWhite.withAlpha(0.26f), 1.5f};

// The gearbox is tested first, so a car with a manual gearbox gets the heavy wheel whatever the
// list below says. A car that is not listed gets the sport wheel.
std::string_view wheelPicture(int car) {
    if (hasManualGearbox(car)) return "wheel_heavy";
    const bool everyday =
        car == Car::Accent || car == Car::Spark || car == Car::Carnival || car == Car::K9 || car == Car::Sorento;
    return everyday ? "wheel_everyday" : "wheel_sport";
}

/// Its name is written under the tread, as the three look much alike to a learner.
void addPedalName(UiParent pedal, std::string_view name, std::string key) {
    constexpr TextStyle kStyle{.size = 16, .bold = true, .color = theme::kInk, .outline = rgb(0x10151e, 0.9f)};
    addText(pedal, "Name", around(kBottomMiddle, {0, -13}, {0, 0}), term("hud." + std::string(name)), kStyle);
    addKeyLegend(pedal, std::move(key), kTopMiddle, 18);
}

/// Returns the image that the car writes the pedal's state into, which itself draws nothing.
Image& addPedalPicture(UiParent parent, std::string_view name, const Place& place, std::string_view picture) {
    Image& state = addShape(parent, name, place, {kClear});
    auto& travel = state.object().add<PedalTravel>();
    travel.state = state;
    // The pivot at the top edge keeps that edge in place if the picture is scaled or turned.
    travel.picture = addImage(state, "Picture", Place().pivoted(kTopMiddle), art(parent, picture));
    return state;
}

// Bound to press and release, not to a click, since the pedal counts as down for as long as it is
// held.
Image& addTouchPedal(GearSwich& hub, std::string_view name, const Place& place, std::string_view picture,
                     void (Controller::*press)(), void (Controller::*release)()) {
    Image& pedal = addPedalPicture(*hub.Panel, name, place, picture);
    Control& control = Control::of(pedal.object());
    control.touchMargin = 6;
    control.onDown.add(*hub.imt, press);
    control.onUp.add(*hub.imt, release);
    return pedal;
}

/// A tread that is pushed up a well, which fills with colour behind it.
Slider& addSlidePedal(GearSwich& hub, std::string_view name, const Place& place, Color colour, Key key) {
    Image& well = addShape(*hub.Panel, name, place, kPedalWell);
    auto& slider = well.object().add<Slider>(SliderRange{0, kSlidePedalTravel, false, SlideDirection::Upwards});
    constexpr float kRim = 6;
    // The tread's centre travels along this rect, so it stops 6 + 28 = 34 short of either end of
    // the well and the tread stays inside the rim.
    UiRect& way = addRect(well, "Way", inset(kRim, kRim + kTreadHeight / 2, kRim, kRim + kTreadHeight / 2));
    for (const float height : {0.55f, 0.95f}) {
        addIcon(way, "Chevron", around({0.5f, height}, {0, 0}, {30, 30}), pictogram(hub, Pictogram::Arrow),
                kWhite.withAlpha(0.3f))
            .object()
            .setLocalRotation(euler(0, 0, 180));
    }
    // The inset of -24 carries the fill past the end of the way, behind the half of the tread that
    // overhangs it by 28.
    slider.fill = addShape(way, "Fill", inset(4, -kTreadHeight / 2 + 4, 4, 0), {colour, 10}).rect();
    const Place tread{kBottomLeft, kBottomRight, kMiddle, {0, 0}, {0, kTreadHeight}};
    slider.handle = addPedalPicture(way, "Tread", tread, "tread").rect();

    // The height of the resting tread's centre as a share of the well. In a well 340 high it would
    // be 34 / 340 = 0.1, and the key's push of 0.9 would then lead from there to the top edge.
    const float rest = (kRim + kTreadHeight / 2) / place.size.y;
    well.object().add<KeyPush>(Vec2(0.5f, rest), std::vector<KeyPush::Push>{{key, {0, 1 - rest}}}, kKeyPedalTime);
    return slider;
}

void addTouchPedals(GearSwich& hub) {
    Controller& car = *hub.imt;
    car.AccelBTn =
        addTouchPedal(hub, "AccelBTn", kAccelerator, "accelerator", &Controller::accelenter, &Controller::accelexit);
    car.BrakeBTn = addTouchPedal(hub, "BrakeBTn", kBrake, "brake", &Controller::brakeenter, &Controller::brakeexit);
    car.CluchiBTn =
        addTouchPedal(hub, "CluchiBTn", kClutch, "clutch", &Controller::cluchienter, &Controller::cluchiexit);
    car.TouchPedal1 = car.AccelBTn->object();
    car.TouchPedal2 = car.BrakeBTn->object();
    // The clutch's object goes to the hub, unlike the other two, which the controller holds.
    hub.CluchiObj = car.CluchiBTn->object();
    car.TouchPedal1->add<KeyHold>(Key::Up);
    car.TouchPedal2->add<KeyHold>(Key::Down);
    // No key is attached to the clutch here, so its legend is written out instead of being read
    // with `keysOf`.
    addPedalName(*hub.CluchiObj, "clutch", "C");
}

void addSlidePedals(GearSwich& hub) {
    Controller& car = *hub.imt;
    Slider& accelerator = addSlidePedal(hub, "Accelslider", kAccelerator, rgb(0x3ddc84, 0.8f), Key::Up);
    accelerator.onDown.add(car, &Controller::accelenter);
    accelerator.onDown.add(hub, &GearSwich::ValueChangeCheckAccel);  // the press has put the throttle back to creep
    // On release the hub's handler is added before the controller's, the reverse of the press.
    accelerator.onUp.add(hub, &GearSwich::AccelSliderUP);
    accelerator.onUp.add(car, &Controller::accelexit);

    // Unlike the accelerator, the brake has no hub handler on the press.
    Slider& brake = addSlidePedal(hub, "Brakeslider", kBrake, rgb(0xff4d4a, 0.8f), Key::Down);
    brake.onDown.add(car, &Controller::brakeenter);
    brake.onUp.add(hub, &GearSwich::BrakeSliderUP);
    brake.onUp.add(car, &Controller::brakeexit);

    hub.Accelslider = accelerator;
    hub.Brakeslider = brake;
    car.SlidePedal1 = accelerator.object();
    car.SlidePedal2 = brake.object();
    // The tread is itself a pedal picture, so this is the clear image that carries the pedal's
    // state, not the visible one.
    car.AccelBTn2 = accelerator.handle->object().get<Image>();
    car.BrakeBTn2 = brake.handle->object().get<Image>();
}

}  // namespace

void addSteeringWheel(GearSwich& hub, const CarRig& rig) {
    Image& picture = addImage(*hub.Panel, "HandleUI", kWheel, art(hub, wheelPicture(rig.index)));
    // The result is not used; the call is there for the Control that it gives the picture.
    Control::of(picture.object());
    picture.object().add<KeyCircle>(Key::Left, Key::Right, kKeySteeringRate);
    auto& wheel = picture.object().add<SteeringWheel>();
    wheel.UI_Element = picture;
    wheel.maximumSteeringAngle = rig.tuning.steeringLock;
    hub.HandleUI = picture;
    hub.imt->imt3 = wheel;

    // These must not turn with it.
    UiRect& legends = addRect(*hub.Panel, "WheelKeys", kWheel);
    addKeyLegend(legends, std::string(keyLabel(Key::Left)), {0.04f, 0.06f}, 26);
    addKeyLegend(legends, std::string(keyLabel(Key::Right)), {0.96f, 0.06f}, 26);
}

// The names come last because their legends are read from the keys that the two builders attach.
// Each pedal of either set gets its own name, so the label is there whichever set is shown.
void addPedals(GearSwich& hub) {
    addTouchPedals(hub);
    addSlidePedals(hub);
    const Controller& car = *hub.imt;
    for (const Ref<Object>& pedal : {car.TouchPedal1, car.SlidePedal1})
        addPedalName(*pedal, "accelerator", keysOf(*pedal));
    for (const Ref<Object>& pedal : {car.TouchPedal2, car.SlidePedal2}) addPedalName(*pedal, "brake", keysOf(*pedal));
}

}  // namespace kb::hud
