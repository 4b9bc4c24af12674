#pragma once

#include "content/scenery/scenery.h"
#include "engine/scene/assets.h"

// The look of signals. A head is built dark, as scenery; each thing that it can show is an object laid over it.

namespace kb {

/// From left to right on a head.
enum class SignalLens { Red, Yellow, LeftArrow, Green };

/// Its arm carries a head that far to the left, and a board with the junction's name if it has one. Returns the head.
Pose addSignalMast(const Site& site, float reach, std::string_view name = {});
/// Lights those lenses of all the heads while it is active.
Object& addSignalLamp(Object& parent, const std::vector<Pose>& heads, std::initializer_list<SignalLens> lit);

/// Returns its head.
Pose addWalkSignalPost(const Site& site);
/// The green figure of all the heads, or the red one.
Object& addWalkLamp(Object& parent, const std::vector<Pose>& heads, bool walk);
/// Both figures of a head, drawn by a texture whose left half shows walking and whose right half waiting; a material
/// with it starts on waiting.
MaterialPtr walkFaces(Assets& assets);
/// A face that shows the left half of the texture, over the figures of the head.
MeshRenderer& addWalkFace(Object& parent, const Pose& head);

}  // namespace kb
