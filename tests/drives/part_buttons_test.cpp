/*
 * Presses the buttons that move or repaint parts of the cars, in a drive and in the showroom, and
 * checks that the parts follow. One table says which buttons a car has, and both settings run
 * through it with expectOpensAndShuts(), which compares the looks of the body before, between and
 * after two taps. The remaining tests trace single cars in time, where one part has to wait for
 * another or the driver has to give way.
 */
#include <fmt/core.h>

#include "common/paint.h"
#include "engine/ui/inspection.h"
#include "menu/menu_test.h"
#include "presentation/hovercraft.h"
#include "presentation/moving_part.h"
#include "presentation/police_lights.h"
#include "support/drive_test.h"

namespace kb {
namespace {

struct Buttons {
    int car;
    std::vector<const char*> inDrive;
    // Counts from the front of inDrive, so buttons found just in a drive must come last in that
    // list.
    size_t inShowroom;  ///< The first so many.
};

const Buttons kButtons[] = {
    {Car::Bugatti, {"Spoiler"}, 1},
    {Car::Aven, {"Door"}, 1},
    {Car::R8, {"Door"}, 1},
    {Car::Ferrari, {"Door"}, 1},
    {Car::LaFerrari, {"Door", "Spoiler"}, 2},
    {Car::Lykan, {"Door", "Spoiler"}, 2},
    {Car::Veneno, {"Door", "LightBar", "Roof"}, 2},
    {Car::VenenoRoadster, {"Door"}, 1},
    {Car::G70, {"Door", "Trunk", "Roof"}, 2},
    {Car::Camaro, {"Door", "Windows", "Roof"}, 3},
    {Car::Mclaren, {"Door", "Windows", "Roof", "Trunk", "Spoiler", "Engine"}, 6},
    {Car::Sian, {"Door", "Windows", "Roof", "Trunk", "Spoiler"}, 5},
};

/// Where each piece that is drawn stands on the body, to the centimetre.
std::string looks(Object& body) {
    // Text makes two states easy to compare, and a failure shows which piece stands elsewhere.
    std::string all;
    for (const MeshRenderer* renderer : body.getAllBelow<MeshRenderer>()) {
        if (!renderer->running()) continue;
        const Object& piece = renderer->object();
        // The driver at the wheel is no part of the car: their hands follow the wheel as it settles.
        const Ref<Object> seated = body.find("CarInPerson");
        if (seated && piece.isWithin(*seated)) continue;
        // Measured in the body's own frame, so that movement of the car itself does not count. The
        // piece's scale is turned with it and added to its position, so turning or resizing a
        // piece in place shows up as well.
        const Vec3 corner = glm::inverse(body.rotation()) *
                            (piece.position() + piece.rotation() * piece.localScale() - body.position());
        // The small shift moves the rounding limit away from exact half centimetres. Values of
        // 12.499 and 12.501 would round to 12 and 13; shifted, both give 13.
        const glm::ivec3 rounded = glm::round(corner * 100.0f + 0.123f);
        all += fmt::format("{} {} {} {}\n", piece.name, rounded.x, rounded.y, rounded.z);
    }
    return all;
}

void expectOpensAndShuts(Playtest& play, Object& body, std::string_view button) {
    SCOPED_TRACE(button);
    constexpr float kLongestMove = 13;  // seconds
    const std::string asBuilt = looks(body);
    play.tap(button);
    play.wait(kLongestMove);
    // Catches a button that does nothing, which the comparison after the second tap would let
    // through.
    EXPECT_NE(looks(body), asBuilt);
    play.tap(button);
    play.wait(kLongestMove);
    EXPECT_EQ(looks(body), asBuilt);
}

TEST(PartButtons, EachOpensAndShutsItsPartInADrive) {
    for (const Buttons& buttons : kButtons) {
        SCOPED_TRACE(buttons.car);
        Drive drive({.car = buttons.car, .framesPerSecond = 30});
        drive.play.wait(1);
        // Where there is such a button, it has to be tapped before the buttons of the single parts
        // can be reached.
        if (drive.play.canPress("PartButtons/Parts")) drive.play.tap("PartButtons/Parts");
        for (const char* name : buttons.inDrive) {
            expectOpensAndShuts(drive.play, *drive.car.body, fmt::format("PartButtons/{}", name));
        }
    }
}

TEST(PartButtons, TheWingsOfTheHoveringCarsSetTheirThrust) {
    for (const int car : {Car::Mclaren, Car::Sian}) {
        SCOPED_TRACE(car);
        Drive drive({.car = car, .framesPerSecond = 30});
        drive.play.wait(1);
        drive.play.tap("PartButtons/Parts");
        const Ovra_HovercraftController& hover = *drive.car.object().get<Ovra_HovercraftController>();
        drive.play.tap("PartButtons/Spoiler");
        // The thrust is set by the tap itself, before the wing has finished moving.
        EXPECT_EQ(hover.motorTorque, 40000);
        drive.play.wait(2.5f);
        drive.play.tap("PartButtons/Spoiler");
        EXPECT_EQ(hover.motorTorque, 10000);
    }
}

TEST(PartButtons, TheFlagshipsDriverKeepsOutOfTheWayOfItsMovingRoof) {
    Drive drive({.car = Car::Sian, .framesPerSecond = 30});
    drive.driver.fastenBelt();  // once the driver has walked up and got in
    const Object& seated = *drive.cockpit.CarInPerson;
    drive.play.tap("PartButtons/Parts");
    ASSERT_TRUE(seated.activeSelf());
    drive.play.tap("PartButtons/Roof");
    EXPECT_FALSE(seated.activeSelf());
    // The driver is back within 1.1 s of opening the roof. Shutting it takes longer: the seat is
    // still empty after 1.1 s and taken again by 1.8 s.
    drive.play.wait(1.1f);
    EXPECT_TRUE(seated.activeSelf()) << "open";
    drive.play.tap("PartButtons/Roof");
    drive.play.wait(1.1f);
    EXPECT_FALSE(seated.activeSelf()) << "the roof rising over the seat";
    drive.play.wait(0.7f);
    EXPECT_TRUE(seated.activeSelf());
}

using ShowroomParts = MenuTest;

TEST_F(ShowroomParts, EachButtonOpensAndShutsItsPart) {
    openShowroom(0);
    for (const Buttons& buttons : kButtons) {
        SCOPED_TRACE(buttons.car);
        while (manager().index() != buttons.car) play.tap("Next");
        for (const char* name : std::span(buttons.inDrive).first(buttons.inShowroom)) {
            // Listed afresh for each button, since the controls that can be pressed may change
            // with the car and its parts.
            const std::vector<PressableControl> controls = pressableControls(game.scene());
            const auto button =
                std::ranges::find_if(controls, [&](const auto& control) { return control.path.ends_with(name); });
            // The iterator is dereferenced below, so a missing button has to stop the test here.
            ASSERT_NE(button, controls.end()) << name;
            expectOpensAndShuts(play, bodyOnShow(), button->path);
        }
    }
}

TEST(PartButtons, TheRoofWorksTheWindowsUnlessTheyAreBusy) {
    Drive drive({.car = Car::Camaro});
    Playtest& play = drive.play;
    const MovingPart& windows = *drive.car.body->get<FoldingRoof>()->imt;
    play.tap("Parts");
    play.tap("PartButtons/Roof");
    EXPECT_EQ(windows.DoorChk, 1);

    // The roof ignores a tap 12 s after the first and accepts one at 12.6 s. From then on the
    // windows stay open for at least 10.3 s and have changed by 10.7 s.
    play.wait(12);
    play.tap("PartButtons/Roof");  // too soon
    play.wait(0.6f);
    play.tap("PartButtons/Roof");
    play.wait(10.3f);
    EXPECT_EQ(windows.DoorChk, 1);
    play.wait(0.4f);
    EXPECT_EQ(windows.DoorChk, 0);

    play.wait(2);
    play.tap("Windows");
    play.wait(2.1f);
    // This tap starts to shut the windows, so they are busy when the roof is tapped right after it
    // and must not be opened again.
    play.tap("Windows");
    play.tap("PartButtons/Roof");
    EXPECT_EQ(windows.DoorChk, 0);
}

TEST(PartButtons, TheLightBarFlashesTwiceInEachColourAndTakesTheSirensInTurn) {
    // The stored number lies outside the sirens played here; the first one must still be 0, and
    // after 3 the turn comes back to 0.
    Drive drive({.car = Car::Veneno, .prepare = [](Store& store) { store.set(keys::kNextSiren, 9); }});
    Playtest& play = drive.play;
    const PoliceLights& flasher = *drive.car.body->find("LightBar")->get<PoliceLights>();
    play.tap("Parts");
    for (const int siren : {0, 1, 2, 3, 0}) {
        play.tap("PartButtons/LightBar");
        EXPECT_EQ(flasher.policeAudioSource->clip, flasher.policeAudioClips[siren]);
        EXPECT_TRUE(flasher.policeAudioSource->isPlaying());
        play.tap("PartButtons/LightBar");
        EXPECT_FALSE(flasher.policeAudioSource->isPlaying());
    }

    play.tap("PartButtons/LightBar");
    std::string seen = ".";
    for (int frame = 0; frame < 120; ++frame) {
        play.frame();
        const char lit = flasher.RedLights[0]->activeSelf() ? 'R' : flasher.BlueLights[0]->activeSelf() ? 'B' : '.';
        // Notes changes only: a light that burns for several frames adds one letter, and the dark
        // gap between two flashes adds a dot.
        if (lit != seen.back()) seen += lit;
    }
    EXPECT_THAT(seen, testing::HasSubstr(".R.R.B.B.R."));
}

TEST(PartButtons, ThePaletteRepaintsTheCarBeingDriven) {
    Drive drive({.car = Car::Accent});
    // The order matters, as each tap brings up the control that the next one needs.
    for (const char* button : {"Parts", "Paint", "Swatch5"}) drive.play.tap(button);
    EXPECT_EQ(drive.car.body->find("Body00")->get<MeshRenderer>()->materials[0]->mainColor, kPalette[5]);
    drive.play.tap("Parts");
    EXPECT_FALSE(drive.play.canPress("Swatch5"));
}

}  // namespace
}  // namespace kb
