// The driver on foot, steered by fingers on the stick, the jump button and the view alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/settings.h"
#include "content/figures/drivers.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/recording.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "harness/finger.h"
#include "harness/onfoot_yard.h"
#include "harness/playtest.h"
#include "onfoot/animator_movement.h"
#include "onfoot/camera_controller.h"
#include "onfoot/character.h"
#include "onfoot/input_manager.h"
#include "onfoot/virtual_input.h"

namespace kb {
namespace {

/// The on-foot yard with the stored driver, and the fingers that steer them.
class OnFoot : public testing::TestWithParam<int> {
protected:
    // The parameter is 1 for the woman and 0 for the man. It goes into the store before the yard
    // loads, so the choice is already there when the scene is built.
    OnFoot() {
        play.game.store().set(keys::kWomanDriver, GetParam());
        play.game.store().set(keys::kLanguageName, std::string("English"));
        play.load(kOnFootYard);
        play.frame();
    }
    // Runs after each test, so a test whose own checks pass still fails if it left a miss on
    // record.
    ~OnFoot() override { EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty()); }

    Scene& scene() { return play.game.scene(); }
    Character& character() { return *scene().find("Character")->get<Character>(); }
    CameraController& camera() { return *scene().find("OnFootCamera")->get<CameraController>(); }
    Vec3 position() { return scene().find("Character")->position(); }
    /// The stick's middle, and a point `up` of its half-height above it.
    Vec2 stick(float up = 0, float across = 0) { return play.centreOf("Hud/MoveBtn") + Vec2(across, up) * 115.0f; }
    // An empty `at` lifts the finger. Each call plays exactly one frame, which tests that time
    // their taps have to count.
    void hold(Finger& finger, std::optional<Vec2> at) {
        finger.place(play.game.input(), at);
        play.frame();
    }
    /// Walks or runs straight ahead for that long, the finger pushed fully forward.
    void push(float seconds) {
        // The thumb lands on the middle before it is pushed. Right after a tap, this landing is
        // the second of a double tap, so the same push then runs instead of walking. The thumb is
        // still down on return; the caller lifts it.
        hold(thumb, stick());
        hold(thumb, stick(1));
        play.wait(seconds);
    }

    // The mix goes to a buffer so that the footfall test can take it back as a recording.
    Playtest play{GameOptions{.sound = SoundOutput::Buffer}};
    Finger thumb{0, {}}, other{1, {}};
};

TEST_P(OnFoot, WalksAndRunsAtTheClipsPaceWithTheFeetPlanted) {
    for (const bool running : {false, true}) {
        if (running) {
            hold(thumb, {});
            hold(thumb, stick());  // a tap, and another at once
            hold(thumb, {});
        }
        // A second for the pace to settle before anything is measured.
        push(1);
        const Vec3 from = position();
        Object& foot = *character().animator->humanoid()[Bone::LeftFoot];
        const Animator& animator = *character().animator;
        // While the sole is flat on the ground, between the heel's strike and the ball's roll, the ankle keeps still.
        const float flat = buildOf(GetParam() == 1 ? Driver::Woman : Driver::Man).ankle + 0.004f;
        float slide = 0;
        bool planted = false;
        int planting = 0;  // frames
        Vec3 at = kZero;
        for (int frame = 0; frame < 60; ++frame) {
            play.frame();
            // As it is drawn, between physics steps.
            const Vec3 ankle = foot.drawnPosition();
            const bool down = animator.getFloat("leftFootWeight") >= 0.99f && ankle.y < position().y + flat;
            // Each planting sets a new anchor, so `slide` is the furthest the ankle drifts within
            // one planting, not the way between two steps.
            if (down && !planted) at = ankle;
            if (down) slide = std::max(slide, distance(ankle, at));
            planted = down;
            planting += down ? 1 : 0;
        }
        Vec3 travel = position() - from;
        travel.y = 0;
        EXPECT_NEAR(length(travel), running ? 3.2f : 1.15f, 0.15f) << running;
        EXPECT_LT(slide, 0.03f) << running;
        // Without this, a foot that was never found planted would leave `slide` at 0 and pass the
        // check above.
        EXPECT_GT(planting, 10) << running;
        if (!running) hold(thumb, {});
    }
}

TEST_P(OnFoot, ClimbsTheKerbTheStepsAndTheSlopeWithoutSinkingOrFloating) {
    struct Way {
        const char* name;
        float x;       // where it sets off from, heading north
        float height;  // of the ground 5 m north
        float grade;
    };
    for (const Way& way : {Way{"kerb", 0, kOnFootKerb, 0}, Way{"steps", 7, 0.45f, 0}, Way{"slope", -7, 0.48f, 0.15f}}) {
        scene().find("Character")->setPosition({way.x, 0, 0});
        // The ground height under the driver at this moment. On the slope at z = 6 it is 0.48 + 1
        // × 0.15 = 0.63 m; on the kerb and the steps the grade is 0, so the height is the same
        // wherever the driver stops.
        const auto ground = [&] { return way.height + (position().z - 5) * way.grade; };
        push(5);
        // Rules out a driver stuck at the foot of the climb, for whom the height below would mean
        // nothing.
        EXPECT_GT(position().z, 4.5f) << way.name;
        EXPECT_NEAR(position().y, ground(), 0.03f) << way.name;
        hold(thumb, {});
        play.wait(1);
        EXPECT_NEAR(position().y, ground(), 0.03f) << way.name << ", standing";
    }
}

TEST_P(OnFoot, RunsAndJumpsOverTheLowWall) {
    constexpr float kWall = kOnFootKerbZ + 9;
    hold(thumb, stick());
    hold(thumb, {});
    // Zero seconds: the thumb only lands, as the second tap, and pushes forward. Where the run-up
    // ends is decided by position, not by time.
    push(0);
    // Takes off 1.6 m short of the wall. An assertion, since a jump from anywhere else would prove
    // nothing.
    ASSERT_TRUE(play.waitUntil([&] { return position().z > kWall - 1.6f; }, 6));
    play.tap("Hud/JumpBtn");
    play.wait(1.5f);
    EXPECT_GT(position().z, kWall + 0.5f) << "over it";
    // Back down at kerb height, so the driver is not standing on top of the wall.
    EXPECT_LT(position().y, kOnFootKerb + 0.05f);
}

TEST_P(OnFoot, JumpsOnThePressOnlyOnceInItsTime) {
    play.tap("Hud/JumpBtn");
    EXPECT_EQ(character().Jumpchk, 1);
    play.wait(0.3f);
    const float high = position().y;
    EXPECT_GT(high, 0.4f);
    play.tap("Hud/JumpBtn");  // too soon: nothing
    // This ends some 1.05 s after the first press, with the jump still in its time; 0.2 s later it
    // is over. Had the second tap started the time anew, it would be only 0.95 s old at the last
    // checks, and `Jumpchk` would still be 1.
    play.wait(0.75f);
    EXPECT_EQ(character().capsule->friction, 0);
    play.wait(0.2f);
    EXPECT_EQ(character().Jumpchk, 0);
    EXPECT_EQ(character().capsule->friction, 0.6f);
    EXPECT_NEAR(position().y, 0, 0.02f) << "one jump, landed";
}

TEST_P(OnFoot, TurnsWithAFingerDraggedOnTheViewButNotWithTheOneOnTheStick) {
    hold(thumb, stick());
    const float yaw = camera().angleH;
    hold(thumb, stick(0.5f));  // moves on the stick, straight ahead
    EXPECT_EQ(camera().angleH, yaw);
    // The finger has to land first, as a drag is measured from where it was. The loop then takes
    // it 232 to the right and 580 up while the thumb stays on the stick.
    hold(other, Vec2(900, 400));
    for (int frame = 0; frame < 30; ++frame) hold(other, Vec2(900 + 8 * frame, 400 + 20 * frame));
    EXPECT_GT(camera().angleH, yaw + 20) << "the drag turns the view to the right";
    EXPECT_EQ(camera().angleV, camera().maxVerticalAngle) << "and up as far as it goes";
    hold(other, {});
    // The body turns to where the camera looks.
    play.wait(2);
    // Heights are dropped because the camera is tilted while the body stays upright. A dot product
    // of 0.98 allows about 11 degrees between the two.
    const Vec3 heading = scene().find("Character")->forward();
    const Vec3 looking = scene().find("OnFootCamera")->forward();
    EXPECT_GT(dot(normalize(Vec3(heading.x, 0, heading.z)), normalize(Vec3(looking.x, 0, looking.z))), 0.98f);
}

TEST_P(OnFoot, TheStickWalksFromTwoThirdsForwardAndRunsOnlyOnATapWithinItsWindow) {
    const InputManager& input = *character().input;
    struct Case {
        Vec2 push;
        bool moves;
    };
    for (const Case& push :
         {Case{{0, 0.1f}, false}, Case{{0, 0.25f}, true}, Case{{0.2f, 0}, false}, Case{{0.5f, 0}, true}}) {
        // `stick` takes the upward share first, hence y before x. The pushes are shares of 115:
        // 0.1 is 11.5 units and too little, 0.25 is 28.75 and moves.
        hold(thumb, stick(push.push.y, push.push.x));
        play.frame();
        EXPECT_EQ(input.isMove, push.moves) << push.push.x << ", " << push.push.y;
        hold(thumb, {});
    }
    const AnimatorMovement& legs = *character().animatorMovement;
    // The window for the second tap closes somewhere between these gaps. The second case starts
    // with the run of the first still on, so it also demands that a lone tap ends that run.
    for (const auto& [gap, runs] : {std::pair{0.39f, true}, std::pair{0.5f, false}}) {
        // Keeps the taps of the previous case out of the window of this one.
        play.wait(1);
        hold(thumb, stick());
        hold(thumb, {});
        // The press and the release before this play one frame each. Taking both off makes the
        // time from press to press exactly `gap`.
        play.wait(gap - 2 * play.frameTime());
        hold(thumb, stick());
        EXPECT_EQ(legs.RunChk, runs ? 1 : 0) << gap;
        hold(thumb, {});
        EXPECT_EQ(legs.RunChk, runs ? 1 : 0) << "the run outlasts the release";
    }
}

TEST_P(OnFoot, AtTimeScaleZeroTheCameraHoldsStillAndNothingBecomesNaN) {
    // Leaves the thumb pushed, so the driver is walking and the camera following when time stops.
    // From then on a frame's game time is 0, and dividing by it could give NaN.
    push(1);
    const Vec3 view = scene().find("OnFootCamera")->position();
    play.game.clock().timeScale = 0;
    hold(other, Vec2(900, 400));
    hold(other, Vec2(1000, 450));
    play.wait(0.5f);
    EXPECT_EQ(scene().find("OnFootCamera")->position(), view);
    EXPECT_FALSE(std::isnan(position().x) || std::isnan(character().animator->getFloat("Vertical")));
}

TEST_P(OnFoot, DiesAsARagdollThatFallsAndIsWatchedFromTheBody) {
    push(1);
    // Taken while the character still exists: after the death there is no `Character` left to ask
    // for its animator.
    const Ref<Object> hipsBone = character().animator->humanoid()[Bone::Hips];
    CameraController& view = camera();
    play.press(Key::K);
    play.wait(0.1f);
    EXPECT_FALSE(scene().find("Character")->tryGet<Character>()) << "the controllers are gone";
    Object& hips = *hipsBone;
    EXPECT_FALSE(hips.get<RigidBody>()->isKinematic());
    play.wait(3);
    EXPECT_LT(hips.position().y, 0.35f) << "it lies on the ground";
    EXPECT_LT(distance(view.orbitCenter->position(), hips.position()), 0.5f);
    EXPECT_FALSE(play.canPress("Hud/MoveBtn"));
}

TEST_P(OnFoot, TheCrateBreaksWhenWalkedIntoAndStandsAgainLater) {
    Object& crate = *scene().find("Crate");
    crate.setPosition({0, 0, 1.2f});
    const MeshRenderer& look = *crate.get<MeshRenderer>();
    // The object itself stays in the scene when it breaks; only its renderer and collider are
    // switched off, so `look` remains valid.
    push(3);  // and on, out of its way
    EXPECT_FALSE(look.enabled());
    EXPECT_FALSE(crate.get<MeshCollider>()->enabled());
    hold(thumb, {});
    // The crate broke at some point in the 3 s of pushing, so by the end of this it has had
    // between 5 and 8 s to stand again.
    play.wait(5);
    EXPECT_TRUE(look.enabled());
}

TEST_P(OnFoot, EachFootfallIsHeardAndStandingIsQuiet) {
    // When sound begins in the mix after a quiet spell, by its loudness over 20 ms at a time.
    const auto footfalls = [](const Recording& mix) {
        const Wave left = mix.left();
        constexpr std::size_t kWindow = Recording::kRate / 50;
        std::vector<float> onsets;
        bool sounding = true;  // one that began before the mix is not counted
        for (std::size_t at = 0; at + kWindow <= left.samples.size(); at += kWindow) {
            double power = 0;
            for (std::size_t i = at; i < at + kWindow; ++i) power += left.samples[i] * left.samples[i];
            // A mean square of 1e-6 is an effective level of 0.001 of full scale; anything below
            // counts as quiet.
            const bool loud = power / kWindow > 1e-6;
            // The time is that of the window's start, so it is exact to 20 ms, well within the 50
            // ms allowed between steps.
            if (loud && !sounding) onsets.push_back(static_cast<float>(at) / Recording::kRate);
            sounding = loud;
        }
        return onsets;
    };
    play.wait(0.5f);
    // Takes away what was mixed so far, so that the next recording holds only the second that
    // follows.
    play.game.audio().takeRecording();
    play.wait(1);
    EXPECT_THAT(footfalls(play.game.audio().takeRecording()), testing::IsEmpty());
    push(1);
    play.game.audio().takeRecording();
    play.wait(3);
    const std::vector<float> steps = footfalls(play.game.audio().takeRecording());
    // At 0.56 s a step, 3 s hold about five. Four leaves room for one that was already sounding at
    // the start and is not counted.
    ASSERT_GE(steps.size(), 4u);
    // Two to a stride, one for each foot.
    for (std::size_t step = 1; step < steps.size(); ++step) EXPECT_NEAR(steps[step] - steps[step - 1], 0.56f, 0.05f);
}

TEST_P(OnFoot, TheRegistryForgetsAStickThatIsGone) {
    hold(thumb, stick(0, -0.5f));
    VirtualInput& registry = VirtualInput::of(scene());
    EXPECT_LT(registry.GetAxis("Analog X"), 0);
    EXPECT_EQ(registry.GetActiveAnalogs().size(), 3u) << "once for each of its names";
    // The thumb is still pushing left at this point, so the axis has to fall to 0 because the
    // stick is gone, not because it was let go.
    scene().find("Hud/MoveBtn")->destroy();
    play.frame();
    EXPECT_EQ(registry.GetAxis("Analog X"), 0);
    EXPECT_TRUE(registry.GetActiveAnalogs().empty());
    EXPECT_FALSE(registry.GetButton("Run"));
}

TEST_P(OnFoot, TheRegistryTellsTheFrameAButtonGoesDownAndUpAndTheStickItsRawDirection) {
    VirtualInput& registry = VirtualInput::of(scene());
    const Vec2 jump = play.centreOf("Hud/JumpBtn");
    hold(other, jump);
    EXPECT_TRUE(registry.GetButtonDown("Jump"));
    EXPECT_EQ(registry.GetAxisRaw("Jump"), 1);
    hold(other, jump);
    EXPECT_FALSE(registry.GetButtonDown("Jump")) << "only in the frame it went down";
    hold(other, {});
    EXPECT_TRUE(registry.GetButtonUp("Jump"));
    EXPECT_EQ(registry.GetAxisRaw("Jump"), 0);
    EXPECT_FALSE(registry.GetButtonDown("Nothing") || registry.GetButtonUp("Nothing"));

    hold(thumb, stick());
    hold(thumb, stick(0, -0.3f));
    // The raw axis gives the direction alone: a push of 0.3 to the left reads as a full -1.
    EXPECT_EQ(registry.GetAxisRaw("Analog X"), -1);
    EXPECT_EQ(registry.GetAxisRaw("Nothing"), 0);
}

TEST_P(OnFoot, AnotherMarkerTakesOverItsOffsetsInOneAndAHalfSeconds) {
    Object& car = scene().add("Car Marker", {3, 1, 3});
    auto& marker = car.add<CameraOrbitCenterInfo>();
    marker.normalOffset = {0, 0.5f, -4};
    CameraController& view = camera();
    view.ChangeOrbitCenter(marker);
    play.wait(0.2f);
    EXPECT_NE(view.normalOffset, marker.normalOffset);
    // Makes 1.52 s in all, just past the end of the change. The offsets are compared for equality,
    // so the change must finish on the marker's own values and not merely come near them.
    play.wait(1.32f);
    EXPECT_EQ(view.normalOffset, marker.normalOffset);
    EXPECT_EQ(view.orbitCenter->position(), car.position());

    // A pivot where the camera would be leaves no way to look from it: the camera stays behind it.
    marker.closeOffset = marker.normalOffset;
    // Both offsets are now the same point, so the direction from camera to pivot has no length,
    // and normalising it carelessly would give NaN.
    view.ChangeOrbitCenter(marker);
    play.wait(2);
    const Vec3 at = view.object().position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
    EXPECT_LT(at.z, car.position().z);
}

// Runs each test twice, once for each driver, with the driver's name at the end of the test's
// name.
INSTANTIATE_TEST_SUITE_P(, OnFoot, testing::Values(0, 1),
                         [](const auto& driver) { return driver.param == 1 ? "Woman" : "Man"; });

}  // namespace
}  // namespace kb
