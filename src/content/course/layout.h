#pragma once

// The one description of the test course: a ring road round four lawns, with a signalled crossing in the middle. The
// roads, the paint, the judges' zones, the maps and the test driver's path all come from it.
//
// Plan coordinates are metres east (x) and north (z) of the crossing. The route starts southwards on the west side,
// climbs the hill, turns up through the crossing, parks on the north side, comes back through the crossing from the
// east, turning left, and then follows the ring by the east and the north to the finish.

#include <array>

#include "content/scenery/paths.h"
#include "drivescene/course/course_steps.h"

namespace kb::course {

/// Puts the ring's middle where the map on the driving screen expects it.
inline constexpr Vec3 kCrossing{97, 0, 277};

// The middle lines of the ring.
inline constexpr float kWest = -34, kEast = 58, kSouth = -80, kNorth = 80;

inline constexpr float kLaneWidth = 4.5f;
inline constexpr float kShoulder = 0.7f;  ///< From the edge line to the kerb.
inline constexpr float kHalfRoad = kLaneWidth + kShoulder;
/// From a junction's middle to its stop lines; also the radius of the ring's bends.
inline constexpr float kJunction = 14;

enum Heading : int { North = 0, East = 90, South = 180, West = 270 };

inline Vec3 plan(float x, float z, float height = 0) {
    return kCrossing + Vec3(x, height, z);
}
/// On a road's middle line.
Pose onRoad(float x, float z, Heading heading);
/// In the middle of the lane that heads that way, beside that point of the middle line.
Pose inLane(float x, float z, Heading heading);

// The hill, by metres from its foot.

inline constexpr float kHillFoot = -16;  ///< z
inline constexpr float kGradient = 0.1f;
inline constexpr float kHillClimb = 18, kHillLength = 40;
inline constexpr float kHillBoxFrom = 6, kHillBoxTo = 15;
/// In the lane, and pitched with the slope.
Pose onHill(float along);
/// The road's middle line.
Path hillProfile();

/// The T-parking's bay, on the right of the north side. It must open towards +z.
struct Bay {
    static constexpr float kX = 26;
    static constexpr float kMouth = kNorth - kLaneWidth;  ///< z
    float width = 4;                                      ///< Between its lines.
    float depth = 7.5f;
};
/// The bus gets a larger one.
Bay bayFor(int car);
// In between these, in x, the whole width of the north side is for parking.
inline constexpr float kParkingFrom = 15, kParkingTo = 43;

// The rest, in z.
inline constexpr float kStart = 26;
inline constexpr float kFinish = 41;
inline constexpr float kFastFrom = 14, kFastTo = 53;  ///< The acceleration section, on the east side.

/// The stop lines of the two passes through the crossing.
std::array<Pose, 2> stopLines();
/// Where the sudden stop comes, by `randomvar`.
std::array<Pose, 2> suddenStops();

/// Clockwise.
std::vector<Path> lawns(const Bay& bay);
/// Anticlockwise, so that as with the lawns the road lies on its left.
Path outerKerb();
/// Where the grounds are entered by a road from the south, which meets the ring at x = 0 of its south side.
struct Gate {
    float width;  ///< Of the gap left for the road in the kerb, the fence and all that lines them.
    float south;  ///< z, beyond which the grounds end.
};
/// That much parallel to the outer kerb, to its right, with the gap of the gate.
Path outerKerb(const Gate& gate, float right);
/// The yellow lines between the lanes.
std::vector<Path> centreLines();
/// The middle lines of the ring and of the two roads across it.
std::vector<Path> roads();

/// Along the middle of the lanes from the start to the finish, passing the bay by.
const Path& route();
/// Metres along the route to the place on it that is nearest the point.
float alongRoute(Vec3 point);

struct Stage {
    Pose start;
    Pose end;
};
Stage stage(CourseStage::Number number);

}  // namespace kb::course
