#pragma once

#include "content/city/test_city.h"
#include "harness/test_driver.h"

namespace kb {

/// Drives about the test city for that long, from the carriageway that the car is on:
/// it takes any turn that its lane allows, waits at signals and zebra crossings, and keeps behind the traffic.
/// Returns the metres covered.
float tourCity(Playtest& play, const Carriageway& first, float seconds, std::uint64_t seed);

TestCity& testCityOf(Playtest& play);
/// Whether a light in that phase lets that turn go.
bool letsGo(const TrafficLight& light, Instruction::Code turn);

}  // namespace kb
