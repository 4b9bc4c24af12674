#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

namespace kb {

/// An ordered list of points in the scene: the objects under its own, in order.
class WaypointGroup : public Component {
public:
    enum class Constraint { XYZ, XY, XZ };

    int count() const;
    /// The point, with the axis that the constraint leaves free taken from `own`.
    Vec3 at(int index, Constraint constraint, Vec3 own) const;
};

/// Carries its object along the points of a group, as rides do: the plane to its runway, the monorail round its loop.
class WaypointsTraveler : public Component {
public:
    enum class Direction { FORWARD, REVERSE };
    enum class EndBehavior { STOP, LOOP, PINGPONG };
    enum class MovementType { LERP, FORWARD_TRANSLATE };

    Ref<WaypointGroup> Waypoints;
    WaypointGroup::Constraint XYZConstraint = WaypointGroup::Constraint::XYZ;
    bool AutoStart = false;
    float MoveSpeed = 5;       ///< Metres a second.
    float LookAtSpeed = 3;     ///< The share of the turn towards the next point made in a second.
    float Autostarttime = 30;  ///< Seconds of rest at the end of a loop; 20 also stops it at the station.
    int StartIndex = 0;
    bool AutoPositionAtStart = true;
    Direction StartTravelDirection = Direction::FORWARD;
    EndBehavior EndReachedBehavior = EndBehavior::LOOP;
    MovementType StartingMovementType = MovementType::LERP;
    Ref<AudioSource> engineSnd;  ///< May be left unset, as may the door.
    Ref<Animator> anim;

    int positionIndex = -1;
    int travelIndexCounter = 1;
    bool isMoving = false;

    void Move(bool tf) { isMoving = tf; }
    /// Sets off 20 s from now.
    void MoveInvoke() { callAfter("MoveGo", 20, &WaypointsTraveler::MoveGo); }
    void MoveGo() { isMoving = true; }
    void autodoorDown() { anim->play("airplaneDown"); }
    void autodoorUp() { anim->play("airplaneUp"); }

private:
    static constexpr int kStation = 33;  ///< The point at which a ride with a 20 s rest stops for its station.

    void onStart() override;
    void onFrame() override;
    /// Whether the point has been reached.
    bool step();
    void turn();
    void chooseNext();
    void setOff();
    void autostart() { isMoving = true; }
    void stationstart();

    Vec3 nextPosition{}, startPosition{}, destinationPosition{};
    float distanceToNextWaypoint = 0, distanceTraveled = 0, timeTraveled = 0;
    MovementType movement_ = MovementType::LERP;
};

}  // namespace kb
