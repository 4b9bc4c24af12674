/*
 * Builds the mirrors, speedometer, help line, timer, score and seat belt pictures of the driving
 * screen. Apart from the mirrors, which need only a canvas and their pictures, the builders take
 * the hub and leave in its fields what they make, so that the texts can be rewritten and the belts
 * shown later. The hub's Panel must therefore exist first, as must imt for the speedometer and
 * InsideViewG for the dashboard figures.
 */
#include "car/speedometer.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "content/hud/hud_builders.h"
#include "engine/animation/animator.h"
#include "engine/game.h"

namespace kb::hud {
namespace {

constexpr int kDialStep = 50;
constexpr float kDialFigureRadius = 55;

void addMirror(UiParent canvas, std::string_view name, const Place& place, TexturePtr picture) {
    UiRect& mirror = addRect(canvas, name, place);
    addImage(mirror, "Glass", inset(5), std::move(picture)).mirrored = true;
    // The frame is just wide enough to round the picture's corners off.
    addShape(mirror, "Frame", {}, {kClear, 17, rgb(0x12161d), 6});
    addShape(mirror, "Edge", {}, {kClear, 17, kWhite.withAlpha(0.3f), 1.2f});
}

/// Half of the belt slides between the side and the middle, and fades.
Object& addBeltHalf(GearSwich& hub, std::string_view name, float side, bool fastening) {
    constexpr float kApart = 110;
    UiRect& half = addRect(*hub.Panel, name, around(kBottomMiddle, {0, 230}, {0, 0}));
    half.object().setLocalRotation(euler(0, 0, -12));
    // The parent has no size, so the strap hangs from a point. The left half (side -1) reaches 20
    // past it to the right and the right half 20 to the left: closed, they overlap by 40.
    Image& strap = addImage(half, "Strap", at(side < 0 ? kMiddleRight : kMiddleLeft, {-side * 20, 0}, {240, 84}),
                            art(hub, side < 0 ? "belt_tongue" : "belt_buckle"));
    const Vec3 apart = kRight * side * kApart;
    const auto fade = [strap = Ref(strap)](float alpha) { strap->color.a = alpha; };
    // Fastening brings the strap in from 110 to its side within 0.3 s, and unfastening runs the
    // same way back. Both stay opaque until 0.8 s and are gone at 1.2 s. The clip finds the strap
    // by its name, so the two must match.
    half.object().add<Animator>().addState(
        kBeltState, AnimationClip()
                        .move("Strap", {{0, fastening ? apart : kZero}, {0.3f, fastening ? kZero : apart}})
                        .value(fade, {{0, 1}, {0.8f, 1}, {1.2f, 0}}));
    return half.object().setActive(false);
}

}  // namespace

void addMirrors(UiParent canvas, const MirrorPictures& mirrors) {
    addMirror(canvas, "RearMirror", kRearMirror, mirrors.rear);
    addMirror(canvas, "LeftMirror", kLeftMirror, mirrors.left);
    addMirror(canvas, "RightMirror", kRightMirror, mirrors.right);
}

void addSpeedometer(GearSwich& hub) {
    Image& dial = addImage(*hub.Panel, "speedbackobj", kSpeedometer, art(hub, "dial"));
    constexpr float kTopSpeed = SpeedoMeter::kFullScale * kSpeedUnits;
    for (int speed = 0; speed <= kTopSpeed; speed += kDialStep) {
        const float angle = radians(lerp(SpeedoMeter::minAngle, SpeedoMeter::maxAngle, speed / kTopSpeed));
        // Angle 0 lies to the left, at (-55, 0), and 90 degrees straight down, at (0, -55), since
        // y points up.
        const Vec2 offset = -Vec2(std::cos(angle), std::sin(angle)) * kDialFigureRadius;
        addText(dial, "Figure", centred({0, 0}, offset), std::to_string(speed),
                {.size = 12, .bold = true, .color = theme::kFaintInk});
    }
    addText(dial, "Unit", centred({0, 0}, {0, -56}), "km/h", {.size = 14, .color = theme::kFaintInk});
    auto& meter = dial.object().add<SpeedoMeter>();
    meter.RGBDY = hub.imt->rb;
    // As wide as the whole dial and centred on it, so that it can turn about the dial's middle.
    meter.rectT = addImage(dial, "Needle", centred({kSpeedometer.size.x, 16}), art(hub, "needle")).rect();
    hub.speedbackobj = dial.object();

    // Beside the dial in the tree, not under it, so that the figures can move or hide without it.
    hub.speedtextOBJ = addRect(*hub.Panel, "speedtextOBJ", kSpeedometer);
    hub.speedtext =
        addText(*hub.speedtextOBJ, "speedtext", centred({0, 0}), "0", {.size = 34, .bold = true, .color = theme::kInk});
}

void addDashboardSpeed(GearSwich& hub, const CarRig& rig) {
    // For other cars hub.dashboardSpeed is left as it was.
    if (rig.index != Car::G70 && rig.index != Car::Mclaren && rig.index != Car::Sian) return;
    constexpr Vec3 kBetweenDials{0, 0.015f, -0.004f};
    Object& figures = hub.InsideViewG->addChild("DashboardSpeed");
    // The point is given in the car's space, hence the conversion through the car's present pose.
    figures.setPose({rig.car->pointToWorld(rig.model.layout.instruments + kBetweenDials), rig.car->rotation()});
    hub.dashboardSpeed = addTextMesh(figures, "0", {.text = {.size = 0.028f, .bold = true}, .glows = true});
}

void addHelpLine(GearSwich& hub) {
    hub.helptext = addPlatedText(*hub.Panel, "helptext", kHelpLine, {.size = 24, .bold = true, .color = theme::kInk});
}

void addReadouts(GearSwich& hub) {
    hub.timertext = addPlatedText(*hub.Panel, "timertext", kTimer, {.size = 34, .bold = true, .color = theme::kAccent});

    Image& plate = addShape(*hub.Panel, "Score", kScore, theme::kPanel);
    addText(plate, "Caption", row(5, 18), term("hud.score"), {.size = 14, .color = theme::kFaintInk});
    hub.scoretext = addText(plate, "scoretext", row(17, 42), std::to_string(hub.score),
                            {.size = 30, .bold = true, .color = theme::kAccent});
    // Outside a test only the plate is hidden; scoretext is set all the same.
    plate.object().setActive(isTest(hub.game().store().get(keys::kPlayMode)));
}

// Each half has a single clip, so fastening and unfastening need a pair each.
void addBelts(GearSwich& hub) {
    hub.safebeltL = addBeltHalf(hub, "safebeltL", -1, true);
    hub.safebeltR = addBeltHalf(hub, "safebeltR", 1, true);
    hub.safebeltL2 = addBeltHalf(hub, "safebeltL2", -1, false);
    hub.safebeltR2 = addBeltHalf(hub, "safebeltR2", 1, false);
}

}  // namespace kb::hud
