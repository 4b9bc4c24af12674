#pragma once

#include <vector>

#include "harness/playtest.h"

namespace kb {

/// What the benchmark does in one scene.
struct Workload {
    std::string_view scene;
    /// Writes the settings that the scene is to start with.
    void (*prepare)(Playtest&);
    /// Gets going, unmeasured: belt, engine, gear.
    void (*begin)(Playtest&);
    /// Plays on for that many seconds.
    void (*play)(Playtest&, float seconds);
};

const std::vector<Workload>& workloads();

}  // namespace kb
