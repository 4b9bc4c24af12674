#pragma once

namespace kb {

/// The values of `audiovar` in the course test.
namespace CourseStep {
enum Number : int {
    Belt,
    Engine,
    EngineStarted,
    GearPrompt,
    IntoGear,
    OutOfGear,
    GearMissed,
    GearDone,
    LightPrompt,
    LightsOn,
    HighBeam,
    LowBeam,
    LightsOff,
    LightsDone,
    SignalOn,
    SignalGiven,
    SignalOff,
    SignalDone,
    WipersOn,
    WipersRunning,
    WipersOff,
    WipersDone,
    MoveOffPrompt,
    MoveOff,
    Driving,
    SuddenBrake,
    SuddenStopDone,
    SuddenRelease,
    DrivingOn,
    EndBox,
    EngineAgain = 112,
    SuddenHazards = 255,
    DevicesOnly = 999,  ///< The stage of the controls is over.
    NeverStarted = 4444,
};
}  // namespace CourseStep

/// The values of `Buttoncheck`, but for TestProgress::kWholeCourse.
namespace CourseStage {
enum Number : int { Controls, MovingOff, Hill, Bends, Crossing, Parking, SuddenStop, Acceleration, FullCourse, Count };
}  // namespace CourseStage

/// The values of `z`: how far the check of the signal at the start has come.
namespace StartSignal {
enum Progress : int { InBox, Left, Reminded, Done };
}  // namespace StartSignal

/// The course test's slots of the message table.
namespace CourseHelp {
enum Slot : int {
    FollowArrows = 66,
    ParkAhead,
    SpeedUpAhead,
    OverTime = 81,
    SlowDown,
    Listen,
    StartEngine,
    EngineMissed,
    Wait,
    GearMissed,
    LeverToDrive,
    StickToReverse,
    LeverToPark,
    StickToNeutral,
    LightsOn,
    HighBeam,
    LightsMissed,
    HighBeamMissed,
    LowBeam,
    LowBeamMissed,
    LightsOff,
    SignalOn,
    SignalMissed = 101,
    SignalOff,
    WipersOn,
    WipersOff,
    WipersMissed,
    MoveOff,
    MoveOffManual,
    MoveOffMissed,
    SignalAndGo,
    BrakeNow,
    MovedOffEarly,
    Stalled,
    BrakeMissed,
    HazardsOn,
    HazardsMissed,
    HazardsOff,
    SignalRight,
    HillGo = 121,
    InBay,
    NoseFirst,
    HillStop,
};
}  // namespace CourseHelp

}  // namespace kb
