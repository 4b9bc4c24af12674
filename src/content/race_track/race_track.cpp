#include "content/race_track/race_track.h"

#include <fmt/core.h>

#include "common/layers.h"
#include "content/hud/drive.h"
#include "content/hud/hud_layout.h"
#include "content/pickups/pickups.h"
#include "content/scenery/paths.h"
#include "engine/physics/collider.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets.h"
#include "menu/gifts.h"
#include "world/race/lap_timer.h"

namespace kb {
namespace {

using namespace race_track;

/// Where each checkpoint lies, in metres along the loop: the start line, then after the third corner, the hairpin and
/// the esses. A lap must pass all four in order.
std::array<float, 4> checkpoints() {
    const std::vector<Corner>& corners = layout().corners;
    return {kStartLine, corners[2].to + 20, corners[4].to + 20, corners[9].to + 20};
}

void addCheckpoints(Scene& scene, LapTimeJs& timer) {
    constexpr float kReach = kHalfWidth + kKerbWidth + 5;  // either side of the middle: a wheel on the grass counts
    const std::array<float, 4> along = checkpoints();
    for (int number = 1; number <= 4; ++number) {
        const Pose pose = paths::poseAt(layout().middle, along[number - 1]);
        Object& gate =
            scene.add(fmt::format("TrackSetp{}", number), pose.position, pose.rotation).setLayer(Layer::Zone);
        gate.add<BoxCollider>(Vec3(2 * kReach, 4, 1.5f), kUp * 2.0f).setTrigger(true);
        auto& checkpoint = gate.add<TrackSetp>();
        checkpoint.imt = timer;
        checkpoint.TrackSetpNum = number;
    }
}

/// The lap clock, the time off the track and the best lap, in the corner where other scenes have a map; the count-down
/// in the middle of the screen; and a lamp for each wheel that is off the track.
void addTimerPanel(GearSwich& hub, LapTimeJs& timer) {
    constexpr float kRow = 44;
    TextStyle clock = theme::kHudText;
    clock.size = 30;
    clock.align = kMiddleRight;
    TextStyle caption = clock;
    caption.size = 20;
    caption.align = kMiddleLeft;
    caption.color = theme::kInk.withAlpha(0.75f);

    Image& panel = addShape(*hub.Displays, "TimeCanvas", hud::kMap, theme::kPanel);
    panel.rect().setSize({240, 4 * kRow + 20});
    timer.TimeCanvas = panel.object();
    const auto line = [&](int index, std::string_view term, Color colour) -> Text& {
        UiRect& row = addRect(panel, fmt::format("Row{}", index), kb::row(10 + index * kRow, kRow, 14));
        addText(row, "Caption", inset(0), kb::term(std::string("race.") + std::string(term)), caption);
        TextStyle style = clock;
        style.color = colour;
        return addText(row, "Time", inset(0), "", style);
    };
    timer.timertext = line(0, "lap", theme::kInk);
    timer.Ptimertext = line(1, "offTrack", rgb(0xFF8A7A));
    timer.Besttimertext = line(2, "best", theme::kAccent);

    UiRect& wheels = addRect(panel, "Wheels", kb::row(10 + 3 * kRow, kRow, 14));
    addText(wheels, "Caption", inset(0), term("race.wheels"), caption);
    constexpr Vec2 kPlaces[] = {{-44, 9}, {-14, 9}, {-44, -9}, {-14, -9}};  // front left, front right, rear ...
    std::array<Ref<Toggle>*, 4> toggles{&timer.Togg1, &timer.Togg2, &timer.Togg3, &timer.Togg4};
    for (int wheel = 0; wheel < 4; ++wheel) {
        Image& lamp = addShape(wheels, fmt::format("Toggle{}", wheel + 1), at(kMiddleRight, kPlaces[wheel], {24, 14}),
                               {rgb(0x59616E), 4});
        Toggle& toggle = lamp.object().add<Toggle>();
        toggle.shownWhenOn = addShape(lamp, "Off", inset(0), {rgb(0xFF5A4A), 4}).object();
        toggle.setEnabled(false);  // the wheels set it, not fingers
        *toggles[wheel] = toggle;
    }

    TextStyle count = theme::kHudText;
    count.size = 140;
    timer.Counttimertext = addText(*hub.Displays, "CountDown", centred({300, 200}, {0, 80}), "", count);
}

}  // namespace

SceneBuild buildRaceTrack(Scene& scene) {
    Scenery scenery(scene.add("Scenery"));
    addCircuit(scenery, scene.add("Circuit"));
    co_yield 0.3f;
    addTrackside(scenery);
    scenery.finish();
    co_yield 0.7f;

    const Pose grid = paths::poseAt(layout().middle, kStartLine - 6 - kGridSpacing);
    GearSwich& hub = addDrive(scene, {.start = {grid.position + grid.rotation * Vec3(-2.8f, 0, 0), grid.rotation},
                                      .retry = &GearSwich::playagainbtnRacingTrack});
    auto& timer = scene.add("LapTimeJs").add<LapTimeJs>();
    addTimerPanel(hub, timer);
    addCheckpoints(scene, timer);
    auto& lamps = timer.object().add<StartLamps>();
    lamps.timer = timer;
    lamps.lamps = addStartLamps(scene.add("StartLamps"));
    // Half way down the pit lane, in front of the garages.
    addGiftBox<CarGift>(scene.root(), "CarGift", {kHalfWidth + 11, 0, 260}, kGiftRed);
}

}  // namespace kb
