// Crashes: dents, glass, the airbag and the repair.

#include "engine/input/input.h"
#include "presentation/shatter_part.h"
#include "presentation/vehicle_damage.h"

#include "support/drive_test.h"

namespace kb {
namespace {

/// A renderer's vertices against those it was made with.
struct Shape {
    const MeshRenderer& renderer;
    // A copy taken on construction, so a Shape has to be made before the damage it is to measure.
    // It reads renderer, which must therefore stay declared above it.
    std::vector<Vertex> made = renderer.mesh->vertices();

    /// The mean move of the vertices that have moved, and where they were made.
    struct Dent {
        Vec3 move = kZero, place = kZero;
        int count = 0;
    };
    // Sums the moves and original places of the shifted vertices, then divides by their count. Two
    // vertices moved by -0.1 and -0.3 along z give a move of -0.2, however many others stayed put.
    // With none moved, everything stays zero and the division is skipped.
    Dent dent() const {
        Dent dent;
        const std::vector<Vertex>& now = renderer.mesh->vertices();
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Vec3 move = now[i].position - made[i].position;
            if (length(move) < 1e-4f) continue;
            dent.move += move;
            dent.place += made[i].position;
            ++dent.count;
        }
        if (dent.count > 0) {
            dent.move /= static_cast<float>(dent.count);
            dent.place /= static_cast<float>(dent.count);
        }
        return dent;
    }
    // Compares exactly, without a tolerance, so a repair has to put back the very positions and
    // normals and not merely come close.
    bool asMade() const {
        return std::ranges::equal(renderer.mesh->vertices(), made, [](const Vertex& a, const Vertex& b) {
            return a.position == b.position && a.normal == b.normal;
        });
    }
};

// The members look each other up in the order of declaration: body, then the windscreen in it,
// then the glass on that. A vehicle without a Windscreen can't be used here, as the results are
// dereferenced unchecked.
struct Crash : Drive {
    VehicleDamage& damage = *cockpit.imt2;
    Object& body = *car.object().find("Model");
    Object& windscreen = *body.find("Windscreen");
    ShatterPart& glass = *windscreen.get<ShatterPart>();
    std::vector<Shape> panels;

    explicit Crash(int vehicle)
        : Drive({.car = vehicle, .scene = kDamageYard, .prepare = [](Store& store) { store.set(keys::kDamage, 1); }}) {
        // Records the panels while the car is still undamaged; repairs are later judged against
        // these copies.
        for (const MeshRenderer* renderer : body.getAllBelow<MeshRenderer>()) panels.push_back({*renderer});
    }

    const Shape& shell() const { return panels.front(); }
    const Material* pane() const { return windscreen.get<MeshRenderer>()->materials[0].get(); }

    /// Drives at the wall ahead and leaves the car stopped against it.
    void ramWall(float speed) {
        // The leg ends 25 short of the wall, and with stopAtEnd off the car carries its speed into
        // it. The path is longer than needed, so the watch decides when to finish.
        const float before = kDamageWall - 25;
        (void)driver.drive({.path = driver.ahead().straight(300).path,
                            .speed = speed,
                            .stopAtEnd = false,
                            .timeLimit = 40,
                            .watch = [&](Intent& intent) { intent.finished = position().z > before; }});
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_GT(car.currentSpeed, speed - 10) << "too slow at the wall";
        ASSERT_TRUE(hands.waitUntil([&] { return car.currentSpeed < 3; }, 5)) << "the car never met the wall";
        hands.press(Pedal::Brake);
        hands.wait(1);
    }
    void backAway() {
        ASSERT_TRUE(driver.drive({.path = driver.behind().straight(kDamageWall - 20).path,
                                  .speed = 30,
                                  .backwards = true,
                                  .timeLimit = 60}));
        // Leaves the lever ready for the next ramWall(), which goes forwards.
        driver.select(Lever::Drive);
    }
};

TEST(Crash, AHitDentsTheBodyInwardsWhereItHitTwoShatterTheGlassAndARepairMakesAllAsNew) {
    Crash crash(Car::G70);
    const Material* whole = crash.pane();
    crash.driver.getReady();
    crash.ramWall(75);

    const Shape::Dent dent = crash.shell().dent();
    EXPECT_GT(crash.damage.meshDamage(), 0);
    EXPECT_GT(dent.count, 0);
    // Forward is positive z, so a nose pushed inwards moves by a negative amount.
    EXPECT_LT(dent.move.z, -0.05f) << "the nose must be pushed in, not out";
    EXPECT_GT(dent.place.z, 1) << "only the front was hit";
    EXPECT_EQ(crash.damage.shatterhk, 1);
    EXPECT_EQ(crash.pane(), crash.glass.brokenMaterialPre.get());
    EXPECT_TRUE(crash.glass.Airbag->activeSelf());
    EXPECT_TRUE(crash.glass.UIAirbag->activeSelf());
    EXPECT_FLOAT_EQ(crash.cockpit.DownCamera->nearClip, 0.1f);

    crash.backAway();
    crash.ramWall(95);
    // The second hit takes the pane from the first broken material to the second, so the two hits
    // must stay in this order.
    EXPECT_EQ(crash.damage.shatterhk, 2);
    EXPECT_EQ(crash.pane(), crash.glass.brokenMaterial.get());
    EXPECT_GT(crash.glass.shatterParticles->count() + crash.glass.smokeParticles->count(), 0);

    crash.play.press(Key::F);
    ASSERT_TRUE(crash.hands.waitUntil([&] { return !crash.damage.isRepairing(); }, 20));
    // Checks all the recorded panels, not just the shell whose dent was measured.
    for (const Shape& panel : crash.panels) EXPECT_TRUE(panel.asMade()) << panel.renderer.object().path();
    EXPECT_EQ(crash.pane(), whole);
    EXPECT_FALSE(crash.glass.Airbag->activeSelf());
    EXPECT_EQ(crash.damage.shatterhk, 0);
    EXPECT_FLOAT_EQ(crash.cockpit.DownCamera->nearClip, 0.17f);
}

TEST(Crash, EveryVehicleWithGlassCracksItsPanesAndFiresItsAirbags) {
    for (const int car :
         {Car::R8, Car::Lykan, Car::Veneno, Car::VenenoRoadster, Car::Camaro, Car::Mclaren, Car::Sian}) {
        Crash crash(car);
        crash.driver.getReady();
        crash.ramWall(75);
        EXPECT_EQ(crash.pane(), crash.glass.brokenMaterialPre.get()) << "vehicle " << car;
        // Dereferenced unchecked, so the list above may hold only vehicles that have glass slots.
        const ShatterPart::GlassSlots slots = *ShatterPart::slotsOf(car);
        // Pairs each door renderer with the index of its glass among that renderer's materials,
        // which differs by vehicle.
        for (const auto& [renderer, element] :
             {std::pair{&crash.glass.rendDoor, slots.door}, std::pair{&crash.glass.rendDoor2, slots.door2},
              std::pair{&crash.glass.rendDoor3, slots.door3}}) {
            EXPECT_EQ((*renderer)->materials[element], crash.glass.brokenMaterialPre) << "vehicle " << car;
        }
        EXPECT_TRUE(crash.glass.UIAirbag->activeSelf()) << "vehicle " << car;
    }
}

TEST(Crash, TheDamageSwitchOfThePauseMenuTakesEffectOnContinuing) {
    Crash crash(Car::G70);
    crash.play.press(Key::Escape);
    crash.hands.tap(*crash.cockpit.Panel->find("SoundControl/DamageControl"));
    // The second press closes the menu again; the new setting is checked only after that.
    crash.play.press(Key::Escape);
    crash.hands.wait(0.5f);
    EXPECT_EQ(crash.damage.DamageActive, 0);
    crash.driver.getReady();
    // The same speed dents the same car in the first crash test, so zero damage here is down to
    // the switch.
    crash.ramWall(75);
    EXPECT_EQ(crash.damage.meshDamage(), 0);
    EXPECT_EQ(crash.damage.shatterhk, 0);
}

}  // namespace
}  // namespace kb
