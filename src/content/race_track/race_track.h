#pragma once

#include "content/race_track/track_layout.h"
#include "content/scenery/scenery.h"
#include "engine/scene/scene_loader.h"

namespace kb {

/// The race track, with its lap timer.
SceneBuild buildRaceTrack(Scene& scene);

namespace race_track {

/// The asphalt and kerbs, under one collider tagged as the track; the gravel and tyre walls of the corners.
void addCircuit(Scenery& scenery, Object& parent);
/// Stacked tyres along the left of a path.
void addTyreWall(Scenery& scenery, const Path& path);
/// Stands, pits, the gantry and the grid; the fence round the grounds and the country beyond.
void addTrackside(Scenery& scenery);
/// The start's red lamps on the gantry, from left to right, unlit.
List<Ref<Object>> addStartLamps(Object& parent);

}  // namespace race_track

}  // namespace kb
