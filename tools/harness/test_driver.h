#pragma once

#include <limits>

#include "harness/hands.h"
#include "harness/route.h"

namespace kb {

/// What the driver means to do at this moment of a leg. A test's `watch` may change the last three.
struct Intent {
    float along;            ///< Metres of the path that lie behind the guide point.
    float speed;            ///< On the speedometer.
    float stopAt;           ///< Metres along the path; the driver waits there for as long as this stays.
    bool finished = false;  ///< Ends the leg at once.
};

/// A stretch to be driven.
struct Leg {
    Path path;         ///< In the order of travel, also when backing. It must begin near the car.
    float speed = 15;  ///< On the speedometer; the driver slows for bends unasked.
    bool backwards = false;
    bool stopAtEnd = true;
    /// The point of the car that keeps to the path and stops at its end: 0 the middle of the rear axle, 1 of the front
    /// one. Backing, it is always the rear.
    float guide = 0.5f;
    float timeLimit = 120;  ///< seconds
    /// Runs every frame, to obey signals and traffic or to work the switches.
    std::function<void(Intent&)> watch;
};

struct LegReport {
    enum Outcome { Arrived, OutOfTime, Halted };  ///< Halted: a panel stopped the game.

    Outcome outcome = OutOfTime;
    float mostOffset = 0;  ///< Metres by which the guide point strayed from the path.
    float mostSpeed = 0;
    float shortBy = 0;  ///< Metres from the guide point to the path's end; negative beyond it.

    explicit operator bool() const { return outcome == Arrived; }
};

/// Drives as a player does. It looks at the world, but acts only through its hands.
class TestDriver {
public:
    Hands hands;

    // A learner's failings.
    float reactionTime = 0;  ///< Seconds before the steering answers the road, and the feet answer `watch`.
    float wander = 0;        ///< Metres that it drifts to each side of the path.

    explicit TestDriver(Playtest& play) : hands(play), play_(play) {}

    GearSwich& cockpit() const { return hands.cockpit(); }
    CarControleScriptAndroid& car() const { return hands.car(); }

    // Each of these throws PlaytestError if the car does not do as it should, and leaves the foot on the brake.

    void fastenBelt();
    void startEngine();
    void setParkingBrake(bool applied);
    /// By the lever, or by clutch and stick, where Drive is first gear and Park is neutral.
    void select(Lever::Position position);
    /// All of the above, ready to drive off forwards.
    void getReady();
    void stop();

    /// Selects the gear for the direction first, if need be. After a leg that does not end in a stop, the wheel and the
    /// pedals stay as they were for the next.
    [[nodiscard]] LegReport drive(const Leg& leg);
    /// A manual gear, on the move.
    void shift(int gear);

    /// On the car's middle line at the height of its hubs; `share` is as Leg::guide.
    Vec3 axlePoint(float share) const;
    float wheelbase() const;
    /// Metres from that point to the front bumper, for stopping short of a line.
    float noseAhead(float share = 0.5f) const;
    float heading() const { return eulerAngles(car().object().rotation()).y; }
    /// A path that begins at that point of the car and leads the way it faces, or the opposite way.
    PathPen ahead(float share = 0.5f) const { return {axlePoint(share), heading()}; }
    PathPen behind() const { return {axlePoint(0), heading() + 180}; }

private:
    bool manual() const { return hasManualGearbox(car().carIndex()); }
    void require(const std::function<bool()>& condition, std::string_view failure, float limit = 1);
    float wheelAngleFor(const Route& route, float along, float guide, bool backwards) const;
    Pedal pedalFor(float speed, float wanted) const;
    void keepInGear();

    Playtest& play_;
};

}  // namespace kb
