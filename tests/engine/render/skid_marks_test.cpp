/*
 * Lays marks on a wall before the camera and checks the indices, the counts and the picture, then
 * tests the emitter that releases tyre smoke. Each call to lay a mark takes the index returned by
 * the one before, which is how a strip is joined; -1 starts a new strip.
 */
#include "engine/render/skid_marks.h"
#include "engine/render/tyre_particles.h"

#include "picture_test.h"

namespace kb {
namespace {

class SkidMarksTest : public PictureTest {
protected:
    SkidMarksTest() {
        marks.mostMarks = 6;
        frames();
    }
    SkidMarks& addMarks() {
        Object& object = scene().add("Skidmarks");
        object.add<MeshRenderer>(nullptr, materials::unlit(kRed));
        return object.add<SkidMarks>();
    }

    /// On a wall a metre ahead of the camera, facing it.
    int lay(float x, int previous) { return marks.add({x, 0, 1}, -kForward, 1, 1, 0.4f, previous); }

    // This initialiser runs before the constructor's body, which already uses the marks.
    SkidMarks& marks = addMarks();
};

TEST_F(SkidMarksTest, JoinsEachMarkToTheLastOfItsStripAndDrawsTheQuadsBetween) {
    EXPECT_TRUE(shows(kBlack));
    int last = lay(-0.8f, -1);
    EXPECT_EQ(last, 0);
    last = lay(-0.2f, last);
    last = lay(0.4f, last);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(marks.quadCount(), 2);
    EXPECT_TRUE(shows(kRed));
    // The strip reaches from -0.2 to 0.2 m where the screen spans -1 to 1, so it fills 0.4 to 0.6
    // of the height: 0.58 is inside and 0.65 outside.
    EXPECT_TRUE(shows(kRed, {0.5f, 0.58f})) << "0.4 m across";
    EXPECT_TRUE(shows(kBlack, {0.5f, 0.65f}));

    EXPECT_EQ(lay(0.45f, last), last) << "too near to lay";
    // The mark is still laid, at the next index, but gets no quad to the one before.
    EXPECT_EQ(lay(7, last), 3) << "too far to join";
    lay(7.5f, -1);
    EXPECT_EQ(marks.markCount(), 5);
    EXPECT_EQ(marks.quadCount(), 2);
}

TEST_F(SkidMarksTest, OverwritesTheOldestOnceTheRingIsFullWithoutJoiningAcrossTheGap) {
    int last = -1;
    // Eight marks in a ring of six take the indices 0 to 5, then 0 and 1. The third mark is now
    // the oldest and its predecessor is overwritten, so six marks give five quads.
    for (int i = 0; i < 8; ++i) last = lay(0.5f * i, last);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(marks.markCount(), 6);
    EXPECT_EQ(marks.quadCount(), 5) << "the oldest left has lost the mark before it";

    marks.setEnabled(false);
    EXPECT_EQ(lay(5, last), -1);
}

TEST_F(SkidMarksTest, TheEmitterLetsOneParticleGoPerCallUnlessItsLastWasTooRecent) {
    Object& object = scene().add("TyreSmoke");
    auto& smoke = object.add<ParticleSystem>();
    smoke.lifetime = 10;
    auto& emitter = object.add<TyreParticleEmitter>();
    run(1);
    const float first = emitter.emit(kZero, kForward, kZero, 1, 0.2f, -1);
    EXPECT_FLOAT_EQ(first, static_cast<float>(game.clock().time()));
    // No time has passed since the first call, so the emitter hands back the time it was given and
    // lets nothing go.
    EXPECT_EQ(emitter.emit(kZero, kForward, kZero, 1, 0.2f, first), first);
    EXPECT_EQ(smoke.count(), 1);
    frames(3);
    EXPECT_GT(emitter.emit(kZero, kForward, kZero, 1, 0.2f, first), first);
    EXPECT_EQ(smoke.count(), 2);
}

}  // namespace
}  // namespace kb
