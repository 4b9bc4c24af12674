#pragma once

// The numbers that shape a vehicle. All are metres, with y = 0 on the ground and z = 0 at the vehicle's origin; only
// the right half is described.

#include <optional>
#include <vector>

#include "content/vehicles/kit/curves.h"

namespace kb {

/// How the nose or the tail looks from above.
struct EndPlan {
    float z = 0;
    float halfWidth = 0.75f;  ///< At the corner.
    float sweep = 0.2f;       ///< How far the corner lies behind the tip.
    float corner = 0.25f;     ///< Reach of the corner's rounding.
    float blunt = 0.45f;      ///< Share of the width that is square across; small makes a point.
};

/// A section through the side, the nose or the tail, from the bottom edge up to the deck.
struct Wall {
    float bottom = 0.18f;
    float tuck = 0.05f;     ///< How far the bottom edge is drawn in.
    float waist = 0.7f;     ///< Height of the widest line, as a share of the wall.
    float scallop = 0;      ///< Depth of a hollow under that line, which sharpens it into a crease.
    float lean = 0.04f;     ///< How far the wall falls in above it.
    Vec2 edge{0.1f, 0.1f};  ///< How far the rounding onto the deck reaches in, and down.
};

/// A dish pressed into the side, such as leads to an air intake.
struct Hollow {
    Vec2 center;  ///< (z, y)
    Vec2 radii;
    float depth = 0.05f;
};

/// The body up to the window sills: a wall all round, and a deck on top that is bonnet, sills and boot lid.
struct BodyShape {
    EndPlan nose;
    EndPlan tail;
    float halfWidth = 0.9f;
    float hips = 0;   ///< Extra half width over the rear axle.
    float pinch = 0;  ///< Half width lost between the axles.
    Profile centre;   ///< Height of the deck along the centre line.
    Profile shoulder;
    Vec2 blend{0, 1.3f};   ///< Between these shares of the half width the deck goes from the one height to the other.
    float ridge = 0.015f;  ///< Height of the bonnet's creased middle.
    Wall side;
    Wall front;
    Wall rear;
    float flare = 0.015f;  ///< How far the wings swell round the wheels.
    std::vector<Hollow> hollows;
    bool faceted = false;  ///< Flat bevels take the place of rounded edges.
};

/// The glazed part that stands on the deck.
struct CabinShape {
    std::vector<RoundedLine::Corner> roofline;  ///< (z, y) along the centre, from just under the deck and back to it.
    Vec3 halfWidths{0.74f, 0.78f, 0.7f};        ///< At the sills: front, middle, rear.
    float lean = 0.36f;                         ///< Metres inwards for each metre up.
    float crown = 0.05f;                        ///< How much higher the roof's middle is than its edges.
    Vec2 bow{0.28f, 0.2f};                      ///< How far the windscreen and the rear window wrap round.
    float rail = 0.055f;                        ///< Reach of the rounding that makes the pillars and roof rails.
};

struct Axles {
    float front = 1.3f;  ///< z
    float rear = -1.3f;
    float radius = 0.32f;
    float tyreWidth = 0.22f;
    float archGap = 0.045f;
    std::optional<float> third;  ///< z of a second rear axle.
};

struct Shape {
    BodyShape body;
    CabinShape cabin;  ///< Without a roofline there is none, and windows are cut into the body itself.
    Axles axles;

    float deckHeight(float x, float z) const;
    /// The z of the roofline's ends.
    float cowl() const { return cabin.roofline.front().x; }
    float cabinEnd() const { return cabin.roofline.back().x; }
};

enum class Detail { Full, Coarse };

}  // namespace kb
