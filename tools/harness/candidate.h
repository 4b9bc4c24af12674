#pragma once

#include "content/city/test_city.h"
#include "content/road_test/test_route.h"
#include "harness/test_driver.h"

namespace kb {

/// Takes the road test as an examiner would wish. It knows the city's streets, and sees their signals as they show at
/// this moment and the traffic round it.
class Candidate {
public:
    /// Goes where the examiner's voice and the arrows say, without knowing the route.
    bool followsDirections = false;

    explicit Candidate(TestDriver& driver);

    /// From sitting down to parked. False if a panel halts it on the way, or if it cannot get on.
    [[nodiscard]] bool takeTest();
    /// The road that it is on and how far along, for a failing test to tell.
    std::string whereabouts() const;

private:
    enum class Indicator { Off, Left, Right };
    /// A line across the path that it may cross only in one phase.
    struct Gate {
        float along;  ///< Metres of the path at which the bumper is on the line.
        Ref<Signal> signal;
        float go;
        std::function<bool()> alsoNeeds = {};
        std::optional<bool> tooLateToStop = {};  ///< Decided once, when it sees the signal change.
    };
    struct Plan {
        Path path;
        std::vector<Gate> gates = {};
        bool stopAtEnd = false;
        /// Runs every frame after the road has had its say.
        std::function<void(Intent&)> watch = {};
    };

    // candidate.cpp: what to do next
    void pullOut();
    void driveToEndOfRoad();
    std::optional<Instruction::Code> instruction();
    void changeLane(int lane, float from, float deadline);
    void cross(const Stage& stage);
    void turnRound(const Stage& stage);
    void park();
    void arriveOn(const Carriageway& way, int lane);

    // candidate_senses.cpp: how to do it safely
    void follow(Plan plan);
    float stopFor(Plan& plan, const Route& route, float along) const;
    float stopForTraffic(const Route& route, float along) const;
    float speedLimit() const;
    bool isFree(const Carriageway& way, Stretch along, Stretch across, float notice) const;
    void indicate(Indicator side);
    float along() const { return placeOn(*way_, driver_.axlePoint(0.5f)).y; }
    /// Offset and distance along a straight road.
    static Vec2 placeOn(const Carriageway& way, Vec3 point);
    Path laneAhead(float until) const;

    TestDriver& driver_;
    const StreetSignals& signals_;
    TestRoute route_;
    std::vector<Ref<Object>> traffic_;

    const Carriageway* way_;
    int lane_;
    std::size_t stage_ = 0;
    std::optional<Instruction::Code> heard_;
    bool waitedInNeutral_ = false;  ///< On this road.
};

}  // namespace kb
