/*
 * Works the showroom and title menus through taps, keys and stored settings, then reads the
 * outcome from the scene, the store, the audio, the links and the title camera. The usual pattern
 * is to write keys to the store, open the title or the showroom so that the menu starts from them,
 * act, and compare. Opening a second time stands for the next start, which is how a test tells a
 * stored choice from one that merely shows.
 */
#include <fmt/core.h>

#include "common/paint.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/links.h"
#include "menu/menu_test.h"
#include "menu/title_camera.h"

namespace kb {
namespace {

class Showroom : public MenuTest {
protected:
    /// Of every painted part, if they all agree.
    std::optional<Color> paintOnShow() {
        // Stays empty until the first part gives a colour to hold the others against. The result
        // is empty when two parts differ, and also when the vehicle has no painted parts.
        std::optional<Color> paint;
        for (const PaintPart& part : paintParts(manager().index())) {
            const Material& material = *bodyOnShow().find(part.path)->get<MeshRenderer>()->materials[part.slot];
            // The two colours are multiplied, so paint laid on either of them counts.
            const Color color = material.mainColor * material.tintColor;
            if (paint && color != paint) return std::nullopt;
            paint = color;
        }
        return paint;
    }
    void paint(int swatch) {
        play.tap(fmt::format("Palette/Swatch{}", swatch));
        // Swatches refuse a press while paint is settling, so the wait has to be over before the
        // next one is tapped.
        play.wait(1.5f);
    }
};

TEST_F(Showroom, AFirstRunResetsTheVehicleAndOptionsAndInsistsOnALanguage) {
    // Each value stored here differs from what is expected afterwards, so a reset that did not
    // happen would show: Bus has to turn into Sian, and muted into a volume of 1.
    store.set(keys::kLanguageName, std::string());
    store.set(keys::kCar, Car::Bus);
    store.set(keys::kMuted, 1);
    store.set(keys::kDamage, 0);
    openTitle();
    EXPECT_EQ(manager().index(), Car::Sian);
    EXPECT_EQ(store.get(keys::kCar), Car::Sian);
    EXPECT_EQ(game.audio().volume(), 1);
    // Escape must not get past the language menu: the main menu stays out of reach until a
    // language is tapped.
    play.press(Key::Escape);
    EXPECT_FALSE(play.canPress("MainMenu/Showroom"));

    play.tap("LanguageMenu/Panel/Korean");
    EXPECT_TRUE(play.shows("기능시험"));
    play.tap("MainMenu/Settings");
    play.tap("Damage/Switch");
    EXPECT_EQ(store.get(keys::kDamage), 0) << "the switch showed the first run's value, which is on";
}

TEST_F(Showroom, StartingKeepsTheStoredOptionsAndIgnoresIndexesOutOfRange) {
    store.set(keys::kMuted, 1);
    store.set(keys::kLowFrameRate, 1);
    openTitle();
    EXPECT_EQ(game.audio().volume(), 0);
    EXPECT_EQ(game.frameRateCap(), 30);

    store.set(keys::kCar, Car::Accent);
    openTitle();
    // Taken before any bad index is stored, as the colour that each of them has to leave alone.
    const auto factory = paintOnShow();
    // One index below zero and two above. Each goes in as vehicle and as paint at once, so both
    // readings are checked in one start.
    for (const int bad : {-1, 21, 1000}) {
        store.set(keys::kCar, bad);
        store.set(*keys::paint(Car::Accent), bad);
        openTitle();
        EXPECT_EQ(manager().index(), Car::Accent);
        EXPECT_EQ(paintOnShow(), factory);
    }
}

TEST_F(Showroom, ALockedVehicleIsRefusedUntilItsOwnKeyHoldsItsOwnCode) {
    // A vehicle, a key that opens it and the value the key must hold. Vehicles 10 and 16 are
    // listed twice, because either of two keys opens them.
    struct Gate {
        int car;
        StoreKey<int> key;
        int code;
    };
    const Gate gates[] = {{5, {"CarGift4"}, 10},  {10, {"CarGift"}, 7},   {10, {"FreeJuhang1"}, 1},
                          {11, {"CarGift2"}, 8},  {12, {"CarGift3"}, 9},  {13, {"CarGift5"}, 11},
                          {15, {"CarGift6"}, 12}, {16, {"CarGift7"}, 13}, {16, {"FreeJuhang2"}, 1},
                          {17, {"CarGift8"}, 14}, {18, {"CarGift9"}, 15}, {19, {"CarGift10"}, 16}};
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.car);
        // The comparison adds 1 for the vehicle's own keys and 0 for the rest. For vehicle 5,
        // CarGift4 gets 11 instead of 10 while every other key holds its right code; for vehicle
        // 10 both of its keys are one off. So neither a near miss nor somebody else's code may
        // open it.
        for (const Gate& other : gates) store.set(other.key, other.code + (other.car == gate.car));
        openShowroom(gate.car);
        EXPECT_FALSE(play.canPress("Confirm"));
        EXPECT_TRUE(play.shows("잠긴 차량"));

        // Now the reverse: everything is cleared but the one key, which has to be enough by
        // itself.
        for (const Gate& other : gates) store.set(other.key, 0);
        store.set(gate.key, gate.code);
        openShowroom(gate.car);
        EXPECT_TRUE(play.canPress("Confirm"));
        EXPECT_FALSE(play.shows("잠긴 차량"));
    }
}

TEST_F(Showroom, BrowsingWrapsAndGivesEachVehicleOnlyItsOwnControls) {
    // Vehicle index to the number of part buttons it shows; a vehicle not listed here is expected
    // to show none.
    const std::map<int, int> partButtons{{3, 1},  {5, 1},  {8, 1},  {10, 1}, {11, 2}, {13, 2},
                                         {15, 2}, {16, 1}, {17, 2}, {18, 1}, {19, 1}, {20, 1}};
    openShowroom(Car::Accent);
    // The first press of Left wraps from Accent round to Sian, and each further one steps down by
    // one until index 0, so the loop meets every vehicle once.
    for (int car = Car::Sian; car >= 0; --car) {
        SCOPED_TRACE(car);
        play.press(Key::Left);
        ASSERT_EQ(manager().index(), car);
        for (int other = 0; other < kCarCount; ++other) {
            EXPECT_EQ(manager().sportsCars[other]->object().activeSelf(), other == car);
        }
        EXPECT_EQ(isShown("Palette"), keys::paint(car).has_value());
        EXPECT_EQ(std::ranges::count_if(game.scene().find("PartButtons")->children(), &Object::activeSelf),
                  partButtons.contains(car) ? partButtons.at(car) : 0);
    }
    EXPECT_EQ(store.get(keys::kCar), Car::Accent);
}

TEST_F(Showroom, PaintCoversEveryPartComesBackAtTheNextStartAndSwatchZeroUndoesIt) {
    for (int car = 0; car < kCarCount; ++car) {
        // A vehicle without a paint key shows no palette, as the browsing test checks, so it has
        // no swatch to tap.
        if (!keys::paint(car)) continue;
        SCOPED_TRACE(car);
        openShowroom(car);
        const auto factory = paintOnShow();
        paint(6);
        EXPECT_EQ(paintOnShow(), kPalette[6]);
        // Entered again with nothing tapped, so the colour has to come from what the last visit
        // stored.
        openShowroom(car);
        EXPECT_EQ(paintOnShow(), kPalette[6]);
        // Swatch 0 is not a colour of its own but the way back to the factory paint.
        paint(0);
        EXPECT_EQ(paintOnShow(), factory);
    }
}

TEST_F(Showroom, TheSportsCoupeHasAMaterialSetOfItsOwnForRed) {
    openShowroom(Car::Ferrari);
    // Tapped directly and not through paint(), whose wait would outlast the settling that the next
    // line looks for.
    play.tap("Palette/Swatch9");
    EXPECT_FALSE(play.canPress("Palette/Swatch5")) << "the paint is still settling";
    EXPECT_EQ(store.get(keys::kRedMaterialSet), 1);
    const Color red = paintOnShow().value();
    // The red comes from the material set, not from palette entry 9, so it is judged by
    // proportion: its red part must exceed five times its green.
    EXPECT_GT(red.r, 5 * red.g);
    EXPECT_NE(red, kPalette[9]);

    openShowroom(Car::Ferrari);
    EXPECT_EQ(paintOnShow(), red);
    // A plain colour has to drop the red set first, or the palette's entry 5 would not show as it
    // is.
    paint(5);
    EXPECT_EQ(store.get(keys::kRedMaterialSet), 0);
    EXPECT_EQ(paintOnShow(), kPalette[5]);
}

TEST_F(Showroom, TheTurntableTurnsOnlyInTheShowroomViewAndNotUnderAFinger) {
    // Gives the angle between the forward directions a second apart. It has no sign, so it tells
    // how far the turntable went but not which way.
    const auto turnInASecond = [&] {
        const Vec3 before = manager().AllThings->forward();
        play.wait(1);
        return angleBetween(before, manager().AllThings->forward());
    };
    openShowroom(Car::Spark);
    EXPECT_NEAR(turnInASecond(), 3, 0.1f);
    // The finger only rests on the view without moving; that alone must hold the turntable still.
    game.input().fingerDown(0, {640, 400});
    EXPECT_NEAR(turnInASecond(), 0, 0.1f);
    game.input().fingerUp(0, {640, 400});

    play.press(Key::Return);
    play.wait(kChangeOfView);
    EXPECT_NEAR(turnInASecond(), 0, 0.1f);
    // Standing still is not enough: the turn gathered in the showroom has to be taken back as
    // well.
    EXPECT_EQ(manager().AllThings->rotation(), kNoRotation);
}

TEST_F(Showroom, AHiddenTestButtonLeavesALineInItsPlace) {
    openShowroom(Car::Truck);
    play.tap("Next");
    play.tap("Confirm");
    play.wait(kChangeOfView);
    EXPECT_FALSE(isShown("Modes/CourseTest") || isShown("Modes/RoadTest"));
    EXPECT_TRUE(isShown("CourseTestNotice") && isShown("RoadTestNotice"));

    store.set(keys::kCar, Car::Spark);
    openTitle();
    play.tap("MainMenu/Language");
    play.tap("LanguageMenu/Panel/English");
    EXPECT_TRUE(isShown("CourseTestNotice") && play.canPress("Modes/RoadTest"));
    // Each press of Return gets the time for a change of view before the next. The course notice
    // shown before them is gone afterwards, with its button in its place.
    for (int view = 0; view < 2; ++view) {
        play.press(Key::Return);
        play.wait(kChangeOfView);
    }
    EXPECT_TRUE(play.canPress("Modes/CourseTest"));
    EXPECT_FALSE(isShown("CourseTestNotice"));
}

TEST_F(Showroom, TheTitleCameraGoesRoundItsWayPointsAndShowsEarnedLicences) {
    store.set(keys::kRoadLicence, 1);
    openTitle();
    EXPECT_FALSE(isShown("CourseLicence"));
    EXPECT_TRUE(isShown("RoadLicence"));

    const cameraMoveTest& flight = *manager().cameramovetest;
    // The bound is inclusive to take one leg more than there are points: with three points the
    // legs are 0, 1, 2 and 0 again, which checks the way from the last to the first.
    for (int leg = 0; leg <= flight.ToCamera.count(); ++leg) {
        const Object& goal = *flight.ToCamera[leg % flight.ToCamera.count()];
        ASSERT_TRUE(play.waitUntil([&] { return distance(flight.object().position(), goal.position()) < 0.11f; }, 30));
        EXPECT_LT(angleBetween(flight.object().rotation(), goal.rotation()), 2);
        EXPECT_TRUE(flight.FadeShowAni->activeSelf());
    }
}

TEST_F(Showroom, StartingTheTitleFlightAgainTurnsItBackToItsFirstWayPoint) {
    openTitle();
    cameraMoveTest& flight = *manager().cameramovetest;
    // With two points, the one after 1 would be 0 itself, and turning back could not be told from
    // flying on. A third point keeps the two outcomes apart.
    ASSERT_GE(flight.ToCamera.count(), 3);
    const auto at = [&](int leg) {
        return distance(flight.object().position(), flight.ToCamera[leg]->position()) < 0.11f;
    };
    ASSERT_TRUE(play.waitUntil([&] { return at(1); }, 30));
    flight.startCouR();
    // Stops at whichever point is reached first; the line after it then says which one that was.
    ASSERT_TRUE(play.waitUntil([&] { return at(0) || at(2); }, 30));
    EXPECT_TRUE(at(0)) << "back to the first, not on to the next";
}

TEST_F(Showroom, ALinkButtonIsThereOnlyWithItsLinkWhichFollowsLanguageAndVehicle) {
    openTitle();
    for (const char* button : {"MainMenu/Channel", "MainMenu/Store", "MainMenu/Intro", "GameName"}) {
        EXPECT_FALSE(play.canPress(button)) << button;
    }
    // Only one film is given, for the vehicle after Ferrari, so the button must be missing at
    // first and appear after Next. The channel has an address in both languages, and the Korean
    // one is expected.
    for (const std::string name : {"channel.korean", "channel.english", "vehicle.korean11", "logo", "store"}) {
        game.links().setAddress(name, "https://example.org/" + name);
    }
    openShowroom(Car::Ferrari);
    EXPECT_FALSE(isShown("Browse/Film"));
    play.tap("Next");
    play.tap("Browse/Film");
    openTitle();
    play.tap("MainMenu/Channel");
    play.tap("GameName");
    // Nothing is tapped for the store's address, yet it is opened last: that happens on the way
    // out through Escape and Return.
    play.press(Key::Escape);
    play.press(Key::Return);
    EXPECT_TRUE(game.quitting());
    EXPECT_THAT(game.links().opened(),
                testing::ElementsAre("https://example.org/vehicle.korean11", "https://example.org/channel.korean",
                                     "https://example.org/logo", "https://example.org/store"));
}

}  // namespace
}  // namespace kb
