/*
 * Collects vertices and, for each material slot, triangle indices, until build moves them into a
 * mesh. The shapes here pass through vertex and face, which apply the current placement, colour
 * and slot.
 */
#include "engine/geometry/mesh_builder.h"

#include <utility>

#include "engine/geometry/outlines.h"

namespace kb {

MeshBuilder::Placement::Placement(MeshBuilder& builder, const Mat4& relative)
    : builder_(builder), outer_(builder.matrix_) {
    // The relative matrix acts first, then the outer one, so placements nest. Each restores the
    // matrix it found, so they must end in reverse order.
    builder.place(outer_ * relative);
}

void MeshBuilder::place(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    matrix_ = matrix;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    normalMatrix_ = glm::transpose(glm::inverse(axes));
    mirrored_ = glm::determinant(axes) < 0;
}

MeshBuilder& MeshBuilder::slot(int index) {
    slot_ = index;
    if (std::ssize(slots_) <= index) slots_.resize(index + 1);
    return *this;
}

MeshBuilder& MeshBuilder::color(Color color) {
    color_ = color;
    return *this;
}

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    const Vec3 facing = normalized(normalMatrix_ * normal);
    vertices_.push_back({transformPoint(matrix_, position), facing == kZero ? kUp : facing, uv, color_});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::face(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Mirroring reverses the winding; swapping two corners turns the face the right way out again.
    if (mirrored_) std::swap(b, c);
    slots_[slot_].insert(slots_[slot_].end(), {a, b, c});
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    return polygon({a, b, c});
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
    // The cross product of the diagonals still gives a normal when two neighbouring corners
    // coincide.
    const Vec3 normal = cross(normalized(c - a), normalized(d - b));
    const std::uint32_t first = vertex(a, normal, uv.min);
    vertex(b, normal, {uv.min.x, uv.max.y});
    vertex(c, normal, uv.max);
    vertex(d, normal, {uv.max.x, uv.min.y});
    face(first, first + 1, first + 2);
    face(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::floor(Vec3 center, Vec2 size, Rect uv) {
    const Vec3 x = kRight * (size.x / 2);
    const Vec3 z = kForward * (size.y / 2);
    return quad(center - x - z, center - x + z, center + x + z, center + x - z, uv);
}

MeshBuilder& MeshBuilder::polygon(const Path& corners) {
    Vec3 area = kZero;
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    // Without area there is no normal, so nothing is added.
    if (area == kZero) return *this;

    const Vec3 normal = glm::normalize(area);
    // Turns the polygon to be seen from its front, so its corners stay clockwise, as triangulate
    // needs.
    const Quat toPlane = glm::conjugate(lookRotation(-normal));
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    Outline flat;
    for (const Vec3 corner : corners) vertex(corner, normal, flat.emplace_back(toPlane * corner));
    for (const auto& [a, b, c] : triangulate(flat)) face(first + a, first + b, first + c);
    return *this;
}

MeshPtr MeshBuilder::build() {
    auto mesh = std::make_shared<Mesh>(std::exchange(vertices_, {}), std::exchange(slots_, {}));
    // The exchange left no slots at all, and face needs the current one to exist. Colour and
    // placement carry over to the next mesh.
    slot(0);
    return mesh;
}

}  // namespace kb
