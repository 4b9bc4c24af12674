#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "harness/playtest.h"

namespace kb {

/// Carries out one line of a script and gives its answer. Throws if it cannot.
nlohmann::json runCommand(Playtest& play, const std::string& line);

}  // namespace kb
