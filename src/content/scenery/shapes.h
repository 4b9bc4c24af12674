#pragma once

#include "engine/geometry/mesh_builder.h"

/// Shapes for scenery, which leave out the faces that nobody sees and darken towards the ground.
namespace kb::shapes {

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// An upright face whose foot runs from `left` to `right` as seen from the front.
void wall(MeshBuilder& mesh, Vec3 left, Vec3 right, float height, Rect uv = kWholePicture);
/// A box without a bottom.
void block(MeshBuilder& mesh, Vec3 foot, Vec3 size);
/// A rectangle in the xy plane, seen looking along z.
void panel(MeshBuilder& mesh, Vec3 middle, Vec2 size, Rect uv = kWholePicture);
/// Round and open at both ends; it narrows to `taper` of its radius.
void pole(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, float taper = 1, int sides = 5);
/// Four slopes up to a ridge along x.
void hipRoof(MeshBuilder& mesh, Vec3 foot, Vec3 size);

/// One cell of a picture that is divided into a grid, counting along the rows from the top left.
Rect cell(int index, int columns, int rows);

}  // namespace kb::shapes
