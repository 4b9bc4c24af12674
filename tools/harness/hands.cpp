/*
 * Turns a driver's wishes into touches on the HUD. The wheel angle, pedal and clutch asked for are
 * only stored; frame() moves the fingers towards them and then runs the game. Taps and the lever
 * and stick gestures go through stroke(), which uses a finger of its own and calls frame() too, so
 * the wheel and pedals stay held meanwhile.
 */
#include "harness/hands.h"

#include "car/gear_stick.h"
#include "car/steering_wheel.h"
#include "engine/input/input.h"

namespace kb {

Hands::Hands(Playtest& play) : play_(play), cockpit_(play.game.scene().find<GearSwich>()) {
    if (!cockpit_) throw PlaytestError("the scene has nothing to drive");
}

Hands::~Hands() {
    for (Finger* finger : {&wheelFinger_, &acceleratorFinger_, &brakeFinger_, &clutchFinger_}) place(*finger, {});
}

void Hands::frame() {
    workWheel();
    workPedals();
    play_.frame();
}

void Hands::wait(float seconds) {
    for (long count = std::lround(seconds / play_.frameTime()); count > 0; --count) frame();
}

bool Hands::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is asked before a frame is spent, and once more after the limit, so the last
    // frame counts as well.
    for (float waited = 0; waited < limit && !condition(); waited += play_.frameTime()) frame();
    return condition();
}

void Hands::hold(Finger& finger, Object& control, std::optional<Vec2> pixel) {
    // A lost finger is lifted in this frame and put down afresh in the next, as a control needs a
    // new touch to be held again.
    const bool lost = finger.at && !control.get<Control>()->held();
    place(finger, lost ? std::nullopt : pixel);
}

void Hands::workWheel() {
    const SteeringWheel& wheel = *car().imt3;
    const UiRect& picture = wheel.UI_Element->rect();
    if (!wheelGoal_) return place(wheelFinger_, {});

    if (wheelFinger_.at) {
        const float goal = std::clamp(*wheelGoal_, -wheel.maximumSteeringAngle, wheel.maximumSteeringAngle);
        // The grip moves by what the wheel still lacks, not to the goal itself, so the finger's
        // angle and the wheel's may differ. At 600 degrees a second and 60 frames a second it
        // moves at most 10 degrees a frame.
        gripAngle_ += moveTowards(0, goal - wheel.wheelAngle, wheelRate * play_.frameTime());
    }
    const Vec2 middle = picture.screenPoint();
    // A height of 0.9 is 0.4 above the middle, so the finger circles at 80% of the picture's half
    // height.
    const float rim = distance(middle, picture.screenPoint({0.5f, 0.9f}));
    hold(wheelFinger_, picture.object(),
         middle + rim * Vec2(std::sin(radians(gripAngle_)), std::cos(radians(gripAngle_))));
}

void Hands::workPedals() {
    const CarControleScriptAndroid& controller = car();
    const bool slide = controller.PedalChk == PedalStyle::Slide;
    const auto work = [&](Finger& finger, Object& pedal, bool pressed, float height) {
        hold(finger, pedal, pressed ? std::optional(pedal.get<UiRect>()->screenPoint({0.5f, height})) : std::nullopt);
    };
    // One foot works both: it leaves one pedal a frame before it reaches the other.
    const bool accelerate = pedal_ == Pedal::Accelerator && !brakeFinger_.at;
    const bool brake = pedal_ == Pedal::Brake && !acceleratorFinger_.at;
    const float height = slide ? slideTravel : 0.5f;
    work(acceleratorFinger_, slide ? *controller.SlidePedal1 : *controller.TouchPedal1, accelerate, height);
    work(brakeFinger_, slide ? *controller.SlidePedal2 : *controller.TouchPedal2, brake, height);
    work(clutchFinger_, controller.CluchiBTn->object(), clutch_, 0.5f);
}

void Hands::stroke(const std::vector<Vec2>& pixels) {
    for (const Vec2 pixel : pixels) {
        place(freeFinger_, pixel);
        frame();
    }
    place(freeFinger_, {});
    frame();
}

void Hands::tap(const Object& control) {
    stroke({control.get<UiRect>()->screenPoint()});
}

void Hands::moveLever(Lever::Position position) {
    const UiRect& knob = *cockpit().slider->handle;
    // Position 0 is the top of the track and Drive the bottom, with the others evenly between.
    const float height = 1 - static_cast<float>(position) / static_cast<float>(Lever::Drive);
    stroke({knob.screenPoint(), knob.parentRect()->screenPoint({0.5f, height})});
}

void Hands::moveStick(int gear) {
    constexpr float kReach = 0.42f;  // of the pad, from its middle
    const UiRect& pad = *car().imt6->object().get<UiRect>();
    const Vec2 from = kMiddle + virtualjoystick::slotOf(car().imt6->GearNum) * kReach;
    const Vec2 to = kMiddle + virtualjoystick::slotOf(gear) * kReach;
    // Leaves the present slot along its column, crosses on the middle row and enters the new slot
    // along its column, one frame at each point.
    stroke({pad.screenPoint(from), pad.screenPoint({from.x, kMiddle.y}), pad.screenPoint({to.x, kMiddle.y}),
            pad.screenPoint(to)});
}

}  // namespace kb
