/*
 * Appends simple faces to a mesh that the caller owns, so that several shapes can share one. A box
 * is four calls of wall() and a lid, while the other shapes write their faces themselves. Boxes,
 * panels and roofs halve their sizes to work outwards from a foot or a middle.
 */
#include "content/scenery/shapes.h"

namespace kb::shapes {

void wall(MeshBuilder& mesh, Vec3 left, Vec3 right, float height, Rect uv) {
    constexpr float kFootShade = 0.86f;
    mesh.quad(left, left + kUp * height, right + kUp * height, right, uv);
    // Relies on quad() having just appended its corners in the order given: counted from the end,
    // 1 is the right foot and 4 the left. The top corners keep their colour, so the shade fades
    // upwards.
    for (const int back : {1, 4}) {
        Rgba8& color = mesh.vertices().end()[-back].color;
        color = color.color().shaded(kFootShade);
    }
}

void block(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    const Vec3 x = kRight * (size.x / 2), z = kForward * (size.z / 2);
    const Vec3 corners[] = {foot - x - z, foot + x - z, foot + x + z, foot - x + z};
    for (int side = 0; side < 4; ++side) wall(mesh, corners[side], corners[(side + 1) % 4], size.y);
    mesh.floor(foot + kUp * size.y, {size.x, size.z});
}

void panel(MeshBuilder& mesh, Vec3 middle, Vec2 size, Rect uv) {
    const Vec3 x = kRight * (size.x / 2), y = kUp * (size.y / 2);
    mesh.quad(middle - x - y, middle - x + y, middle + x + y, middle + x - y, uv);
}

void pole(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, float taper, int sides) {
    const Quat frame = lookRotation(to - from);
    const auto first = static_cast<std::uint32_t>(mesh.vertices().size());
    for (int side = 0; side < sides; ++side) {
        const float turn = 2 * kPi * side / sides;
        const Vec3 spoke = frame * Vec3(std::sin(turn), std::cos(turn), 0);
        // Each side adds a foot and then a top vertex, so feet lie at even offsets from `first`.
        // With five sides the last has next = first + 2 * (5 % 5), which closes the tube.
        const std::uint32_t here = mesh.vertex(from + spoke * radius, spoke), next = first + 2 * ((side + 1) % sides);
        mesh.vertex(to + spoke * (radius * taper), spoke);
        mesh.face(here, here + 1, next + 1);
        mesh.face(here, next + 1, next);
    }
}

void hipRoof(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    const Vec3 x = kRight * (size.x / 2), z = kForward * (size.z / 2);
    // A roof of 10 by 6 m gets half a ridge of 2 m, so all four slopes run 3 m inwards and are
    // equally steep. The 0.2 keeps the ridge from vanishing or crossing over when the plan is
    // square or deeper than wide.
    const Vec3 top = foot + kUp * size.y, ridge = kRight * std::max((size.x - size.z) / 2, 0.2f);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.quad(foot - (x + z) * side, top - ridge * side, top + ridge * side, foot + (x - z) * side);
        mesh.triangle(foot + (x - z) * side, top + ridge * side, foot + (x + z) * side);
    }
    mesh.quad(foot - x + z, foot - x - z, foot + x - z, foot + x + z);
}

Rect cell(int index, int columns, int rows) {
    constexpr float kMargin = 0.004f;  // of a cell; keeps its neighbours from bleeding in
    // Rows count from the top but v grows upwards: index 9 of 8 by 5 cells is column 1, row 5 - 1
    // - 1 = 3.
    const Vec2 grid(columns, rows), corner(index % columns, rows - 1 - index / columns);
    return {(corner + kMargin) / grid, (corner + 1.0f - kMargin) / grid};
}

}  // namespace kb::shapes
