// The plane that the car drives into: a transport with a ramp under its tail and another under its nose. Boarded, it
// taxis out, takes off along the runway, flies a circuit over the airport and lands, and taxis back to its stand.

#include "content/hud/hud_kit.h"
#include "content/hud/hud_layout.h"
#include "content/scenery/shapes.h"
#include "content/sounds/effects.h"
#include "content/world/airport_layout.h"
#include "content/world/airport_parts.h"
#include "content/world/site_kit.h"
#include "drivescene/gear_swich.h"
#include "engine/physics/collider.h"
#include "world/rides/rides.h"

namespace kb::airport {
namespace {

constexpr float kSpeed = 30;             // m/s, on the ground and in the air alike
constexpr float kRestAfterFlight = 600;  // s at the stand before it flies again by itself
constexpr float kDoorTime = 3;           // s for the ramps to go down or up
constexpr float kRampOpen = -13.3f;      // degrees: the rear ramp's foot on the ground
constexpr float kRampShut = 76;          // and raised against the hold
constexpr Color kHullWhite = rgb(0xF1F3F5), kBelly = rgb(0x9AA3AE), kStripe = rgb(0x2456A6), kTail = rgb(0xD23A32);

/// Lays out a flight as straights and arcs, climbing or sinking evenly over each.
struct FlightPen {
    std::vector<Vec3> points;
    Vec2 at;
    float heading;  ///< Degrees clockwise from +z.
    float height = 0;

    FlightPen(Vec3 start, float startHeading)
        : points{start}, at(start.x, start.z), heading(startHeading), height(start.y) {}

    static Vec2 way(float degreesFromNorth) {
        const float radians = glm::radians(degreesFromNorth);
        return {std::sin(radians), std::cos(radians)};
    }

    FlightPen& straight(float metres, float toHeight, float step = 25) {
        const int count = std::max(1, static_cast<int>(std::ceil(metres / step)));
        const Vec2 from = at;
        const float fromHeight = height;
        for (int i = 1; i <= count; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(count);
            add(from + way(heading) * (metres * share), glm::mix(fromHeight, toHeight, share));
        }
        return *this;
    }
    /// Positive turns right.
    FlightPen& turn(float angle, float radius, float toHeight) {
        const float side = angle > 0 ? 90.0f : -90.0f;
        const Vec2 centre = at + way(heading + side) * radius;
        const float fromHeading = heading, fromHeight = height;
        const int count = std::max(2, static_cast<int>(std::abs(glm::radians(angle)) * radius / 10));
        for (int i = 1; i <= count; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(count);
            heading = fromHeading + angle * share;
            add(centre - way(heading + side) * radius, glm::mix(fromHeight, toHeight, share));
        }
        return *this;
    }

private:
    void add(Vec2 place, float y) {
        at = place;
        height = y;
        points.emplace_back(place.x, y, place.y);
    }
};

/// From the stand out to the runway's east end, westwards into the air, round the airport, down onto the runway, and
/// back to the stand along the west taxiway: some 3.5 km.
std::vector<Vec3> flightPath() {
    const float runwayEast = kRunwayTo - 30;
    FlightPen pen(kStand, 0);
    pen.straight(30, 0)
        .turn(90, 30, 0)
        .straight(runwayEast - 30 - (kStand.x + 30), 0)
        .turn(-90, 30, 0)
        .straight(kRunwayZ - 30 - (kStand.z + 90), 0)
        .turn(-90, 30, 0)
        .straight(300, 0)     // the take-off run
        .straight(200, 40)    // the climb out
        .turn(-180, 180, 80)  // over the west end
        .straight(400, 80)    // back over the terminal
        .turn(-180, 180, 30)  // over the road, and round onto the runway's line
        .straight(200, 0)     // the landing
        .straight(240, 0)
        .turn(-90, 30, 0)
        .straight(kRunwayZ - 30 - 30 - (kStand.z - 55), 0)
        .turn(-90, 30, 0)
        .straight(kStand.x - 30 - (kRunwayFrom + 70 + 30), 0)
        .turn(-90, 30, 0)
        .straight(25, 0);
    return pen.points;
}

void addHull(Object& plane) {
    Scenery hull(plane);
    const Site site = hull.at(kZero);
    constexpr float kTop = 8, kHalf = 3.75f, kEnd = kHoldLength / 2;
    // The fuselage over the hold, glazed along its sides where the car rides so that the flight is seen from the
    // driving seat and the car from outside.
    constexpr float kGlassFrom = 2.4f, kGlassTo = 6.0f, kGlassEnd = kEnd - 2;
    // Below the glass, only the outside: a box there would hide the car from the driving seat.
    for (const float x : {-kHalf, kHalf}) {
        const Site side = site.at({x, 0, 0}, x > 0 ? 90.0f : -90.0f);
        shapes::wall(side.draw(Skin::Plain, kHullWhite), {kEnd, 1, 0}, {-kEnd, 1, 0}, kGlassFrom - 1);
    }
    site.draw(Skin::Plain, kHullWhite).roundedBox({0, 7, 0}, {2 * kHalf, kTop - kGlassTo, 2 * kEnd}, 0.9f, 2);
    site.draw(Skin::Plain, kBelly).box({0, 1.1f, 0}, {2 * kHalf - 0.1f, 0.2f, 2 * kEnd});
    for (const float x : {-kHalf + 0.1f, kHalf - 0.1f}) {
        site.draw(Skin::Pane, rgb(0x9FC8E0, 0.45f))
            .box({x, (kGlassFrom + kGlassTo) / 2, 0}, {0.06f, kGlassTo - kGlassFrom, 2 * kGlassEnd});
        MeshBuilder& frame = site.draw(Skin::Fixture, kHullWhite);
        for (float z = -kGlassEnd; z <= kGlassEnd + 0.01f; z += 2.6f)
            frame.box({x, (kGlassFrom + kGlassTo) / 2, z}, {0.2f, kGlassTo - kGlassFrom, 0.25f});
        for (const float end : {-1.0f, 1.0f})
            site.draw(Skin::Plain, kHullWhite)
                .box({x, (kGlassFrom + kGlassTo) / 2, end * (kEnd - 1)}, {0.3f, kGlassTo - kGlassFrom, 2});
        site.draw(Skin::Plain, kStripe).box({x + (x > 0 ? 0.05f : -0.05f), 1.9f, 0}, {0.04f, 0.4f, 2 * kEnd - 2});
    }
    // The nose and the tail, which sweeps up over the rear ramp.
    site.draw(Skin::Plain, kHullWhite).cone({0, 6.6f, -kEnd}, {0, 7.6f, -kEnd - 15}, 1.5f, 0.5f, 10);
    site.draw(Skin::Plain, kTail).box({0, 12.4f, -kEnd - 12}, {0.6f, 9, 5});
    site.draw(Skin::Plain, kHullWhite).box({0, 16.8f, -kEnd - 13}, {17, 0.5f, 3.6f});
    // A high wing with two engines under each side.
    for (const float side : {-1.0f, 1.0f}) {
        site.draw(Skin::Plain, kHullWhite).box({side * (kHalf + 11), 7.9f, -1}, {22, 0.6f, 6.5f});
        site.draw(Skin::Plain, kHullWhite).box({side * (kHalf + 11), 7.9f, -4.6f}, {16, 0.4f, 1.2f});
        for (const float out : {9.0f, 17.0f}) {
            const float x = side * out, z = 1.0f;
            site.draw(Skin::Plain, kBelly).cylinder({x, 6.4f, z + 3}, {x, 6.4f, z - 2.5f}, 1, 10);
        }
        site.shine({side * (kHalf + 22), 8.3f, -1}, side < 0 ? rgb(0xff3b30) : rgb(0x34c759), 1.5f);
    }
    // The gear, under fairings on both sides.
    for (const float side : {-1.0f, 1.0f}) {
        site.draw(Skin::Plain, kBelly).roundedBox({side * (kHalf + 0.5f), 1.6f, -2}, {1.4f, 1.8f, 9}, 0.5f);
        for (const float z : {-5.0f, -2.0f, 1.0f})
            site.draw(Skin::Detail, rgb(0x22262B))
                .cylinder({side * (kHalf - 0.3f), 0.6f, z}, {side * (kHalf + 1.3f), 0.6f, z}, 0.6f, 10);
    }
    site.draw(Skin::Detail, rgb(0x22262B)).cylinder({-0.4f, 0.5f, kEnd + 4}, {0.4f, 0.5f, kEnd + 4}, 0.5f, 10);
    site.blot({40, 50}, 0.35f);
    hull.finish();
}

/// The hold: a floor to drive on, walls, and a lit ceiling, seen from within.
void addHold(Object& plane) {
    Scenery hold(plane.addChild("Hold"));
    const Site site = hold.at(kZero);
    constexpr float kHalf = 3.4f, kEnd = kHoldLength / 2, kCeiling = 7.2f;
    site.draw(Skin::Grain, rgb(0x5A6068)).box({0, kHoldFloor - 0.1f, 0}, {2 * kHalf, 0.2f, 2 * kEnd});
    site.solid({0, 0.5f, 0}, {2 * kHalf, kHoldFloor - 0.5f, 2 * kEnd}, Layer::Ground);
    for (const float x : {-kHalf, kHalf}) {
        const Site wall = site.at({x, 0, 0}, x < 0 ? 90.0f : -90.0f);
        shapes::wall(wall.draw(Skin::Plain, rgb(0xC9CED6)), {kEnd, kHoldFloor, 0}, {-kEnd, kHoldFloor, 0}, 0.9f);
        shapes::wall(wall.draw(Skin::Plain, rgb(0xC9CED6)), {kEnd, 6, 0}, {-kEnd, 6, 0}, kCeiling - 6);
        site.solid({x, kHoldFloor, 0}, {0.3f, kCeiling - kHoldFloor, 2 * kEnd});
    }
    MeshBuilder& ceiling = site.draw(Skin::Plain, rgb(0xAEB4BC));
    ceiling.quad({-kHalf, kCeiling, -kEnd}, {kHalf, kCeiling, -kEnd}, {kHalf, kCeiling, kEnd},
                 {-kHalf, kCeiling, kEnd});
    for (float z = -kEnd + 2; z < kEnd; z += 4)
        site.draw(Skin::Lamp, rgb(0xFFF4DA)).box({0, kCeiling - 0.05f, z}, {0.4f, 0.06f, 2});
    hold.finish();
}

/// A ramp on its hinge, reaching along -z from it, shut.
Object& addRamp(Object& plane, std::string_view name, Vec3 hinge, float heading) {
    Object& ramp = plane.addChild(name, hinge, euler(kRampShut, heading, 0));
    Scenery deck(ramp);
    const Site site = deck.at(kZero);
    site.draw(Skin::Grain, rgb(0x6A7078)).box({0, -0.12f, -kRampLength / 2}, {6, 0.24f, kRampLength});
    site.draw(Skin::Plain, kHullWhite).box({0, -0.3f, -kRampLength / 2}, {6.4f, 0.1f, kRampLength});
    for (const float x : {-2.6f, 2.6f})
        site.draw(Skin::Fixture, rgb(0xF2C230)).box({x, 0.02f, -kRampLength / 2}, {0.15f, 0.03f, kRampLength});
    site.solid({0, -0.25f, -kRampLength / 2}, {6, 0.25f, kRampLength}, Layer::Ground);
    deck.finish();
    return ramp;
}

AnimationClip doorsMoving() {
    const Vec3 shut(kRampShut, 0, 0), open(kRampOpen, 0, 0);
    return AnimationClip()
        .rotation("RampRear", {{0, shut}, {kDoorTime, open}})
        .rotation("RampNose", {{0, shut + Vec3(0, 180, 0)}, {kDoorTime, open + Vec3(0, 180, 0)}})
        .rotation("Visor", {{0, kZero}, {kDoorTime, {-70, 0, 0}}});
}

/// The nose, which swings up over the nose ramp.
void addVisor(Object& plane) {
    Object& visor = plane.addChild("Visor", {0, 7.6f, kHoldLength / 2});
    Scenery nose(visor);
    const Site site = nose.at(kZero);
    site.draw(Skin::Plain, kHullWhite).cone({0, -2.7f, 0}, {0, -3.6f, 8}, 3.6f, 0.9f, 12);
    for (const float x : {-1.0f, 1.0f})
        site.draw(Skin::Lamp, rgb(0x1D2A3A)).box({x * 1.1f, -1.4f, 2.4f}, {1.4f, 0.5f, 1.2f});
    nose.finish();
}

}  // namespace

Object& addPlane(Object& airport, const world::SiteContext& context, const Ref<Object>& bikePack) {
    GearSwich& hub = context.hub;
    Object& plane = airport.addChild("Airplane", kStand);
    addHull(plane);
    addHold(plane);
    addVisor(plane);
    addRamp(plane, "RampRear", {0, kHoldFloor, -kHoldLength / 2}, 0);
    addRamp(plane, "RampNose", {0, kHoldFloor, kHoldLength / 2}, 180);
    const AnimationClip moving = doorsMoving();
    auto& doors = plane.add<Animator>().addState("airplaneDown", moving).addState("airplaneUp", moving.reversed());

    Object& route = airport.addChild("PlaneWaypoints");
    auto& waypoints = route.add<WaypointGroup>();
    for (const Vec3 point : flightPath()) route.addChild("Waypoint", point);
    auto& traveller = plane.add<WaypointsTraveler>();
    traveller.Waypoints = waypoints;
    traveller.MoveSpeed = kSpeed;
    traveller.LookAtSpeed = 4;
    traveller.Autostarttime = kRestAfterFlight;
    traveller.anim = doors;

    Object& outside = plane.addChild("OuterHull");
    for (const float side : {-1.0f, 1.0f}) outside.add<BoxCollider>(Vec3(1.4f, 2.4f, 9), Vec3(side * 4.25f, 1.4f, -2));

    Object& aboard = plane.addChild("Aboard", {0, kHoldFloor + 1.5f, 0}).setLayer(Layer::Zone);
    aboard.add<BoxCollider>(Vec3(6.4f, 3, kHoldLength - 1)).setTrigger(true);
    auto& ride = aboard.add<Airplane>();
    ride.planesc = traveller;
    ride.Plane = plane;
    ride.MainCar = hub.MainCar;
    ride.ParentObject = plane;
    // The whole rig, car or motorbike and views alike, so that everything keeps its place in it when let go.
    ride.ChildObject = ride.ChildObject2 = ride.ChildObject3 = hub.MainCar->parent();
    ride.ChildObject4 = bikePack;
    ride.anotherColl = outside;
    ride.cameras = world::driveCameras(hub);
    AudioSource& engines = sounds::addSource(plane, SoundEffect::Turbine);
    engines.pitch = 0.55f;
    engines.spatialBlend = 1;
    engines.minDistance = 20;
    engines.maxDistance = 400;
    ride.Audio1 = engines;

    using namespace hud;
    const Sprite shut = lampPicture(*hub.Displays, "plane_door", 0, 1, false);
    Button& button = addSwitch(*hub.Displays, "PlaneDoorbutton", menuButton(5), shut, Key::E);
    ride.PlaneDoorbutton = button.object().setActive(false);
    ride.Doorobject = button.object().get<Image>();
    ride.Dooroff = shut;
    ride.Dooron = lampPicture(*hub.Displays, "plane_door", 0, 1, true);
    ride.anim = doors;
    button.onClick.add(ride, &Airplane::Door);
    world::keepMovable(plane);
    return plane;
}

}  // namespace kb::airport
