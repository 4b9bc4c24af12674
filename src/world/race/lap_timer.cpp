/*
 * Works the race clocks frame by frame. Checkpoints only write TrackSetp; onFrame turns it into
 * progress in TrackChk, and completeLap compares the lap with the stored best and clears the
 * clocks. One float, mytimer10, serves first the count-down and then the lap, with CountChk
 * telling which. StartLamps only reads the timer's state.
 */
#include "world/race/lap_timer.h"

#include <fmt/core.h>

#include "common/settings.h"
#include "engine/game.h"

namespace kb {
namespace {

struct ClockTime {
    int minutes, seconds, hundredths;
};

/// Each part truncated towards zero.
ClockTime split(float time) {
    // For example, 83.456 s gives 1 minute, 23 seconds and 45 hundredths.
    return {static_cast<int>(time / 60), static_cast<int>(time) % 60, static_cast<int>(time * 100) % 100};
}

int hundredths(int minutes, int seconds, int fraction) {
    // The parts 1, 23 and 45 make 45 + 2300 + 6000 = 8345.
    return fraction + 100 * seconds + 6000 * minutes;
}

/// Lower than this, a stored best is no record at all.
constexpr int kNoRecord = 10;  // hundredths
/// A stored best of this many minutes or more is no record either; so is one whose seconds or hundredths are off the
/// clock.
constexpr int kLongestBest = 1000;

ClockTime storedBest(const Store& store) {
    const ClockTime best{store.get(keys::kBestLapMinutes), store.get(keys::kBestLapSeconds),
                         store.get(keys::kBestLapHundredths)};
    const bool onTheClock = best.minutes >= 0 && best.minutes < kLongestBest && best.seconds >= 0 &&
                            best.seconds < 60 && best.hundredths >= 0 && best.hundredths < 100;
    // Zeros count as no record in completeLap, so the next lap replaces a stored best that is out
    // of range.
    return onTheClock ? best : ClockTime{0, 0, 0};
}

}  // namespace

void LapTimeJs::onCreate() {
    const Store& store = game().store();
    RacingChk = store.get(keys::kTimeAttack);
    TimeCanvas->setActive(RacingChk == 1);
    showBest();
    minutes = seconds = fraction = 0;
}

void LapTimeJs::showBest() {
    const ClockTime best = storedBest(game().store());
    Bminutes = best.minutes, Bseconds = best.seconds, Bfraction = best.hundredths;
    Besttimertext->setText(fmt::format("{}:{:02}:{:02}", Bminutes, Bseconds, Bfraction));
}

void LapTimeJs::completeLap() {
    showBest();
    const int PSumTime = hundredths(Pminutes, Pseconds, Pfraction);
    // The lap clock already includes the time off the track: a lap of 90 s with 5 s off compares
    // as 9500 hundredths, yet 90 s is what is stored.
    const int SumTime = hundredths(minutes, seconds, fraction) + PSumTime;
    const int BestSumTime = hundredths(Bminutes, Bseconds, Bfraction);
    if (SumTime < BestSumTime || BestSumTime <= kNoRecord) {
        Store& store = game().store();
        store.set(keys::kBestLapMinutes, minutes);
        store.set(keys::kBestLapSeconds, seconds);
        store.set(keys::kBestLapHundredths, fraction);
        showBest();
    }
    TrackChk = 0;
    mytimer10 = Pmytimer = 0;
    minutes = seconds = fraction = 0;
    Pminutes = Pseconds = Pfraction = 0;
    Ptimertext->setText("");
}

void LapTimeJs::onFrame() {
    // This runs before the clocks advance, so the lap is judged by the time last shown. TrackSetp
    // keeps its value between frames: going from 1 straight to 3 leaves TrackChk at 1 until 2 is
    // entered.
    if (TrackSetp == 1 && TrackChk == 4) completeLap();
    // Only in order, and a lap just completed starts the next.
    if (TrackSetp == TrackChk + 1) TrackChk = TrackSetp;

    const float frameTime = game().clock().frameTime();
    if (Togg1->on() && Togg2->on() && Togg3->on() && Togg4->on()) {
        Pmytimer += frameTime;
        const ClockTime off = split(Pmytimer);
        Pminutes = off.minutes, Pseconds = off.seconds, Pfraction = off.hundredths;
        Ptimertext->setText(fmt::format("{:02}:{:02}:{:02}", Pminutes, Pseconds, Pfraction));
    }

    if (CountChk == 1) {
        mytimer10 += frameTime;
        const ClockTime lap = split(mytimer10);
        minutes = lap.minutes, seconds = lap.seconds, fraction = lap.hundredths;
        timertext->setText(fmt::format("{:02}:{:02}:{:02}", minutes, seconds, fraction));
        return;
    }
    mytimer10 -= frameTime;
    seconds = static_cast<int>(mytimer10) % 60;
    Counttimertext->setText(fmt::format("{}", seconds));
    // The seconds are truncated, so this is reached as soon as less than 1 s remains. From 6 s,
    // the count-down thus lasts about 5 s.
    if (seconds == 0) {
        CountChk = 1;
        Counttimertext->setText("");
        // Drops the fraction left over, so that the lap starts from zero.
        mytimer10 = 0;
    }
}

// With five lamps, a count of 5 lights 5 + 1 - 5 = 1 lamp and a count of 1 lights all five.
void StartLamps::onFrame() {
    // The count-down shows 5 down to 1.
    const int lit = timer->CountChk == 1 ? 0 : lamps.count() + 1 - timer->seconds;
    for (int lamp = 0; lamp < lamps.count(); ++lamp) lamps[lamp]->setActive(lamp < lit);
}

}  // namespace kb
