// What the player sees and hears of the car.

#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/engine_sound.h"

#include "support/drive_test.h"

namespace kb {
namespace {

// Whatever was recorded before the call is thrown away first, so the wave covers just these
// seconds. Both tests that call this ask for SoundOutput::Buffer.
Wave listen(Drive& drive, float seconds) {
    drive.play.game.audio().takeRecording();
    drive.hands.wait(seconds);
    return drive.play.game.audio().takeRecording().left();
}

/// In proportion to the mean frequency. The strongest alone would hop from one harmonic to another.
float brightness(const Wave& wave) {
    float level = 0, slope = 0;
    // Starts at 1 because each step looks back one sample. Loudness cancels in the ratio: a sine
    // that advances w radians a sample gives 2 sin(w / 2), close to w for low notes, so a note
    // twice as high reads about twice as much. A wave of pure silence would divide zero by zero.
    for (std::size_t i = 1; i < wave.samples.size(); ++i) {
        level += square(wave.samples[i]);
        slope += square(wave.samples[i] - wave.samples[i - 1]);
    }
    return std::sqrt(slope / level);
}

TEST(EngineNote, EveryVehicleIdlesAudiblyAndFallsSilentWithTheKey) {
    for (const int car : fourWheelers()) {
        Drive drive({.car = car, .framesPerSecond = 30, .sound = SoundOutput::Buffer});
        drive.driver.getReady();
        drive.hands.wait(4.5f);
        EXPECT_GT(listen(drive, 0.3f).loudness(), -45) << "vehicle " << car;
        drive.hands.flick(drive.cockpit.keyobject);
        drive.hands.wait(1.5f);
        EXPECT_LT(listen(drive, 0.3f).loudness(), -70) << "vehicle " << car;
    }
}

TEST(EngineNote, RisesThroughAGearAndDropsAtTheChange) {
    struct Case {
        int car;
        std::array<float, 3> speeds;  ///< Low and high in one gear, and low in the next.
    };
    // The speeds must rise, as the car only accelerates from one to the next. For the Accent, 28
    // to 43 has to raise the note by over a tenth, and the change before 50 has to lower it by
    // over a tenth.
    for (const auto& [car, speeds] : {Case{Car::Accent, {28, 43, 50}}, Case{Car::Sian, {45, 62, 70}}}) {
        Drive drive({.car = car, .sound = SoundOutput::Buffer});
        drive.driver.getReady();
        drive.hands.wait(4.5f);
        std::vector<float> notes;
        for (const float speed : speeds) {
            ASSERT_TRUE(drive.speedUpTo(speed));
            notes.push_back(brightness(listen(drive, 0.25f)));
        }
        EXPECT_GT(notes[1], 1.1f * notes[0]) << "vehicle " << car;
        EXPECT_LT(notes[2], 0.9f * notes[1]) << "vehicle " << car;
    }
}

TEST(EngineNote, RevsWithTheAcceleratorInNeutral) {
    Drive drive({.car = Car::R8});
    drive.driver.getReady();
    drive.hands.wait(3.5f);
    drive.driver.select(Lever::Neutral);
    const EngineSound& engine = *drive.cockpit.EngineSoundG->get<EngineSound>();
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(1);
    // Compared exactly, so after one second the value must have arrived at 600 and not still be
    // creeping towards it. The return to 300 below is allowed a margin of 10.
    EXPECT_EQ(engine.engineRPM, 600);
    EXPECT_LE(engine.layers[10]->volume, 0);
    EXPECT_NEAR(engine.layers[11]->pitch, 1.0354f, 1e-3f);
    EXPECT_NEAR(engine.layers[12]->volume, 0.154f, 1e-3f);

    drive.hands.press(Pedal::None);
    drive.hands.wait(1);
    EXPECT_NEAR(engine.engineRPM, 300, 10);
}

/// Where a point of an object is drawn, as the camera is drawn: x and y over depth.
Vec2 seenBy(const Camera& camera, const Object& object, Vec3 point) {
    // Goes from the object's own space through the world into the camera's, using the drawn
    // matrices of both. A point 2 up and 10 deep comes out as y = 0.2.
    const Vec3 seen = transformPoint(glm::inverse(camera.object().drawnMatrix()) * object.drawnMatrix(), point);
    return Vec2(seen) / seen.z;
}

TEST(Views, TheChaseViewHoldsTheWholeVehicleAndTheRoadAhead) {
    for (const int car : fourWheelers()) {
        Drive drive({.car = car});
        drive.hands.wait(1);
        const Camera& camera = *drive.cockpit.UpCamera;
        const auto heightOf = [&](Vec3 point) {
            // Divided by the tangent of half the field of view, the height runs from -1 at the
            // bottom edge of the picture to 1 at the top.
            return seenBy(camera, drive.car.object(), point).y / std::tan(radians(camera.fieldOfView / 2));
        };
        const BoxCollider& box = *drive.car.object().get<BoxCollider>();
        // Height of the ground in the car's own space, which holds while the car stands level on
        // ground at height 0.
        const float ground = -drive.position().y;
        const Vec3 far = box.center() + box.size() / 2.0f;
        EXPECT_GT(heightOf({0, ground, far.z - box.size().z}), -0.85f) << "the tail of vehicle " << car;
        // A point on the road 30 m beyond the nose must be drawn higher than the roof, or the car
        // would hide the road ahead.
        EXPECT_GT(heightOf({0, ground, far.z + 30}), heightOf({0, far.y, box.center().z}))
            << "the roof of vehicle " << car;
    }
}

TEST(Views, NeitherTheCarNorItsShadowJuddersAtSixtyFramesASecond) {
    Drive drive({});
    drive.driver.getReady();
    ASSERT_TRUE(drive.speedUpTo(100));
    const Object& shadow = *drive.play.game.scene().find("CarShadow");
    std::vector<Vec3> places;  // of the car and the shadow in the picture, and of the camera in the world
    for (int frame = 0; frame < 30; ++frame) {
        drive.hands.frame();
        const Camera& camera = *drive.cockpit.UpCamera;
        // Three separate series share one vector. Dividing the camera's z by 20 means a jolt of 2
        // cm there counts as 0.001, the whole tolerance below.
        places.emplace_back(seenBy(camera, drive.car.object(), kZero).y, seenBy(camera, shadow, kZero).y,
                            camera.object().drawnPosition().z / 20);
    }
    for (std::size_t i = 2; i < places.size(); ++i) {
        // The second difference is zero for steady motion at whatever speed: 1.0, 1.5, 2.0 gives
        // 2.0 - 3.0 + 1.0 = 0, while a middle value of 1.6 gives -0.2.
        EXPECT_LT(length(places[i] - 2.0f * places[i - 1] + places[i - 2]), 0.001f) << "frame " << i;
    }
}

TEST(Views, EachViewFindsTheCarAtOnceHoweverFarItHasGone) {
    for (const int car : {Car::Accent, Car::G70}) {  // the G70's driver walks up to it first
        Drive drive({.car = car});
        drive.driver.getReady();
        ASSERT_TRUE(drive.speedUpTo(60));
        for (int press = 1; press <= 10; ++press) {
            drive.hands.tap(*drive.play.game.scene().find("Panel/View"));
            // Checked straight after the tap and again three seconds later, so a camera that
            // starts far off and catches up fails the first pass, and one that is left behind
            // fails the second.
            for (int check = 0; check < 2 && drive.cockpit.SWCameraV != ViewShown::kInterior; ++check) {
                const Camera& camera = *Camera::main(drive.play.game.scene());
                EXPECT_LT(length(seenBy(camera, drive.car.object(), kZero)), 0.4f) << car << camera.object().name;
                EXPECT_LT(distance(camera.object().position(), drive.position()), 46) << car << camera.object().name;
                drive.hands.wait(3);
            }
        }
    }
}

TEST(Views, LookingRoundStopsAtEightyDegreesAndSnapsBack) {
    Drive drive({});
    for (int press = 0; press < 4; ++press) drive.play.tap("Panel/View");
    const Object& eye = *drive.car.DownCamera;
    Input& input = drive.play.game.input();
    input.fingerDown(1, {640, 450});
    const auto yawAfterDragTo = [&](float x) {
        drive.play.frame();
        input.fingerMove(1, {x, 450});
        drive.play.frame();
        // deltaAngle brings the yaw into the range -180 to 180, so a turn to the left read as 280
        // becomes -80.
        return deltaAngle(0, eulerAngles(eye.localRotation()).y);
    };
    // 100 pixels give 24 degrees, or 0.24 a pixel. The next drag is 460 pixels from the start,
    // which would be 110.4 degrees, and is held at 80.
    EXPECT_NEAR(yawAfterDragTo(740), 24, 0.1f);
    EXPECT_NEAR(yawAfterDragTo(1100), 80, 0.1f);
    yawAfterDragTo(700);
    EXPECT_NEAR(yawAfterDragTo(300), -80, 0.1f);
    input.fingerUp(1, {300, 450});
    // The finger is already up, so this move must turn nothing, and the view must be back at zero
    // within the two frames that the helper runs.
    EXPECT_NEAR(yawAfterDragTo(310), 0, 0.01f);
}

TEST(Shadow, LiesOnTheSlope) {
    Drive drive({});
    drive.driver.getReady();
    ASSERT_TRUE(drive.driver.drive({{kZero, kTestSlopeFoot - kForward * 10.0f, kTestSlopeFoot + kForward * 0.5f}}));
    const Object& shadow = *drive.play.game.scene().find("CarShadow");
    for (const Vertex& vertex : shadow.get<MeshRenderer>()->mesh->vertices()) {
        const Vec3 point = shadow.pointToWorld(vertex.position);
        // The expected height is 0 before the slope's foot and grows by kTestSlope a metre beyond
        // it, so one formula serves corners of the shadow on either side of the foot.
        EXPECT_NEAR(point.y, std::max(point.z - kTestSlopeFoot.z, 0.0f) * kTestSlope, 0.02f);
    }
}

}  // namespace
}  // namespace kb
