#pragma once

namespace kb {

/// The road test's penalty codes. Each is also the message slot of its text, but for WrongExitLane.
namespace RoadFault {
enum Code : int {
    SignalIgnored = 1,
    WrongExitLane = 5,
    Unexplained = 10,  ///< Costs points without a panel.
    PedestriansEndangered = 12,
    SolidLineCrossed = 14,
    CentreLineCrossed = 15,
    LeftTheRoad = 16,
    LaneNotKept = 17,
    HitStoppedTruck = 18,
    TooCloseToTruck = 19,
    StopLineOverrun = 20,
    NotInNeutralWhileWaiting = 22,
    StayedThroughGreen = 23,
    TurnTooFast = 24,
    WrongLaneAfterLeftTurn = 25,
    WrongLaneAfterRightTurn = 26,
    Speeding = 28,
    TurnNotSignalled = 29,
    UTurnNotSignalled = 31,
    LaneChangeNotSignalled = 32,
    SignalTooShort = 33,
    SignalLeftOn = 34,
    TwoLanesAtOnce = 35,
    OffRoute = 36,
    SchoolZoneSpeeding = 37,
    StartNotSignalled = 39,
    StartSignalLeftOn = 40,
    ParkingLineTouched = 41,
    Passed = 45,
    Failed = 46,
    RanTheSignal = 47,
};
}  // namespace RoadFault

/// What the route asks for next.
namespace Instruction {
enum Code : int { None, Left, Right, Straight, TurnAround };
}  // namespace Instruction

/// The four arms of a judged crossing are numbered 1 to 4, so that a left turn leads into the next. This is the arm
/// that a turn from `arm` leads into; 0 for any other instruction.
constexpr int armAfter(int arm, int instruction) {
    const int steps = instruction == Instruction::Left       ? 1
                      : instruction == Instruction::Straight ? 2
                      : instruction == Instruction::Right    ? 3
                                                             : 0;
    return steps == 0 ? 0 : (arm - 1 + steps) % 4 + 1;
}

}  // namespace kb
