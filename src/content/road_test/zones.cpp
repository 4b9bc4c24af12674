/*
 * Places the test's zones as children of one parent, a trigger being a marker with a box collider,
 * and gives judges and penalty lines the values they work with.
 */
#include "common/layers.h"
#include "content/road_test/test_builders.h"
#include "engine/physics/collider.h"

namespace kb::road_test {

Object& Zones::addMarker(std::string_view name, const Pose& pose) const {
    return parent_.addChild(name, pose.position, pose.rotation);
}

Object& Zones::addTrigger(const Pose& middle, Vec2 size) const {
    constexpr float kHeight = 16;  // from the floor of the underpass to well above the street
    Object& zone = addMarker("Zone", middle).setLayer(Layer::Zone);
    // The size is seen from above, so its y becomes the box's depth along the marker's z.
    zone.add<BoxCollider>(Vec3(size.x, kHeight, size.y)).setTrigger(true);
    return zone;
}

void Zones::wire(RoadJudge& judge) const {
    // Takes hub_.imt as it is at the time of the call.
    judge.imt4 = scorer_;
    judge.imt3 = hub_;
    judge.imt = hub_.imt;
}

GamjumLinecollider& Zones::addLine(PenaltyLine::Code code, const Carriageway& way, Stretch along,
                                   Stretch across) const {
    auto& line = add<GamjumLinecollider>(way, along, across);
    line.CollName = code;
    return line;
}

}  // namespace kb::road_test
