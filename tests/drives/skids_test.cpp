// The marks, smoke and screech of sliding tyres.

#include <fmt/format.h>

#include "common/layers.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "content/city/city_plan.h"
#include "engine/audio/audio.h"
#include "engine/render/skid_marks.h"
#include "engine/ui/widgets.h"
#include "presentation/idle_skid_mesh.h"
#include "presentation/wheel_skidmarks.h"
#include "support/drive_test.h"
#include "support/game_test.h"

namespace kb {
namespace {

// Checks that sliding tyres leave marks, smoke and a screech, and that ordinary driving and
// straight braking do not. Traces looks up the marks, the smoke and the wheels of one scene and
// holds references into it, so it is built after the scene has loaded and serves for that scene
// alone. The drives read it before, during or after their manoeuvres. RaceTrackToggles does
// without a car and puts single wheels on built ground, and the last test works the proving ground
// by keys and a finger.
struct Traces {
    const SkidMarks& marks;
    const ParticleSystem& smoke;
    std::vector<WheelSkidmarks*> wheels;

    explicit Traces(Scene& scene)
        : marks(*scene.find<SkidMarks>()),
          smoke(*scene.find("TyreSmoke")->get<ParticleSystem>()),
          wheels(scene.root().getAllBelow<WheelSkidmarks>()) {}

    bool screeching() const {
        return std::ranges::any_of(wheels, [](const WheelSkidmarks* wheel) { return wheel->audioSource->isPlaying(); });
    }
};

/// The loudness of the band in which tyres squeal and engines hardly sound.
float squeal(const Recording& recording) {
    Wave wave = recording.left();
    return wave.highPass(600).loudness();
}

/// Brakes hard with the wheel turned from a high speed, until the car stands.
void slide(Drive& drive, float speed) {
    ASSERT_TRUE(drive.speedUpTo(speed));
    drive.hands.steer(450);
    // The brake is still down and the wheel still turned on return, so the caller's waits cover
    // the slide itself.
    drive.hands.press(Pedal::Brake);
}

TEST(Skids, ASlideLeavesMarksSmokeAndAScreechThatEndWithIt) {
    // One row for each way the smoke can be set: left alone, raised, and turned down so far that
    // hardly any should show.
    struct Case {
        int car;
        float storedSmoke;  ///< On the tuning slider; 0 leaves it alone.
        bool smokes;
    };
    for (const auto& [car, storedSmoke, smokes] :
         {Case{Car::Accent, 0, true}, Case{Car::G70, 0.6f, true}, Case{Car::G70, 0.05f, false}}) {
        Drive drive({.car = car,
                     .framesPerSecond = 30,
                     .sound = SoundOutput::Buffer,
                     .prepare = [car = car, storedSmoke = storedSmoke](Store& store) {
                         // The handling keys are dereferenced for a nonzero value alone, which in
                         // this table means the G70; the Accent's row has 0 and skips it.
                         if (storedSmoke != 0) store.set(keys::handling(car)->smoke, storedSmoke);
                     }});
        const Traces traces(drive.play.game.scene());
        drive.driver.getReady();
        slide(drive, 90);
        drive.hands.wait(1);
        // Throws away the sound of the run-up, so that the next recording taken holds just the
        // half second of sliding.
        drive.play.game.audio().takeRecording();
        drive.hands.wait(0.5f);
        const float slideLoudness = squeal(drive.play.game.audio().takeRecording());
        EXPECT_GT(traces.marks.quadCount(), 60) << "vehicle " << car;
        // Compares two truths: more than 20 particles must be there exactly when smoke is
        // expected, so a faint setting may still leave up to 20.
        EXPECT_EQ(traces.smoke.count() > 20, smokes) << "vehicle " << car;
        EXPECT_TRUE(traces.screeching()) << "vehicle " << car;

        ASSERT_TRUE(drive.hands.waitUntil([&] { return drive.car.rb->speed() < 0.5f; }, 10));
        drive.hands.wait(0.2f);
        EXPECT_FALSE(traces.screeching()) << "vehicle " << car;
        for (const WheelSkidmarks* wheel : traces.wheels) EXPECT_EQ(wheel->lastSkidmark, -1);
        drive.play.game.audio().takeRecording();
        drive.hands.wait(0.5f);
        // Half a second at a standstill serves as the baseline, which the squeal of the slide must
        // exceed by more than 10.
        EXPECT_GT(slideLoudness, squeal(drive.play.game.audio().takeRecording()) + 10) << "vehicle " << car;
    }
}

TEST(Skids, OrdinaryDrivingInTownLeavesNone) {
    Drive drive({.scene = scenes::kTestCity, .mode = PlayMode::FreeDriveFromParking, .framesPerSecond = 30});
    // With the traffic off, no other car can force a sudden stop or swerve.
    drive.play.game.scene().find("Traffic")->setActive(false);
    const Traces traces(drive.play.game.scene());
    bool screeched = false;
    // A screech may come and go during the drive, so it is gathered frame by frame; a look at the
    // end would miss it.
    drive.play.afterFrame = [&] { screeched |= traces.screeching(); };

    // Out of the car park, round the roundabout and back, and to a stop.
    const Carriageway& in = testCityStreets().way("CarPark", "Roundabout");
    const Carriageway& out = in.opposite();
    // The junction's path is extended at both ends: from where the car stands now, and on to a
    // point 30 short of the end of the way out.
    Path path = in.to.pathBetween(in, 1, out, 1);
    path.insert(path.begin(), drive.position());
    path.push_back(out.at(out.length() - 30, out.laneOffset(1)).position);
    drive.driver.getReady();
    ASSERT_TRUE(drive.driver.drive({.path = path, .speed = 30}));
    EXPECT_EQ(traces.marks.markCount(), 0);
    EXPECT_EQ(traces.smoke.count(), 0);
    EXPECT_FALSE(screeched);
}

TEST(Skids, HoldingTheBrakeDownToAStopLeavesNone) {
    for (const int car : {Car::Accent, Car::Bugatti, Car::G70}) {
        Drive drive({.car = car, .framesPerSecond = 30});
        const Traces traces(drive.play.game.scene());
        drive.driver.getReady();
        ASSERT_TRUE(drive.speedUpTo(50));
        drive.hands.press(Pedal::Brake);
        ASSERT_TRUE(drive.hands.waitUntil([&] { return drive.car.rb->speed() < 0.1f; }, 10));
        EXPECT_EQ(traces.marks.markCount(), 0) << "vehicle " << car;
        EXPECT_FALSE(traces.screeching()) << "vehicle " << car;
    }
}

/// Wheels under bodies that stand still on the ground of a race track, and beside it.
class RaceTrackToggles : public GameTest {
protected:
    // The body hangs 0.5 above the point given. With no rig to wire the component up, its body and
    // sound are set by hand, and TireChk gives the wheel the number that the toggles carry in
    // their names.
    void addWheel(int tyre, Vec3 at) {
        Object& body = scene().add("Body", at + kUp * 0.5f);
        body.add<RigidBody>(100);
        Object& mount = body.addChild("Wheel").setLayer(Layer::Wheel);
        mount.add<WheelCollider>().radius = 0.3f;
        auto& skids = mount.add<WheelSkidmarks>();
        skids.RGBDY = body.get<RigidBody>();
        skids.audioSource = mount.add<AudioSource>();
        skids.TireChk = tyre;
    }
    // Dereferences what it finds, so it may be called only after build has made the toggles, which
    // it does in race track mode.
    Toggle& toggle(int tyre) { return *scene().find(fmt::format("Toggle{}", tyre))->get<Toggle>(); }

    // The mode, the ground and the toggles are in place, and frames have run, before the first
    // wheel is added, so a wheel finds whatever it looks for.
    void build(int mode) {
        game.store().set(keys::kPlayMode, mode);
        Object& track = scene().add("Track").setLayer(Layer::Ground);
        // The box is 1 high and centred 0.5 down, so its top lies at 0. The track covers x from -5
        // to 5 and the verge from 15 to 25: wheel 1 at 0 stands on the track, wheel 2 at 20 on the
        // verge, and wheel 3 at -40 has neither below it.
        track.add<BoxCollider>(Vec3(10, 1, 10), Vec3(0, -0.5f, 0));
        Object& verge = scene().add("Verge", {20, 0, 0}).setLayer(Layer::Ground);
        verge.add<BoxCollider>(Vec3(10, 1, 10), Vec3(0, -0.5f, 0));
        verge.tag = tags::kOutStreet;
        if (mode == PlayMode::RaceTrack) {
            Canvas& hud = addCanvas(scene(), "Hud");
            // Toggle 2 starts on and toggle 1 off, the opposite of what the test expects in the
            // end, so both must really be changed by their wheels.
            for (int tyre = 1; tyre <= 3; ++tyre) addToggle(hud, fmt::format("Toggle{}", tyre), {}, {}, tyre == 2);
        }
        frames();
        addWheel(1, {0, 0, 0});
        addWheel(2, {20, 0, 0});
        addWheel(3, {-40, 0, 0});
        run(0.2f);
    }
};

TEST_F(RaceTrackToggles, ShowWhichWheelsAreOnTheTrack) {
    build(PlayMode::RaceTrack);
    EXPECT_TRUE(toggle(1).on());
    EXPECT_FALSE(toggle(2).on());
    EXPECT_FALSE(toggle(3).on()) << "in the air it keeps its last state";
}

// No toggles are built in this mode, so a wheel that looked for one would leave a miss on record.
TEST_F(RaceTrackToggles, AreNeitherSoughtNorTouchedInOtherModes) {
    build(PlayMode::FreeDrive);  // the fixture fails on a miss
}

TEST(SkidQuads, ASpinLaysQuadsThatGoAfterFourSeconds) {
    Playtest play;
    play.load(kProvingGround);
    play.wait(2.2f);
    const Skidmarks_Ori& idle = *play.game.scene().find<Skidmarks_Ori>();
    EXPECT_EQ(idle.marks().count(), 1024);
    EXPECT_EQ(idle.object().get<MeshRenderer>()->mesh->triangleCount(), 0);
    // Counts by name among the direct children of the root, where the quads and the sound clones
    // turn up as objects of their own.
    const auto count = [&](std::string_view name) {
        int found = 0;
        for (const auto& object : play.game.scene().root().children()) found += object->name == name;
        return found;
    };

    Input& input = play.game.input();
    input.keyDown(Key::Up);
    play.wait(5);
    input.keyUp(Key::Up);
    input.fingerDown(1, play.centreOf("Hud/Wheel/Steering") + Vec2(140, 0));
    input.keyDown(Key::Down);
    int most = 0;
    bool screeched = false;
    for (int frame = 0; frame < 120; ++frame) {
        play.frame();
        // Quads and sounds vanish again in time, so the peak is kept instead of a count after the
        // last frame.
        most = std::max(most, count("Mark"));
        screeched |= count("SkidSound(Clone)") > 0;
    }
    EXPECT_GT(most, 20);
    EXPECT_TRUE(screeched);
    input.keyUp(Key::Down);
    input.fingerUp(1, play.centreOf("Hud/Wheel/Steering"));
    // Just over the four seconds a quad may last, counted from the release of the keys, so that
    // the last one laid has gone too.
    play.wait(4.1f);
    EXPECT_EQ(count("Mark"), 0);
    EXPECT_EQ(count("SkidSound(Clone)"), 0);
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

}  // namespace
}  // namespace kb
