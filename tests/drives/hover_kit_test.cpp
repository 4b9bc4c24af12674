// The parts of the hover kit that no driving scene places, set up round the spider on the test field.

#include "content/sounds/effects.h"
#include "presentation/hovercraft.h"
#include "presentation/hovercraft_kit.h"
#include "support/drive_test.h"

namespace kb {
namespace {

// Tries out hovercraft parts by building them in code around a Mclaren. The constructor adds a pad
// of four screen buttons, a camera, a turning tower and a pilot figure to the active scene, then
// switches the craft's controller to the buttons. The first test lifts the craft off and presses
// buttons, and checks how craft, camera, pilot and tower respond. The second uses only the scene,
// to play one sound that cleans up after itself and one that stays.
class HoverKit : public testing::Test {
protected:
    HoverKit() {
        driver.getReady();
        Scene& scene = drive.play.game.scenes().active();
        Object& pad = scene.add("HoverPad");
        // Goes through the addresses of the fields, so that each field itself is filled and can be
        // wired to the pad below.
        for (Ref<Ovra_HovercraftNGUIButton>* button : {&gas, &reverse, &left, &right}) {
            *button = pad.addChild("Button").add<Ovra_HovercraftNGUIButton>();
        }
        auto& buttons = pad.add<Ovra_HovercraftMobileButtons>();
        buttons.gasButton = gas;
        buttons.reverseButton = reverse;
        buttons.leftButton = left;
        buttons.rightButton = right;
        Object& rig = scene.add("HoverCamera", drive.position() - kForward * 6.0f);
        rig.add<Camera>();
        camera = rig.add<Ovra_HovercraftCamera>();
        tower = scene.add("Tower").add<Ovra_FlyingTower>();
        // In degrees a second; the flying test counts on this number when it expects a turn of 30
        // after one second.
        tower->rotatespeed = 30;
        Object& figure = scene.add("Pilot");
        pilot = figure.add<Animator>();
        figure.add<Ovra_HovercraftAnimator>().controller = hover;
        hover._controllerType = ControllerType::MobileNGUIController;
        // No pedal is held, and a few frames pass so that the new parts are running before a test
        // uses them.
        drive.hands.press(Pedal::None);
        drive.hands.wait(0.1f);
    }

    Drive drive{{.car = Car::Mclaren}};
    TestDriver& driver = drive.driver;
    // Needs the drive above to exist already, and a car that carries this controller.
    Ovra_HovercraftController& hover = *drive.car.object().get<Ovra_HovercraftController>();
    Ref<Ovra_HovercraftNGUIButton> gas, reverse, left, right;
    Ref<Ovra_HovercraftCamera> camera;
    Ref<Ovra_FlyingTower> tower;
    Ref<Animator> pilot;
};

TEST_F(HoverKit, ScreenButtonsFlyTheCraftAndTheCameraFollowsIt) {
    // Starts the hover directly on the controller, without the cockpit's button, and allows six
    // seconds for the climb.
    hover.Airm();
    drive.hands.wait(6);
    const Vec3 lifted = drive.position();
    EXPECT_GT(lifted.y, 2.5f);

    gas->OnPress(true);
    drive.hands.wait(0.2f);
    // The input builds up while the button is held: it must pass half within 0.2 seconds, and be
    // back at exactly 0 half a second after release.
    EXPECT_GT(gas->input, 0.5f);
    drive.hands.wait(2);
    gas->OnPress(false);
    EXPECT_GT(dot(drive.position() - lifted, kForward), 10) << "the gas button did not drive it";
    drive.hands.wait(0.5f);
    EXPECT_EQ(gas->input, 0) << "the input did not fall back when let go";

    const Object& view = camera->object();
    // Points from the camera to the craft, so a positive share along the craft's forward means
    // that the camera is behind.
    const Vec3 behind = drive.position() - view.position();
    EXPECT_GT(dot(behind, drive.car.object().forward()), 3) << "the camera is not behind the craft";
    EXPECT_NEAR(view.position().y - drive.position().y, 2, 0.8f);

    // Read just before the one second wait that the turn and the tower share. deltaAngle copes
    // with the wrap: from 350 to 20 degrees counts as 30.
    const float towerYaw = eulerAngles(tower->object().rotation()).y;
    right->OnPress(true);
    drive.hands.wait(1);
    EXPECT_GT(pilot->getFloat("steer"), 0.5f) << "the pilot does not steer";
    // Compared while the button is still down, and exactly, as the pilot must show the very value
    // that the craft steers by.
    EXPECT_EQ(pilot->getFloat("steer"), hover.steerInput);
    right->OnPress(false);
    EXPECT_GT(eulerAngles(drive.car.object().rotation()).y, 10) << "the right button did not turn it";
    EXPECT_NEAR(deltaAngle(towerYaw, eulerAngles(tower->object().rotation()).y), 30, 1) << "the tower";
}

TEST_F(HoverKit, MadeSoundsPlayAndGoWhenTheyEnd) {
    Scene& scene = drive.play.game.scenes().active();
    auto& maker = scene.add("Sounds").add<Ovra_CreateAudioSource>();
    const SharedClip bang = sounds::effect(drive.play.game.assets(), SoundEffect::Backfire);
    AudioSource& once = maker.NewAudioSource(maker.object(), "Bang", 4, 0.8f, bang, false, true, true);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_EQ(once.spatialBlend, 1);
    maker.NewAudioSource(maker.object(), "Kept", 4, 0.8f, bang, true, false, false);
    // Just past the clip's end, when "Bang" must have removed itself; the reference to it is not
    // used after this. "Kept" plays the same clip and differs only in its last three arguments.
    drive.hands.wait(bang->length() + 0.1f);
    EXPECT_FALSE(maker.object().find("Bang")) << "the finished sound stayed";
    EXPECT_TRUE(scene.find("Sounds/Kept"));
}

}  // namespace
}  // namespace kb
