#pragma once

namespace kb {

/// The slots of the message table that have a use of their own. Below 60, and at 77, a slot describes the course fault
/// of the same number.
namespace Message {
enum Slot : int {
    NoParkingBrake = 22,  ///< For fault 202.
    BrakeFirst = 60,
    RoadTestEnding = 61,
    SchoolZone = 62,
    Crossing = 63,
    TooFast = 64,
    SchoolZoneLeft = 65,
    LeverToDrive = 69,
    ClutchFirst = 70,
    FastenBelt = 71,
    ReleaseParkingBrake = 72,
    StickToFirst = 73,
    SignalLeft = 74,
    PullIn = 75,
    ParkInP = 76,
    ParkInFirst = 78,
    AwaitResult = 79,
    ParkedElsewhere = 80,
    PassDetail = 118,
    FailDetail = 119,
};
}  // namespace Message

/// The spoken phrases.
namespace Phrase {
enum Number : int {
    RouteStart = 1,
    NavigationOff,
    Arrived,
    TurnRight,
    TurnLeft,
    StraightOn,
    NewRoute,
    TurnRound,
    RightIn300,
    RightIn100,
    LeftIn300,
    LeftIn100,
    StraightIn300,
    StraightIn100,
    StraightHere,
    Deduction,
    Disqualified,
    EndAhead,
    ParkNow,
    Underpass,
    Roundabout,
    CrossingAhead,
    SchoolZone,
    SpeedLimit,
};
}  // namespace Phrase

inline constexpr int kLastPhrase = Phrase::SpeedLimit;

}  // namespace kb
