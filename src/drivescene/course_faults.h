#pragma once

namespace kb {

/// The codes that GearSwich::gamjumwin takes. The road test's scorer has a table of its own under the same numbers.
namespace CourseFault {
enum Code : int {
    ActedEarly = 1,  ///< While the examiner was still speaking.
    WrongControl = 2,
    TooLate = 3,
    SuddenStopMissed = 4,
    RedLight = 5,
    OffCourse = 6,
    NoSignalAtCrossing = 7,
    ParkingOutOfOrder = 8,
    ParkingSkipped = 9,
    NoStopOnHill = 10,
    RolledBack = 11,
    RolledFarBack = 12,
    TooSlowInSection = 13,  ///< The acceleration section.
    LineTouched = 14,
    HillStartLate = 15,
    Speeding = 16,
    EngineStopped = 17,
    BlockedCrossing = 18,
    ParkingLineTouched = 19,
    ParkingTooLong = 20,
    KerbHit = 21,
    NoSignal = 29,
    NoSignalAtStart = 39,
    SignalLeftOn = 40,
    NoSignalAtFinish = 41,
    Passed = 45,
    Failed = 46,
    NeverStarted = 47,  ///< Three attempts at starting the engine, or at moving off.
    Collision = 48,
    NearCollision = 49,
    ParkedInWrongLane = 50,
    OverTime = 51,
    GotOut = 52,
    Parked = 77,  ///< No fault: the T-parking is done.
    NoParkingBrake = 202,
};
}  // namespace CourseFault

}  // namespace kb
