/*
 * Goes through the carriageways one by one and puts up the signs that the road data of each calls
 * for. Places are distances along the carriageway in its own direction, which besideKerb turns
 * into sites on the footway, so each direction of a road is signed for its own traffic.
 */
#include "content/roads/paving.h"
#include "content/scenery/barriers.h"
#include "content/scenery/furniture.h"
#include "content/streets/street_surfaces.h"

namespace kb {
namespace {

void signSchoolZone(Scenery& scenery, const Carriageway& way) {
    // The road's zone in this carriageway's own distances: its traffic enters at `from`, with the
    // warning 25 ahead of that, and leaves at `to`.
    const Stretch zone = way.own(*way.road.schoolZone);
    addSign(besideKerb(scenery, way, zone.from - 25), Sign::School, "어린이 보호구역");
    addSign(besideKerb(scenery, way, zone.from), Sign::Limit30, "여기부터");
    addSign(besideKerb(scenery, way, zone.to), Sign::Limit50, "보호구역 해제");
    addFence(scenery, paths::offset(way.line(zone, way.kerbOffset()), 0.35f, kKerbHeight), Fence::School);
}

void signCarriageway(Scenery& scenery, const Carriageway& way) {
    const auto beside = [&](float along) { return besideKerb(scenery, way, along); };
    if (way.road.kind != RoadKind::Drive) addSign(beside(way.open().from + 22), Sign::Limit50);
    if (way.road.schoolZone) signSchoolZone(scenery, way);
    if (way.road.corner) addSign(beside(way.open().from + 60), Sign::Bend);
    if (way.road.uTurn && way.forwards) addSign(beside(way.stopLine() - 50), Sign::UTurn, "좌회전 신호시");
    if (way.to.plan.kind == JunctionKind::Roundabout)
        addSign(beside(way.stopLine()), Sign::Roundabout, "회전차량 우선");
    if (const std::optional<float> stop = way.busStop()) {
        addSign(beside(*stop), Sign::BusStop);
        // Six short of the sign and 3 behind the kerb, besides the depth of any bay there.
        addBusShelter(besideKerb(scenery, way, *stop - 6, 3).at(kZero, 90));
    }
}

}  // namespace

void signStreets(Scenery& scenery, const StreetNetwork& streets) {
    for (const Carriageway& way : streets.carriageways()) signCarriageway(scenery, way);
}

}  // namespace kb
