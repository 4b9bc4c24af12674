#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace kb {

/// A marker of the road graph. Spoken guidance takes two markers of one name for the same point.
class NavigatorCrossRoadPoint : public Component {
public:
    Vec2 anchoredPosition{0, 0};  ///< Its map position.
    int weight = 127;             ///< Of the few shortest routes, that with the lowest average is taken.
    List<Ref<NavigatorCrossRoadPoint>> connectedPoints;  ///< Where one may drive from here.
};

/// A strip of the map that stops rays. Only the first that a ray meets counts, so one that is no Obstacle is a window
/// through all that lie behind it.
class MapCollider : public Component {
public:
    Vec2 from{0, 0}, to{0, 0};  ///< The map positions of the ends of its middle line.
    float width = 0;

    /// How far along the way from a to b, 0..1, the strip begins; 0 if a lies in it.
    std::optional<float> hit(Vec2 a, Vec2 b) const;
};

/// Makes the MapCollider on its object hide markers from the car.
class Obstacle : public Component {};

}  // namespace kb
