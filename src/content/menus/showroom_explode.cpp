// The exploded view of the vehicle on show, the labels on what it shows, the lamp flares, and their two buttons.

#include "common/car_index.h"
#include "content/menus/showroom_views.h"
#include "content/sounds/effects.h"
#include "content/vehicles/running_gear.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/game.h"
#include "menu/billboards.h"
#include "menu/explode.h"
#include "menu/global.h"
#include "menu/light_flares.h"
#include "menu/tween_text.h"

namespace kb::menus {
namespace {

/// What stays when the panels go, or goes some other way.
constexpr std::string_view kKept[] = {"Interior",   "InsideView", "PaintPos", "RunningGear",
                                      "LampFlares", "Crash1",     "Crash2",   "Crash3"};

EngineBay engineBay(int car) {
    switch (car) {
        case Car::Bus: return EngineBay::Rear;
        case Car::Bugatti:
        case Car::Aven:
        case Car::LamboSentena:
        case Car::R8:
        case Car::LaFerrari:
        case Car::Motorbike:
        case Car::Lykan:
        case Car::Veneno:
        case Car::VenenoRoadster:
        case Car::Mclaren:
        case Car::Sian: return EngineBay::Middle;
        default: return EngineBay::Front;
    }
}

/// A lamp's flare, and how it looks.
struct FlareLook {
    Vec3 VehicleLayout::*lamp;
    Color color;
    float size;  ///< As a share of the screen's height.
};

constexpr FlareLook kFlares[] = {
    {&VehicleLayout::headLamp, rgb(0xfff3dc), 0.34f},
    {&VehicleLayout::tailLamp, rgb(0xff4a3a), 0.18f},
};

void addLampFlares(Object& body, const VehicleLayout& layout, bool oneTrack) {
    Object& group = body.addChild("LampFlares");
    auto& flares = group.add<LightFlare>();
    // Closed, the flares wait 1.6 times as far out from the middle of the vehicle, which is in sight of the showroom's
    // narrow lens for most of their flight; and the camera's distance pulls their brightness to 1 at its 8 m.
    flares.positionMultiply = 1.6f;
    flares.sizeMultiply = 8;
    for (const FlareLook& look : kFlares) {
        for (const float side : {1.0f, -1.0f}) {
            if (oneTrack && side < 0) continue;
            Object& lamp = group.addChild("Flare", layout.*look.lamp * Vec3(side, 1, 1));
            auto& flare = lamp.add<LensFlare>();
            flare.color = look.color;
            flare.size = look.size;
            flare.brightness = 0;
            flares.children.push_back(lamp);
        }
    }
}

/// Fills the vehicle's exploded view once its model is built.
void fitExplode(Object& vehicle, Object& body, int car) {
    const VehicleLayout& layout = vehiclePlan(vehicle.scene().game().assets(), car)->layout;
    const bool oneTrack = car == Car::Motorbike;
    auto& explode = *vehicle.get<Explode>();
    for (const auto& child : body.children()) {
        if (std::ranges::find(kKept, child->name) == std::end(kKept)) explode.children.push_back(*child);
    }
    explode.childCount = explode.children.count();
    Object& gear = addRunningGear(body, layout, oneTrack, engineBay(car));
    explode.Underneath = gear;
    auto& labels = *vehicle.get<BillBoardEngine>();
    for (const auto& part : gear.children()) labels.billBoardTfs.push_back(*part->children().front());
    // Whatever the model has in its cabin; the crash parts are holders, as the dents are made in the panels.
    explode.Interior = body.find("Interior") ? body.find("Interior") : body.addChild("Interior");
    explode.Crash1 = body.addChild("Crash1");
    explode.Crash2 = body.addChild("Crash2");
    explode.Crash3 = body.addChild("Crash3");
    addLampFlares(body, layout, oneTrack);
}

void addExplodedView(DemoManager& manager) {
    for (int car = 0; car < kCarCount; ++car) {
        Object& vehicle = manager.sportsCars[car]->object();
        auto& explode = vehicle.add<Explode>();
        explode.Thisone = vehicle;
        explode.ChangeSound = sounds::addSource(vehicle, SoundEffect::DoorShut);
        vehicle.add<BillBoardEngine>();
        manager.sportsCars[car]->onBuilt.add(explode,
                                             [&vehicle, car](Object& body) { fitExplode(vehicle, body, car); });
    }
}

/// A tag on a stem over a dot, which slides down onto its part as it fades in.
BillBoardItem& addLabel(Object& layer) {
    UiRect& root = addRect(layer, "Label", at(kBottomLeft, {0, 0}, {0, 0}));
    auto& item = root.object().add<BillBoardItem>();
    auto& group = root.object().add<CanvasGroup>();
    group.blocksFingers = false;
    item.canvasGroup = group;
    item.delayRange = 0.7f;
    item.duration = 0.25f;
    UiRect& slides = addRect(root, "Slide", at(kMiddle, {0, 0}, {0, 0}));
    Image& stem = addShape(slides, "Stem", {kMiddle, kMiddle, kBottomMiddle, {0, 0}, {2, item.stemLength}},
                           {theme::kInk.withAlpha(0.8f)});
    addShape(slides, "Dot", around(kMiddle, {0, 0}, Vec2(13)),
             {theme::kAccent, Shape::kRound, kNight.withAlpha(0.7f), 2.5f});
    Image& tag = addShape(slides, "Tag", {kMiddle, kMiddle, kBottomMiddle, {0, item.stemLength}, item.tagSize},
                          kSolidPanel.rounded(item.tagSize.y / 2));
    item.uiText =
        addText(tag, "Text", inset(8, 0, 8, 0), "", {.size = 18, .bold = true, .align = kMiddle, .color = theme::kInk});
    item.stem = stem.object().get<UiRect>();
    item.tag = tag.object().get<UiRect>();
    return item;
}

/// Over the darkened top of the showroom view, and under the panels of its lower half.
void addLabelLayer(Canvas& canvas, Object& view) {
    UiRect& layer = addRect(canvas, "Labels");
    layer.object().setSiblingIndex(view.siblingIndex() + 1);
    layer.object().add<BillBoard>().itemObject = addLabel;
}

/// A round button down the right side, under the vehicle's part buttons, with its name beneath it.
Button& addEffectButton(Object& view, std::string_view name, int row, std::string_view icon, std::string caption) {
    constexpr float kSize = 64, kTop = kMargin + 64 + 22, kPitch = kSize + 40;
    const Place place = at(kTopRight, {-kMargin, -kTop - row * kPitch}, Vec2(kSize));
    Button& button = addIconButton(view, name, place, art(view, icon), theme::kHudButton.rounded());
    addText(button, "Caption", {kBottomMiddle, kBottomMiddle, kTopMiddle, {0, -4}, {110, 24}}, term(std::move(caption)),
            {.size = 15, .bold = true, .align = kMiddle, .color = theme::kInk});
    return button;
}

/// The lamps' caption says whether they are out, and as they go out or come back a ring round the turntable closes and
/// opens again; the ring is there only in the showroom view.
ButtonAnim& addFlareLook(Button& button, DemoManager& manager) {
    auto& anim = button.object().add<ButtonAnim>();
    anim.tweenText = button.object().find("Caption")->add<TweenText>();
    anim.OnText = term("showroom.flares_on");
    anim.OffText = term("showroom.flares_off");
    constexpr float kRadius = 3.55f, kFloorLift = 0.015f;  // metres, just beyond the turntable's glowing rim
    Object& ring = manager.AllThings->addChild("LampRing", kUp * kFloorLift);
    auto& sweep = ring.add<RingMeshAnim>();
    sweep.animAtStart = true;
    addArc(ring, "Ring", kRadius, 0.03f, 0, 360, lineCoat(theme::kInk.withAlpha(0.55f)));
    anim.ringMeshAnim = sweep;
    showWhile(ring, [&manager] { return manager.changebutton->activeSelf(); });
    return anim;
}

}  // namespace

void addShowroomEffects(Canvas& canvas, DemoManager& manager) {
    auto& global = canvas.scene().add("Global").add<Global>();
    global.mainCameraTransform = manager.Camera2->find("Main Camera");
    global.mainCamera = global.mainCameraTransform->get<Camera>();
    addExplodedView(manager);
    Object& view = *manager.changebutton;
    addLabelLayer(canvas, view);

    Button& explodeButton = addEffectButton(view, "ExplodeButton", 0, "icons/explode", "showroom.explode");
    auto& explode = explodeButton.object().add<UIExplode>();
    explodeButton.onClick.add(explode, &UIExplode::ClickButton);
    manager.onVehicleShown.add(explode, &UIExplode::Settle);

    Button& flareButton = addEffectButton(view, "FlareButton", 1, "icons/lamp_flare", "showroom.flares_off");
    auto& flares = flareButton.object().add<UILightFlare>();
    flares.anim = addFlareLook(flareButton, manager);
    flareButton.onClick.add(flares, &UILightFlare::ClickButton);
    manager.onVehicleShown.add(flares, &UILightFlare::Settle);
}

}  // namespace kb::menus
