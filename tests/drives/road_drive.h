#pragma once

#include "common/fault_log.h"
#include "common/scene_names.h"
#include "harness/candidate.h"
#include "judging/road/scene_juhang.h"
#include "support/drive_test.h"

namespace kb {

/// The road test's own codes as they are, and those of the hub's panel negated.
inline std::vector<int> codesRaised(Scene& scene) {
    std::vector<int> codes;
    for (const auto& [test, code] : scene.system<FaultLog>().faults) {
        codes.push_back(test == FaultLog::Test::Road ? code : -code);
    }
    return codes;
}

}  // namespace kb
