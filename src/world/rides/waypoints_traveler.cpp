/*
 * Moves an object from point to point of a group, one leg at a time. Each frame step() advances
 * along the current leg and reports arrival, upon which chooseNext() picks the next index, handles
 * rests and the end of the route, and calls setOff() to begin the new leg. Pauses come about in
 * two ways: isMoving stops the stepping altogether, while a MoveSpeed of zero leaves it running
 * without progress.
 */
#include "world/rides/waypoints_traveler.h"

#include "engine/game.h"
#include "engine/scene/object.h"

namespace kb {

int WaypointGroup::count() const {
    return static_cast<int>(object().children().size());
}

// The index is not checked here, so callers keep it within 0 and count() - 1.
Vec3 WaypointGroup::at(int index, Constraint constraint, Vec3 own) const {
    Vec3 point = object().children()[static_cast<std::size_t>(index)]->position();
    if (constraint == Constraint::XY) point.z = own.z;
    if (constraint == Constraint::XZ) point.y = own.y;
    return point;
}

void WaypointsTraveler::onStart() {
    const int count = Waypoints->count();
    travelIndexCounter = StartTravelDirection == Direction::FORWARD ? 1 : -1;
    movement_ = StartingMovementType;
    if (count > 0) {
        const int first = std::clamp(StartIndex, 0, count - 1);
        // In reverse, StartIndex counts from the far end: with 10 points, 2 gives index 7.
        positionIndex = StartTravelDirection == Direction::FORWARD ? first : count - 1 - first;
        if (AutoPositionAtStart) object().setPosition(Waypoints->at(positionIndex, XYZConstraint, object().position()));
        // The first leg leads to the starting point itself, which a ride placed there reaches at once.
        nextPosition = Waypoints->at(positionIndex, XYZConstraint, object().position());
        setOff();
    }
    isMoving = AutoStart;
}

void WaypointsTraveler::onFrame() {
    // The index stays at -1 when the group was empty at the start, and there is then no leg to
    // follow.
    if (!isMoving || positionIndex < 0) return;
    if (step()) chooseNext();
}

bool WaypointsTraveler::step() {
    const float frameTime = game().clock().frameTime();
    MoveSpeed = std::max(MoveSpeed, 0.0f);
    timeTraveled += frameTime;
    if (movement_ == MovementType::LERP) {
        distanceTraveled += MoveSpeed * frameTime;
        // A leg of no length is over as soon as it begins.
        const float share = distanceToNextWaypoint > 0 ? std::min(distanceTraveled / distanceToNextWaypoint, 1.0f) : 1;
        object().setPosition(mix(startPosition, destinationPosition, share));
        turn();
        return share >= 1;
    }
    const float stride = MoveSpeed * frameTime;
    if (stride > distance(object().position(), destinationPosition)) {
        object().setPosition(destinationPosition);
        return true;
    }
    // This movement follows the object's own heading, so it must face the point at once; a gradual
    // turn could make it circle the point without arriving.
    if (LookAtSpeed <= 0) LookAtSpeed = std::numeric_limits<float>::max();
    turn();
    const Vec3 way = XYZConstraint == WaypointGroup::Constraint::XY ? object().up() : object().forward();
    object().setPosition(object().position() + way * stride);
    return false;
}

void WaypointsTraveler::turn() {
    if (LookAtSpeed <= 0) return;
    Vec3 towards = destinationPosition - object().position();
    if (XYZConstraint == WaypointGroup::Constraint::XZ) towards.y = 0;
    // Too short a direction cannot be normalized, so the rotation is kept.
    if (lengthSquared(towards) < 1e-8f) return;
    Quat goal;
    if (XYZConstraint == WaypointGroup::Constraint::XY) {
        // About its own forward axis only: its up comes to point at the destination.
        const Vec3 forward = object().forward();
        const Vec3 up = projectOnPlane(towards, forward);
        if (lengthSquared(up) < 1e-8f) return;
        goal = lookRotation(forward, normalize(up));
    } else {
        goal = lookRotation(normalize(towards), kUp);
    }
    // The share is of the turn still left: at speed 3 a frame of 0.02 s makes 6% of it, so the
    // turn eases out.
    const float share = std::min(LookAtSpeed * game().clock().frameTime(), 1.0f);
    object().setRotation(slerp(object().rotation(), goal, share));
}

void WaypointsTraveler::chooseNext() {
    const int count = Waypoints->count();
    if (count == 0) return;
    // positionIndex is still the point just reached. The next leg is set up below as usual, but at
    // zero speed it waits for stationstart().
    if (positionIndex == kStation && Autostarttime == 20) {
        MoveSpeed = 0;
        if (engineSnd) engineSnd->stop();
        callAfter("stationstart", 20, &WaypointsTraveler::stationstart);
    }
    const bool atEnd = travelIndexCounter > 0 ? positionIndex == count - 1 : positionIndex == 0;
    if (atEnd) {
        switch (EndReachedBehavior) {
            // Without a new leg, later frames find the point reached again and come back here.
            case EndBehavior::STOP: return;  // it stays where it is, still "moving"
            case EndBehavior::LOOP:
                isMoving = false;
                callAfter("autostart", Autostarttime, &WaypointsTraveler::autostart);
                break;
            case EndBehavior::PINGPONG: travelIndexCounter = -travelIndexCounter; break;
        }
    }
    // Adding count keeps the remainder from going negative: in reverse with 10 points, 0 leads to
    // (0 - 1 + 10) % 10 = 9.
    positionIndex = (positionIndex + travelIndexCounter + count) % count;
    nextPosition = Waypoints->at(positionIndex, XYZConstraint, object().position());
    setOff();
}

void WaypointsTraveler::setOff() {
    // The leg starts from where the object really is, which need not be a waypoint.
    startPosition = object().position();
    destinationPosition = nextPosition;
    distanceToNextWaypoint = distance(startPosition, destinationPosition);
    distanceTraveled = timeTraveled = 0;
}

void WaypointsTraveler::stationstart() {
    MoveSpeed = 20;
    if (engineSnd) engineSnd->play();
}

}  // namespace kb
