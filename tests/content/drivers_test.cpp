/*
 * Plays the animations of the drivers on foot, for the man and the woman, and checks their
 * movement, their timing and the events they send. The tests set animator parameters or triggers,
 * run frames for a given time, then read bone positions, the animator's state and the recorded
 * events. The event callback appends to one list, so it is cleared before each action whose events
 * are compared.
 */
#include "content/figures/drivers.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/game_test.h"

namespace kb {
namespace {

class DriversTest : public GameTest, public testing::WithParamInterface<Driver> {
protected:
    DriverOnFoot driver = addDriverOnFoot(scene().add("Character"), "Model", {}, GetParam(),
                                          [this](std::string_view event) { events.emplace_back(event); });
    // Refers into driver, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    Animator& animator = *driver.animator;
    std::vector<std::string> events;

    Vec3 foot(Bone bone) const { return driver.figure.bones[bone]->position(); }
};

/// However far it goes, a foot that bears the weight stays where it was put down.
TEST_P(DriversTest, WalksAndRunsByTheirTravelWithoutTheFeetSliding) {
    animator.setFloat("Vertical", kWalkingVertical);
    for (const bool running : {false, true}) {
        animator.setBool("Run", running);
        // A second to settle into the new pace, so that the change from one to the other is not
        // measured.
        run(1);
        const Vec3 from = driver.figure.root->position();
        // While the sole is flat on the ground, between the heel's strike and the ball's roll, the ankle keeps still.
        const float flat = buildOf(GetParam()).ankle + 0.004f;
        float slide = 0;
        bool planted = false;
        Vec3 at = kZero;
        Object& body = *driver.figure.root;
        for (int frame = 0; frame < 240; ++frame) {
            frames();
            // As the body on foot moves: by the travel, twice that while running.
            body.setPosition(body.position() + animator.deltaPosition() * (running ? 2.0f : 1.0f));
            const Vec3 ankle = foot(Bone::LeftFoot);
            // Both must hold: the animation gives the left foot its full weight, and the ankle is
            // low enough for the sole to lie flat.
            const bool down = animator.getFloat("leftFootWeight") >= 0.99f && ankle.y < flat;
            // The spot is noted in the first frame of a footfall; later frames measure their
            // distance from it, and slide keeps the largest over all footfalls.
            if (down && !planted) at = ankle;
            if (down) slide = std::max(slide, distance(ankle, at));
            planted = down;
        }
        const float pace = distance(driver.figure.root->position(), from) / (240 * kFrameTime);
        // As the travel is doubled while running, 3.2 a second means that the animation itself
        // travels about 1.6.
        EXPECT_NEAR(pace, running ? 3.2f : 1.15f, 0.1f) << running;
        EXPECT_LT(slide, 0.02f) << running;
    }
}

TEST_P(DriversTest, FootfallsTurnTheFootstepCurveTwiceAStride) {
    animator.setFloat("Vertical", kWalkingVertical);
    run(0.5f);
    int turns = 0;
    float before = animator.getFloat("FootstepCurve");
    for (int frame = 0; frame < 134; ++frame) {  // two strides
        frames();
        const float now = animator.getFloat("FootstepCurve");
        // The product is negative only when the curve changed sign since the previous frame. Two
        // strides with two footfalls each make four changes.
        if (now * before < 0) ++turns;
        before = now;
    }
    EXPECT_EQ(turns, 4);
}

TEST_P(DriversTest, EatsAndDrinksByTriggerCallingTheItemEventsInOrder) {
    for (const int item : {0, 1}) {
        events.clear();
        animator.setInt("ItemIndex", item);
        animator.setTrigger("UseItem");
        run(0.1f);
        EXPECT_EQ(animator.state(), item == 0 ? "Eat" : "Drink");
        // 3.6 seconds after the trigger the item has been shown, used and hidden, and the figure
        // is back to moving.
        run(3.5f);
        EXPECT_EQ(events, (std::vector<std::string>{"ShowItem", "UseItemFinished", "HideItem"}));
        EXPECT_EQ(animator.state(), "Move");
    }
    animator.play("jump_start");
    run(1.5f);
    EXPECT_EQ(animator.state(), "Move") << "a jump lands and goes on";
}

TEST_P(DriversTest, GetsInToSitAtTheSeatAndOutToStandWhereItBegan) {
    constexpr Vec3 kSeat{1.0f, 0.5f, 0.1f};  // from where it stands beside the door
    // Boarding gets a character of its own, built with the seat's position. It stands at the
    // origin, so the world position of the hips can be compared with kSeat directly.
    Object& character = scene().add("Boarding");
    const DriverOnFoot boarding = addDriverOnFoot(
        character, "Model", {}, GetParam(), [this](std::string_view event) { events.emplace_back(event); }, kSeat);
    Animator& person = *boarding.animator;
    const Object& hips = *boarding.figure.bones[Bone::Hips];
    for (const auto& [in, out, lasting] : {std::tuple{"GetInVehicle", "GetOutVehicle", 2.4f},
                                           std::tuple{"GetInVehicle_NoDoor", "GetOutVehicle_NoDoor", 1.95f}}) {
        events.clear();
        person.setTrigger(in);
        // Looks while boarding is still under way: 1.2 seconds in with a door, 0.75 without. The
        // next run ends 0.2 seconds after the full time, when the hips must be on the seat.
        run(lasting - 1.2f);
        EXPECT_GT(distance(hips.position(), kSeat), 0.2f) << in << " is on its way";
        run(1.4f);
        EXPECT_TRUE(near(hips.position(), kSeat, 0.01f)) << in;
        run(2);
        EXPECT_TRUE(near(hips.position(), kSeat, 0.01f)) << in << " stays seated";
        EXPECT_EQ(events, (std::vector<std::string>{"StartInteraction", "PlayInteractionAudio"})) << in;

        events.clear();
        person.setTrigger(out);
        run(lasting + 0.5f);
        EXPECT_EQ(events, (std::vector<std::string>{"PlayInteractionAudio", "RetrieveControlToCharacter"})) << out;
        EXPECT_EQ(person.state(), "Move");
        // Getting out has to end where getting in began: the hips above the origin at standing
        // height.
        EXPECT_LT(distance(hips.position(), Vec3(0, buildOf(GetParam()).hipHeight, 0)), 0.05f) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Both, DriversTest, testing::Values(Driver::Man, Driver::Woman));

}  // namespace
}  // namespace kb
