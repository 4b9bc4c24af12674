/*
 * Steps a lap timer through its countdown, its checkpoints and its penalty for leaving the track.
 * The tests play the part of the track: they write the checkpoint number and the four wheel
 * toggles straight into the timer and let frames run so that it sees them. The best lap is kept in
 * the store as minutes, seconds and hundredths, which the fixture joins into one number for
 * comparing.
 */
#include "world/race/lap_timer.h"

#include "common/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "support/game_test.h"

namespace kb {
namespace {

class LapTimer : public GameTest {
protected:
    LapTimeJs& timer = scene().add("Timer").add<LapTimeJs>();

    void SetUp() override {
        Canvas& canvas = addCanvas(scene(), "Canvas");
        timer.TimeCanvas = addRect(canvas, "TimeCanvas").object();
        for (Ref<Text>* text : {&timer.timertext, &timer.Ptimertext, &timer.Besttimertext, &timer.Counttimertext})
            *text = addText(canvas, "Text", {}, "");
        for (Ref<Toggle>* toggle : {&timer.Togg1, &timer.Togg2, &timer.Togg3, &timer.Togg4})
            *toggle = addRect(canvas, "Toggle").object().add<Toggle>();
    }

    void storeBest(int minutes, int seconds, int hundredths) {
        game.store().set(keys::kBestLapMinutes, minutes);
        game.store().set(keys::kBestLapSeconds, seconds);
        game.store().set(keys::kBestLapHundredths, hundredths);
    }
    int best() {
        const Store& store = game.store();
        return store.get(keys::kBestLapHundredths) + 100 * store.get(keys::kBestLapSeconds) +
               6000 * store.get(keys::kBestLapMinutes);
    }
    void pass(std::initializer_list<int> checkpoints) {
        // A frame for each number, since the timer would otherwise see just the last one written.
        for (const int checkpoint : checkpoints) {
            timer.TrackSetp = checkpoint;
            frames();
        }
    }
    void offTrack(bool off) {
        for (const Ref<Toggle>& toggle : {timer.Togg1, timer.Togg2, timer.Togg3, timer.Togg4}) toggle->setOn(off);
    }
};

TEST_F(LapTimer, CountsDownFiveSecondsAndThenTimesTheLap) {
    frames();
    EXPECT_EQ(timer.Counttimertext->text(), "5");
    EXPECT_EQ(timer.Besttimertext->text(), "0:00:00");
    run(4.9f);
    EXPECT_EQ(timer.CountChk, 0);
    run(0.2f);
    EXPECT_EQ(timer.CountChk, 1);
    EXPECT_EQ(timer.Counttimertext->text(), "");
    run(61.5f);
    EXPECT_EQ(timer.timertext->text().substr(0, 6), "01:01:");
}

TEST_F(LapTimer, ALapIsTheBestOnlyIfItsTimeWithThatOffTheTrackIsLess) {
    struct Case {
        int storedBest;  ///< Hundredths.
        float offTrack;  ///< Seconds of the lap.
        bool isBest;
    };
    // Gets past the five seconds of countdown, before which no lap is timed.
    run(6);
    pass({1, 2, 3, 4, 1});  // from now on each lap starts with the clocks at 0
    // A lap of 64 s against a stored 65.2 s, or 63 s, or none, or less than a tenth.
    for (const auto& [storedBest, offTrack, isBest] :
         {Case{6520, 0, true}, Case{6520, 2, false}, Case{6300, 0, false}, Case{0, 30, true}, Case{10, 2, true}}) {
        SCOPED_TRACE(testing::Message() << storedBest << " " << offTrack);
        // 6520 is split into 1 minute, 5 seconds and 20 hundredths.
        storeBest(storedBest / 6000, storedBest / 100 % 60, storedBest % 100);
        // With 2 s off the track the clock still shows 64 s, but 66 s are compared with the stored
        // 65.2 s, so the record stands.
        run(64 - offTrack);
        // The case's own offTrack hides the method of that name, hence this->.
        this->offTrack(true);
        run(offTrack);
        this->offTrack(false);
        pass({2, 3, 4});
        // Read before checkpoint 1 is passed, because that ends the lap and sets the clocks back.
        const int lap = timer.minutes * 6000 + timer.seconds * 100 + timer.fraction;
        pass({1});
        EXPECT_EQ(best(), isBest ? lap : storedBest);  // kept without the time off the track
        EXPECT_EQ(timer.Ptimertext->text(), "");
        EXPECT_EQ(timer.TrackChk, 1);  // and the next lap has begun
    }
}

TEST_F(LapTimer, CheckpointsCountOnlyInOrderAndThePenaltyClockPausesOnTheTrack) {
    storeBest(9, 0, 0);
    run(6);
    // The 3 comes before the 2 and doesn't count, so the 4 and 1 after it don't finish a lap and
    // the nine minutes stay.
    pass({1, 3, 2, 4, 1});
    EXPECT_EQ(best(), 9 * 6000);
    pass({2, 3, 4});
    offTrack(true);
    run(1);
    // One wheel back on the track is enough to stop the penalty clock.
    timer.Togg3->setOn(false);
    run(1);
    timer.Togg3->setOn(true);
    run(1);
    EXPECT_NEAR(timer.Pseconds * 100 + timer.Pfraction, 200, 2);  // two of the three seconds
    pass({1});
    EXPECT_LT(best(), 9 * 6000);
}

}  // namespace
}  // namespace kb
