#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "content/streets/carriageway.h"
#include "judging/road/road_faults.h"

namespace kb {

/// A lawful way through a junction, from one lane into one lane.
struct Movement {
    const Carriageway* in;
    int inLane;
    const Carriageway* out;
    int outLane;
    Instruction::Code turn;
    Path path;  ///< From the stop line to where the kerb runs straight again.
};

/// Its arms are numbered as the road test's judges number them: 1 south, 2 west, 3 north, 4 east.
struct Junction {
    static constexpr float kKerbRadius = 9;
    static constexpr float kRoundaboutRadius = 20;  ///< Of the middle of its lane.
    static constexpr float kIslandRadius = 15;

    struct Arm {
        const Carriageway* in = nullptr;  ///< Both null where there is no road.
        const Carriageway* out = nullptr;
    };

    const JunctionPlan& plan;
    std::array<Arm, 4> arms{};
    std::vector<Movement> movements{};

    Vec3 centre() const { return {plan.place.x, 0, plan.place.y}; }
    const Arm& arm(int number) const { return arms[(number + 3) % 4]; }
    int armOf(const Carriageway& way) const;
    /// The arm of a T-junction that has none opposite.
    int stem() const;
    /// As a Movement's path. Only at a roundabout may it lead back into the same arm.
    Path pathBetween(const Carriageway& in, int inLane, const Carriageway& out, int outLane) const;
    bool signalled() const { return plan.kind == JunctionKind::Crossing || plan.kind == JunctionKind::Tee; }
    /// A T-junction has none over the arm into which its stem turns left.
    bool hasZebra(int number) const;
    /// Metres from the centre to where that arm's kerb runs straight.
    float setBack(int number) const;
};

/// A plan worked out into lanes and the ways between them.
class StreetNetwork {
public:
    explicit StreetNetwork(StreetPlan plan);
    StreetNetwork(const StreetNetwork&) = delete;
    StreetNetwork& operator=(const StreetNetwork&) = delete;

    const std::deque<Junction>& junctions() const { return junctions_; }
    const std::deque<Carriageway>& carriageways() const { return carriageways_; }
    const std::optional<PackBlocks>& packBlocks() const { return plan_.packBlocks; }

    // These throw Miss for a name that the plan lacks.
    const Junction& junction(std::string_view name) const;
    const Carriageway& way(std::string_view from, std::string_view to) const;

private:
    StreetPlan plan_;
    std::deque<Junction> junctions_;
    std::deque<Carriageway> carriageways_;
};

}  // namespace kb
