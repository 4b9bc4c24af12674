#pragma once
// The race track's clocks: a count-down, then the lap clock, and a penalty clock that runs while every wheel is off
// the track. Four checkpoints passed in order make a lap.

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace kb {

/// Times laps and keeps the best in the store. A lap that leaves the track counts its time off it twice over when it
/// is compared with the best, but the best is kept and shown without it.
class LapTimeJs : public Component {
public:
    Ref<Object> TimeCanvas;  ///< Shown only for a time attack.
    Ref<Text> timertext;
    Ref<Text> Ptimertext;
    Ref<Text> Besttimertext;
    Ref<Text> Counttimertext;
    /// On while their wheel is off the track.
    Ref<Toggle> Togg1;
    Ref<Toggle> Togg2;
    Ref<Toggle> Togg3;
    Ref<Toggle> Togg4;

    int TrackSetp = 0;  ///< The checkpoint last entered.
    int TrackChk = 0;   ///< How many checkpoints of this lap have been passed in order.

    // The clocks, as shown
    int minutes = 0, seconds = 0, fraction = 0;
    int Pminutes = 0, Pseconds = 0, Pfraction = 0;
    int Bminutes = 0, Bseconds = 0, Bfraction = 0;
    int CountChk = 0;  ///< 1 once the count-down is over.

private:
    void onCreate() override;
    void onFrame() override;
    void completeLap();
    void showBest();

    int RacingChk = 0;
    float mytimer10 = 6;  ///< Seconds: of the count-down, then of the lap.
    float Pmytimer = 0;   ///< Seconds off the track in this lap.
};

/// The start's lamps, which come on one by one as the count-down runs and go out together when it ends.
class StartLamps : public Component {
public:
    Ref<LapTimeJs> timer;
    List<Ref<Object>> lamps;

private:
    void onFrame() override;
};

/// A checkpoint: whatever enters it tells the timer its number, 1 to 4, 1 being the start line.
class TrackSetp : public Component {
public:
    Ref<LapTimeJs> imt;
    int TrackSetpNum = 1;

private:
    void onTriggerEnter(Collider& /*other*/) override { imt->TrackSetp = TrackSetpNum; }
};

}  // namespace kb
