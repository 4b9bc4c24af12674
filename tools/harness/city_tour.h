#pragma once

#include "content/city/test_city.h"
#include "harness/test_driver.h"

namespace kb {

/// The streets and the signals of the scene's town: the test city or the open city.
struct Town {
    const StreetNetwork& streets;
    const StreetSignals& signals;
};
Town townOf(Playtest& play);

/// Drives about the town for that long, from the carriageway that the car is on:
/// it takes any turn that its lane allows, waits at signals and zebra crossings, and keeps behind the traffic.
/// Returns the metres covered.
float tourCity(Playtest& play, const Carriageway& first, float seconds, std::uint64_t seed);
/// The same along those carriageways in turn, from the first, on which the car is; it ends once it has turned into the
/// last, still moving, with the driver's hands where they were.
void driveAlong(Playtest& play, TestDriver& driver, const std::vector<const Carriageway*>& ways);

/// Over into the kerb lane from a point near the car and along it to the stop line, through the junction and on along
/// the next carriageway for `onFor` metres beyond its kerb's start.
Path throughJunction(Vec3 from, const Carriageway& in, const Carriageway& out, float onFor);

/// Whether a light in that phase lets that turn go.
bool letsGo(const TrafficLight& light, Instruction::Code turn);

}  // namespace kb
