#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace kb {

/// The penalty codes that the two scorers have raised since the scene loaded. The game only writes it; tests and tools
/// read it.
class FaultLog : public SceneSystem {
public:
    enum class Test { Course, Road };
    struct Fault {
        Test test;
        int code;

        bool operator==(const Fault&) const = default;
    };

    std::vector<Fault> faults;

    explicit FaultLog(Scene& /*scene*/) {}
};

}  // namespace kb
