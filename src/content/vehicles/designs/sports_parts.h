#pragma once

// What the two-seaters have in common.

#include "content/vehicles/kit/fittings.h"

namespace kb::designs {

/// The outline of a door between two z, its rear edge leaning back by `rake` at the height of the roof.
Outline doorOutline(const Coachwork& car, float frontZ, float rearZ, float rake = 0.12f);
/// Side glass from the front pillar back to an edge that runs from the sill at one z to the roof at another.
void glazeSides(Coachwork& car, float sillZ, float roofZ);

/// Black slats across the back of the cabin.
void addLouvres(Coachwork& car, float frontZ, float rearZ, int count, float share = 0.8f);
/// A glass cover with the engine under it.
void addEngineWindow(Coachwork& car, float frontZ, float rearZ);
/// A splitter under the nose, as far round as `noseReach`, and skirts between the wheels.
void addAerodynamics(Coachwork& car, float noseReach, Coat coat = coats::kCarbon);

/// A strip of the rear deck on two struts, hinged at its front edge.
Part& cutSpoiler(Coachwork& car, const PartName& name, float halfWidth, float frontZ, float rearZ);
/// Paints the deck behind the seats and stands a pane ("Glazing") between them, for a car that can go without its roof.
void prepareOpenTop(Coachwork& car);
/// All of the cabin between two z of the roofline that doors and glass have not taken.
Part& cutRoof(Coachwork& car, const PartName& name, float frontZ, float rearZ);
/// A fairing behind each headrest.
void addHumps(Coachwork& car, Part& part, float length, float height);

}  // namespace kb::designs
