// How the candidate keeps to the signals and clear of the traffic.

#include "engine/physics/collider.h"
#include "harness/candidate.h"

namespace kb {
namespace {

// The speeds here go into `Intent::speed`, through speedLimit().
constexpr float kCruisingSpeed = 42;
constexpr float kSchoolSpeed = 24;
constexpr float kShortOfLine = 2;  // metres
constexpr float kQueueGap = 4;     // metres
constexpr float kNever = std::numeric_limits<float>::infinity();

/// The middle of its body, and points near both ends.
std::array<Vec3, 3> spineOf(const Object& vehicle) {
    const BoxCollider& body = *vehicle.get<BoxCollider>();
    const Vec3 middle = vehicle.pointToWorld(body.center()), half = vehicle.forward() * (body.size().z / 2);
    return {middle - half, middle, middle + half};
}

}  // namespace

void Candidate::follow(Plan plan) {
    constexpr float kTimeLimit = 400;  // seconds
    constexpr float kLongStop = 1;
    const Route route(plan.path);
    const Clock& clock = driver_.cockpit().game().clock();
    const double deadline = clock.unscaledTime() + kTimeLimit;
    double lastMoved = clock.unscaledTime();

    // It works on a copy, so the same unhindered intent can be judged again while the car stands.
    // `plan.watch` comes last and may overrule both speed and stop.
    const auto decide = [&](Intent intent) {
        intent.speed = speedLimit();
        intent.stopAt = std::min(intent.stopAt, stopFor(plan, route, intent.along));
        if (plan.watch) plan.watch(intent);
        return intent;
    };
    const auto mustWait = [](const Intent& intent) { return !intent.finished && intent.stopAt < intent.along + 0.5f; };
    const auto watch = [&](Intent& intent) {
        const Intent unhindered = intent;
        intent = decide(unhindered);
        if (driver_.car().currentSpeed > 0 || !mustWait(intent)) lastMoved = clock.unscaledTime();
        // Goes on only after a full second at a standstill with the stop point less than half a
        // metre ahead; moving, or having nothing to wait for, starts the second anew.
        if (clock.unscaledTime() < lastMoved + kLongStop) return;

        driver_.select(Lever::Neutral);
        driver_.hands.wait(0.2f);
        waitedInNeutral_ = true;
        // This loop holds up the drive's own callback, so it must run the frames and look out for
        // a pause and the deadline itself.
        while (mustWait(decide(unhindered)) && !clock.paused() && clock.unscaledTime() < deadline)
            driver_.hands.frame();
        if (!clock.paused()) driver_.select(Lever::Drive);
        lastMoved = clock.unscaledTime();
        // The earlier intent still says to stop, so it is formed afresh from the signals and
        // traffic of now.
        intent = decide(unhindered);
    };
    const Leg leg{.path = plan.path, .stopAtEnd = plan.stopAtEnd, .timeLimit = kTimeLimit, .watch = watch};
    if (!driver_.drive(leg)) throw PlaytestError("the drive was halted");
}

float Candidate::stopFor(Plan& plan, const Route& route, float along) const {
    const float speed = driver_.car().rb->speed();
    float stop = stopForTraffic(route, along);
    for (Gate& gate : plan.gates) {
        const float toGo = gate.along - along;
        if (toGo < 0) continue;
        if (gate.signal->vPos == gate.go) {
            gate.tooLateToStop.reset();
        } else if (!gate.tooLateToStop || driver_.car().currentSpeed == 0) {
            // Settled on the first frame without the go phase, then kept until go returns or the
            // car stands. At speed 10 it needs 0.3 + 11 + 14.3 = 25.6 metres: with 20 to go it
            // drives on, with 30 it stops.
            gate.tooLateToStop = speed > 0.3f && toGo < 0.3f + speed * 1.1f + square(speed) / 7;
        }
        // An empty decision means that the signal shows go.
        const bool permitted = gate.tooLateToStop.value_or(true);
        // A waiting car stands 2 metres short, where `alsoNeeds` is still asked; less than 1 metre
        // from the line it is not, so the car does not break off while crossing.
        const bool underWay = toGo < kShortOfLine - 1;
        if (!permitted || (gate.alsoNeeds && !underWay && !gate.alsoNeeds()))
            stop = std::min(stop, gate.along - kShortOfLine);
    }
    return stop;
}

float Candidate::stopForTraffic(const Route& route, float along) const {
    constexpr float kSight = 70;       // metres
    constexpr float kHalfPath = 2.2f;  // metres
    const Vec3 here = driver_.axlePoint(0.5f);
    float stop = kNever;
    for (const Ref<Object>& vehicle : traffic_) {
        if (!vehicle->activeInScene() || distance(vehicle->position(), here) > kSight) continue;
        for (const Vec3& point : spineOf(*vehicle)) {
            const float at = route.nearest(point, along + kSight / 2, kSight / 2);
            const Vec3 apart = point - route.pointAt(at);
            // Height is left out, and so is whatever is beside or behind. A point at 60 metres,
            // with the nose 2 ahead, gives a stop at 54; the nearest point of all vehicles
            // decides.
            if (at > along + 1 && std::hypot(apart.x, apart.z) < kHalfPath)
                stop = std::min(stop, at - driver_.noseAhead() - kQueueGap);
        }
    }
    return stop;
}

float Candidate::speedLimit() const {
    if (!way_->road.schoolZone) return kCruisingSpeed;
    const Stretch school = way_->own(*way_->road.schoolZone);
    // A zone from 100 to 160 metres slows the car from 60 to 175.
    return Stretch{school.from - 40, school.to + 15}.contains(along()) ? kSchoolSpeed : kCruisingSpeed;
}

/// Whether no vehicle is in that part of the road, or will be within `notice` seconds, as this car sees it.
bool Candidate::isFree(const Carriageway& way, Stretch along, Stretch across, float notice) const {
    const Vec3 forward = way.at(0).rotation * kForward;
    for (const Ref<Object>& vehicle : traffic_) {
        if (!vehicle->activeInScene()) continue;
        // A vehicle gaining 3 m/s with a notice of 4 seconds is looked for 12 metres further back.
        // A slower one gives a negative gain, which must not shorten the stretch.
        const float gain = dot(vehicle->get<RigidBody>()->velocity() - driver_.car().rb->velocity(), forward) * notice;
        for (const Vec3& point : spineOf(*vehicle)) {
            const Vec2 place = placeOn(way, point);
            const Stretch swept{along.from - std::max(gain, 0.0f), along.to};
            if (across.contains(place.x) && swept.contains(place.y)) return false;
        }
    }
    return true;
}

void Candidate::indicate(Indicator side) {
    const GearSwich& cockpit = driver_.cockpit();
    // Each switch is flicked only if its lamp differs from what is wanted, so asking for the same
    // side twice changes nothing, and Off puts out whichever is lit.
    if ((cockpit.arrowlight1 == 1) != (side == Indicator::Left)) driver_.hands.flick(cockpit.arrow1);
    if ((cockpit.arrowlight2 == 1) != (side == Indicator::Right)) driver_.hands.flick(cockpit.arrow2);
}

Vec2 Candidate::placeOn(const Carriageway& way, Vec3 point) {
    // Only the pose at the start is used, so the result holds only where the way does not bend.
    const Pose origin = way.at(0);
    const Vec3 seen = inverse(origin.rotation) * (point - origin.position);
    return {seen.x, seen.z};
}

Path Candidate::laneAhead(float until) const {
    return way_->line({along(), until}, way_->laneOffset(lane_));
}

}  // namespace kb
