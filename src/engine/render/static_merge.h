#pragma once

namespace kb {

class Object;

/// Replaces the mesh renderers on and under `group` by a few large ones: one for each square of ground, with a slot for
/// each material, under a new child "Merged". The objects stay, with their colliders and other components.
///
/// Left alone are renderers that are disabled, on an object that is inactive within the group, or not `mergeable`. The
/// result is not mergeable either, so merge a part that is switched or moved by itself before the group that holds it.
void mergeStatic(Object& group, float squareSize = 64);

}  // namespace kb
