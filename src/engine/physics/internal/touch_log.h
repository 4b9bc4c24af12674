#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/internal/proxy_id.h"

namespace kb {

/// Turns the pairs that touch in each step into beginnings, continuations and ends.
class TouchLog {
public:
    enum Phase { kEnter, kStay, kExit, kPhaseCount };
    struct Event {
        IdPair pair;
        Phase phase;
    };

    /// Takes the pairs in order. Exits come first, so that one zone is left before its neighbour is entered.
    std::vector<Event> update(std::vector<IdPair> touching) {
        std::vector<Event> events;
        for (const IdPair& pair : touching_) {
            if (!std::ranges::binary_search(touching, pair)) events.push_back({pair, kExit});
        }
        for (const IdPair& pair : touching) {
            events.push_back({pair, std::ranges::binary_search(touching_, pair) ? kStay : kEnter});
        }
        touching_ = std::move(touching);
        return events;
    }

private:
    std::vector<IdPair> touching_;
};

}  // namespace kb
