#pragma once

// The state of a drive. The car, the judges, the presentation and the walking driver read and write it directly.
// A flag is an int that holds 0 or 1.

#include <string>

namespace kb {

/// The positions of the gear lever.
namespace Lever {
enum Position : int { Park, Reverse, Neutral, Drive };
}  // namespace Lever

/// The values of `checkScene`.
namespace TestKind {
enum Code : int {
    Road,  ///< Also every scene without a test.
    Course,
};
}  // namespace TestKind

/// The values of `audiovar` outside the course test.
namespace RoadStep {
enum Number : int {
    FirstFrame,
    Belt,
    Engine,
    ParkingBrake,
    Gear,
    Signal,
    Driving,
    FinishCrossed = 28,
    Parking,
    Finished
};
}  // namespace RoadStep

/// The values of `SWCameraV`, named after the view that is on the screen while it holds them.
namespace ViewShown {
inline constexpr float kChase = 0.5f;
inline constexpr float kLookAt = 1;
inline constexpr float kOrbit = 2;
inline constexpr float kTop = 3;
inline constexpr float kInterior = 0;
}  // namespace ViewShown

/// How the switches stand.
struct CockpitState {
    int keyswnum = 0;       ///< The engine runs.
    int keyready = 0;       ///< The key may be turned. A test sets it when it is ready; other scenes from the start.
    int Brakejunbi = 0;     ///< At the last turn of the key the brake was held, with the clutch if there is one.
    int sidegearswnum = 0;  ///< The parking brake is released.
    int StickGear = 0;      ///< The manual gear as last seen.
    int breakon = 0;        ///< The brake pedal is held; the car writes it.
    int SpeedCom = 0;       ///< The speed on display.

    int safebeltsw = 0;  ///< The belt is fastened.
    int safeswnum = 0;   ///< Always the same.
    int beltchk = 0;     ///< The belt may be fastened.

    int lightsw = 0;  ///< Low beam.
    int lightswnum = 0;
    int lightupsw = 0;  ///< High beam.
    int lightupswnum = 0;
    int wipersw2 = 0;    ///< The wipers run.
    int wiperIvksw = 1;  ///< Their switch is ready: 0 from a press until the end of the sweep.

    int arrowlight1 = 0;      ///< Left signal.
    int arrowlight2 = 0;      ///< Right signal.
    int dangerlight = 0;      ///< Hazard lights.
    int arrowLChk = 0;        ///< The steering has just cancelled the left signal, which still counts as given.
    int arrowRChk = 0;        ///< Likewise the right.
    float mytimerArrow1 = 5;  ///< Seconds for which the left signal must still be on before a change of lane.
    float mytimerArrow2 = 4;  ///< Likewise the right.

    int DoorChk = 0;       ///< The driver's door is open.
    int DoorIkChk = 0;     ///< It is on the move.
    int PersonBtnOn = 0;   ///< The walking driver has sat down, so may fasten the belt or get out again.
    int PersonOutChk = 0;  ///< The walking driver's next arrival at the open door is a return to the wheel.
    int CarCamerachk = 0;  ///< The view to come back to from a walk: 1 chase, 2 top, 3 interior, 4 orbit.
    int OnFoot = 0;        ///< 1 while the driver is out of the car.
    int Airhover = 0;      ///< The car hovers.

    float SWCameraV = ViewShown::kChase;
    int HideUi = 0;  ///< The controls are invisible.
};

/// Copies of stored settings, taken when the scene starts.
struct DriveOptions {
    int SaveData = 0;   ///< The highest course stage that is open.
    int SaveData2 = 0;  ///< The car index.
    int SceneChk = 0;   ///< The play mode.
    int PersonActive = 0;
    int FPSActive = 0;
    int NitroActive = 0;
    int NaviActive = 0;
    int DamageActive = 0;
    int PedalChk = 0;
    std::string LangData;  ///< The language's name.
};

/// How far a test has come.
struct TestProgress {
    static constexpr int kWholeCourse = 100;

    int checkScene = TestKind::Road;
    int audiovar = 0;                ///< The step of the guided test.
    int score = 100;                 ///< Of the course test; the road test's scorer has its own.
    int Buttoncheck = kWholeCourse;  ///< Or the section, 0..8, that is being practised.
    int randomvar = 0;               ///< 0 or 1: which sudden stop is live, and which signal the examiner asks for.
    int timesvar = 1;                ///< The attempt at starting, or at moving off.
    int AniImsi = 0;                 ///< Which of the starting hints have been shown.
    int AniImsi2 = 0;                ///< A stall has just been marked.
    int speedchk = 0;                ///< The road test's speed warning is on display.

    int gamjumsw = 0;     ///< The current check has already marked a misuse.
    int gamjumkey = 0;    ///< A fault's sound has begun.
    int gamjumokchk = 0;  ///< The fault panel has been closed.
    int gamjumvar = 0;    ///< The gear check has been missed.

    float mytimer540 = 540;  ///< Seconds left for the course.
    float mytimer10 = 10;    ///< Seconds left for the current step.
    float mytimer5sec = 5;   ///< Seconds left to start the engine.

    // The judges write these.
    int z = 0;            ///< Progress through the start zones.
    int endvar = 0;       ///< The end line has been reached.
    int endboxc = 0;      ///< The end box has been reached.
    int Rightturn = 0;    ///< 7 while the car waits to turn right.
    int DolBalVar = 0;    ///< The live sudden stop has been reached.
    int SpeedVar = 0;     ///< Progress through the acceleration section.
    int SpeedVar2 = 0;    ///< The course's speed limit is suspended.
    int Tvar = 0;         ///< Progress through the T-parking section,
    int TvarChk = 0;      ///< with its latches.
    int TparkingChk = 0;  ///< The car has been parked there.
    int Uvar = 0;         ///< Progress over the slope; 77 after a correct stop. The rest are its latches.
    int UvarChk = 0;
    int UvarChk2 = 0;
    int UvarChk3 = 0;
    int UvarChk7 = 0;
    int UvarChk8 = 0;
};

}  // namespace kb
