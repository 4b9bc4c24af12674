// What the road test adds to the driving screen.

#include <fmt/core.h>

#include "content/hud/hud_kit.h"
#include "content/hud/hud_layout.h"
#include "content/road_test/test_builders.h"
#include "engine/audio/voice.h"
#include "engine/game.h"
#include "engine/platform/locale.h"

namespace kb::road_test {
namespace {

// Builds the fault panel, route arrow and distance panel, and wires the first two to the scorer.
// The scorer must already point to the hub, and the hub must be filled in, because the score text,
// a button and the car sound are copied from it. The distance panel is returned instead, for the
// guidance zones to share.
constexpr int kTurnPictures = 4;

void addVoices(SceneJuhang& scorer) {
    const Locale& locale = scorer.game().locale();
    const auto announce = [&](std::string_view key) {
        auto& source = scorer.object().add<AudioSource>();
        const std::span<const Voice> voices = voicesFor(locale.language());
        // A language without a voice leaves the source in place with no clip, so both fields still
        // refer to a source.
        if (!voices.empty()) source.clip = spokenClip(locale.text(key), voices.front());
        return Ref(source);
    };
    scorer.endment2 = announce("road.fault.45");
    scorer.endment3 = announce("road.fault.46");
}

}  // namespace

void addScorerHud(SceneJuhang& scorer, const DriveSettings& settings) {
    GearSwich& hub = *scorer.imt3;
    const hud::FaultPanel panel =
        hud::addFaultPanel(addCanvas(hub.scene(), "CanvasRoadFault", hud::kFaultPanelOrder), "PanelAnim");
    panel.driveOn.onClick.add(scorer, &SceneJuhang::gamjumokwin);
    panel.retry.onClick.add(hub, settings.retry);
    panel.home.onClick.add(hub, &GearSwich::homebtn);
    scorer.PanelAnim = panel.panel;
    scorer.gamjumtxt = panel.description;
    scorer.gamjumtxt2 = panel.amount;
    scorer.ButtonCh = panel.driveOn.object();
    scorer.ButtonCh2 = panel.retry.object();
    scorer.ButtonCh3 = panel.home.object();

    // The index is the fault's number, so one without a text gets an empty entry. If 7 were
    // skipped instead, the text for 8 would land at 7.
    for (int slot = 0; slot <= RoadFault::RanTheSignal; ++slot) {
        std::string key = fmt::format("road.fault.{}", slot);
        scorer.gamjumtxtGp.push_back(hub.game().locale().has(key) ? term(std::move(key)) : Words());
    }
    scorer.scoretext = hub.scoretext;
    scorer.navi2 = addImage(*hub.Displays, "navi2", hud::kRouteArrow, hud::art(hub, "route_arrows")).object();
    scorer.navi2->setActive(false);
    scorer.Button1 = hub.Button1;
    scorer.Carsound = hub.Carsound;
    addVoices(scorer);
}

DistancePanel addDistancePanel(GearSwich& hub) {
    constexpr float kSlideTime = 0.35f;  // seconds
    Image& plate = addShape(*hub.Displays, "DistancePanel", hud::kDistancePanel, theme::kPanel);
    DistancePanel panel{.panel = plate.object().setActive(false)};

    const Sprite turns = hud::art(hub, "route_turns");
    for (int index = 0; index < kTurnPictures; ++index) {
        // The sheet holds its pictures side by side: index 1 starts at 0.25 of the width and ends
        // at 0.5. Without the cast, whole-number division would give 0 for all four.
        const Vec2 corner(static_cast<float>(index) / kTurnPictures, 0);
        panel.sprites.push_back({turns.texture, {corner, corner + Vec2(1.0f / kTurnPictures, 1)}});
    }
    panel.picture = addIcon(plate, "NaviObject", at(kMiddleLeft, {8, 0}, {76, 76}), panel.sprites[0]);
    panel.figure = addText(plate, "Mtext", at(kMiddleRight, {-42, 0}, {96, 60}), {},
                           {.size = 44, .bold = true, .align = kMiddleRight, .color = theme::kInk});
    addText(plate, "Unit", at(kMiddleRight, {-10, -6}, {30, 40}), "m", theme::kBody);

    // Only the width grows, from nothing to full. Shutting plays the same clip backwards, and the
    // condition \"Open\", which shares its name with a state, chooses between them.
    const AnimationClip opening = AnimationClip().scale("", {{0, {1, 0, 1}}, {kSlideTime, kOne}});
    panel.slide = plate.object()
                      .add<Animator>()
                      .addDefaultState("Open", opening)
                      .addState("Shut", opening.reversed())
                      .addTransition("Open", "Shut", {{"Open", Condition::Unset}})
                      .addTransition("Shut", "Open", {{"Open"}});
    return panel;
}

}  // namespace kb::road_test
