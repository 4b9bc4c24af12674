/*
 * Picks colours on the showroom's wheel and follows them into the vehicles' materials. The colour
 * travels through a ConfigEvent hub; a listening vehicle takes it as waveColor, and on the one on
 * show waveOffset sweeps it over the body before mainColor changes. An offset of zero or less
 * means that no sweep is running. Vehicles start listening when first shown in a visit, so the
 * order of browsing decides which of them hear a tap.
 */
#include <fmt/core.h>

#include "common/event_center.h"
#include "common/paint.h"
#include "menu/car_body_color.h"
#include "menu/color_wheel.h"
#include "menu/menu_test.h"

namespace kb {
namespace {

// The number is the swatch's object name on the ring and not its place in kPalette; a later test
// checks swatch 3 against palette entry 8.
constexpr std::string_view kRed = "PaintWheel/Ring/0";
constexpr Color kWheelRed = kPalette[kRedSwatch];

class PaintWheel : public MenuTest {
protected:
    // The first painted part stands for the whole body. The result refers to the live material, so
    // its values move on with the frames.
    const Material& paintOf(int car) {
        Object& body = *manager().sportsCars[car]->model().body;
        return *body.find(paintParts(car)[0].path)->get<MeshRenderer>()->materials[0];
    }
    const Material& paintOnShow() { return paintOf(manager().index()); }
    bool settled(const Material& paint) { return paint.waveOffset <= 0; }

    // A failed ASSERT leaves just this helper, and the calling test carries on.
    void openWheel() {
        play.tap("PaintWheelButton");
        ASSERT_TRUE(isShown("PaintWheel/Ring"));
    }
};

TEST_F(PaintWheel, ASwatchSweepsItsColourOverEachVehicleThatWavesWithoutKeepingIt) {
    for (int car = 0; car < kCarCount; ++car) {
        if (!hasPaintWave(car)) continue;
        SCOPED_TRACE(car);
        openShowroom(car);
        const Color factory = paintOnShow().mainColor;
        openWheel();
        play.tap(kRed);

        std::vector<float> fronts;
        // The second condition forces one pass even if the sweep has not begun when the tap
        // returns. The limit of 100 inside ends a sweep that would not settle.
        while (!settled(paintOnShow()) || fronts.empty()) {
            fronts.push_back(paintOnShow().waveOffset);
            EXPECT_EQ(paintOnShow().mainColor, factory) << "the old paint stays under the wave";
            play.frame();
            ASSERT_LT(fronts.size(), 100);
        }
        // One entry was recorded per frame, so the count times the frame time is the length of the
        // sweep in seconds.
        EXPECT_GE(fronts.size() * play.frameTime(), 1.25f);
        EXPECT_TRUE(std::ranges::is_sorted(fronts));
        EXPECT_GT(fronts[fronts.size() / 2], 0) << "the front is on its way at half time";
        EXPECT_EQ(paintOnShow().mainColor, kWheelRed);
        EXPECT_EQ(paintOnShow().waveColor, kWheelRed);
        // The store still holds 0 for this vehicle's paint, and opening the showroom again brings
        // the factory colour back.
        EXPECT_EQ(store.get(*keys::paint(car)), 0);

        openShowroom(car);
        EXPECT_EQ(paintOnShow().mainColor, factory);
    }
}

TEST_F(PaintWheel, ATapOnTheBodyOrAShowFromCodeBringsTheWheelBackAndANoDoesNothing) {
    openShowroom(Car::Accent);
    openWheel();
    ColorWheel& wheel = *game.scene().find<ColorWheel>();
    for (const bool byBody : {true, false}) {
        // Hidden and marked closed by hand in each round, so that a wheel on show afterwards, or a
        // set flag, comes from this round's call.
        wheel.rootTransform->setActive(false);
        wheel.isOpened = false;
        byBody ? ConfigEvent::RaiseClickBody(false) : wheel.ShowColorWheel(false);
        EXPECT_FALSE(wheel.rootTransform->activeSelf());
        byBody ? ConfigEvent::RaiseClickBody(true) : wheel.ShowColorWheel(true);
        EXPECT_TRUE(wheel.rootTransform->activeSelf());
        EXPECT_EQ(wheel.isOpened, byBody) << "only the body's tap counts as opening it";
    }
}

TEST_F(PaintWheel, OnlyTheVehicleOnShowWavesAndOnlyWhereTheWheelIsOffered) {
    openShowroom(Car::Accent);
    // Stepping away and back starts the neighbour as well and puts the first vehicle on show again
    // before its colour is noted.
    play.press(Key::Right);
    play.press(Key::Left);
    const Color before = paintOf(Car::Accent).mainColor;
    for (const int car : {Car::Ferrari, Car::Bugatti}) {
        openShowroom(car);
        EXPECT_FALSE(play.canPress("PaintWheelButton"));
    }

    // Vehicles 20 and 0 have both been shown, and hear the wheel, but neither waves now.
    openShowroom(Car::Sian);
    play.press(Key::Right);
    play.press(Key::Right);
    // Two steps right from vehicle 20 wrap past 0 to vehicle 1, where no wheel is offered, so the
    // colour goes straight to the hub.
    ConfigEvent::RaiseClickColorWheel(kWheelRed, {});
    play.wait(1.5f);
    for (const int car : {Car::Sian, Car::Accent}) {
        EXPECT_NE(paintOf(car).mainColor, kWheelRed);
        EXPECT_EQ(paintOf(car).waveColor, kWheelRed) << "the colour to come follows every tap";
        EXPECT_TRUE(settled(paintOf(car)));
    }
    EXPECT_EQ(paintOf(Car::Accent).mainColor, before);
}

TEST_F(PaintWheel, ASwatchWhoseNameIsNoIndexDoesNothing) {
    openShowroom(Car::Accent);
    openWheel();
    for (const std::string_view name : {"99", "15", "2x", "-1"}) {
        SCOPED_TRACE(name);
        // Swatch 3 borrows each name and gets its own back at the end of the round, because the
        // next round looks it up as 3.
        game.scene().find("PaintWheel/Ring/3")->name = name;
        play.tap(fmt::format("PaintWheel/Ring/{}", name));
        play.frame();
        EXPECT_TRUE(settled(paintOnShow()));
        EXPECT_NE(paintOnShow().waveColor, kPalette[8]);
        game.scene().find(fmt::format("PaintWheel/Ring/{}", name))->name = "3";
    }
}

TEST_F(PaintWheel, BrowsingAwayMidWaveLeavesNoVehicleHalfPainted) {
    openShowroom(Car::Accent);
    openWheel();
    play.tap(kRed);
    // The sweep takes at least 1.25 seconds, so half a second in it is still under way.
    play.wait(0.5f);
    ASSERT_FALSE(settled(paintOnShow()));
    play.press(Key::Right);
    EXPECT_FALSE(isShown("PaintWheel")) << "the next vehicle does not wave";
    play.press(Key::Left);
    EXPECT_TRUE(settled(paintOnShow()));
    // Leaving finishes the sweep: the new colour is there in full, not the old one or a mixture.
    EXPECT_EQ(paintOnShow().mainColor, kWheelRed);
}

TEST_F(PaintWheel, AfterTenVisitsToTheShowroomATapReachesEachWaveOnce) {
    // The hubs are static, so listeners left over from a visit would pile up here. Each visit
    // starts two vehicles, the one opened and its left neighbour.
    for (int visit = 0; visit < 10; ++visit) {
        openShowroom(visit % 2 ? Car::Sian : Car::Accent);
        play.press(Key::Left);
    }
    openShowroom(Car::Accent);
    play.press(Key::Left);
    play.press(Key::Right);
    EXPECT_EQ(ConfigEvent::ClickColorWheelEvent.size(), 2) << "vehicles 0 and 20 have started in this visit";
    EXPECT_EQ(UIEvent::ExplodeEvent.size(), 4) << "their exploded views and their flares";
    EXPECT_EQ(BillBoardEvent::ShowBillBoardEvent.size(), 1) << "the one label layer";

    openWheel();
    play.tap(kRed);
    // The checks at 1.1 and 1.4 seconds lie on either side of the sweep's 1.25. Advanced twice a
    // frame, it would end after about 0.63.
    play.wait(1.1f);
    EXPECT_FALSE(settled(paintOnShow())) << "a wave that ran twice would be over by now";
    play.wait(0.3f);
    EXPECT_TRUE(settled(paintOnShow()));
    EXPECT_EQ(paintOnShow().mainColor, kWheelRed);
}

}  // namespace
}  // namespace kb
