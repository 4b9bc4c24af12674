#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace kb {

/// A shape in a plane. Closed ones run clockwise, with x to the right and y up.
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

struct SurfaceOptions {
    bool closed = false;     ///< Joins the last point of each ring to its first.
    bool capped = false;     ///< Fills in the first and the last ring.
    float creaseAngle = 40;  ///< Faces that meet at more than this keep a sharp edge.
    Vec2 uvScale{1, 1};      ///< Texture coordinates at the end of a ring, and at the last ring.
};

/// Builds a mesh shape by shape. Every shape takes the current slot, colour and placement.
class MeshBuilder {
public:
    /// Keeps a placement in force until it goes out of scope.
    class [[nodiscard]] Placement {
    public:
        Placement(MeshBuilder& builder, const Mat4& relative);
        Placement(const Placement&) = delete;
        ~Placement() { builder_.place(outer_); }

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };

    /// The material slot. Any slots below it exist too, even if they stay empty.
    MeshBuilder& slot(int index);
    MeshBuilder& color(Color color);
    /// Places what follows relative to the current placement. A mirroring scale keeps faces the right way out.
    Placement at(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = kOne) {
        return {*this, compose(position, rotation, scale)};
    }

    // Single faces. Corners run clockwise as seen from the front.

    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv = {0, 0});
    void face(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
    /// From the bottom left of the texture's rectangle: a bottom left, b top left, c top right, d bottom right.
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}});
    /// A level rectangle facing up; `size` is along x and z.
    MeshBuilder& floor(Vec3 center, Vec2 size, Rect uv = {{0, 0}, {1, 1}});
    /// Flat or nearly so; it need not be convex. Texture coordinates are metres in its plane.
    MeshBuilder& polygon(const Path& corners);

    // Solids

    MeshBuilder& box(Vec3 center, Vec3 size);
    /// Each rounded edge has `steps` faces.
    MeshBuilder& roundedBox(Vec3 center, Vec3 size, float radius, int steps = 1);
    MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 8) {
        return cone(from, to, radius, radius, sides);
    }
    MeshBuilder& ellipsoid(Vec3 center, Vec3 radii, int sides = 10);

    // Surfaces

    /// Skins rings that have the same number of points. Looking along the order of the rings, each runs clockwise.
    MeshBuilder& loft(const std::vector<Path>& rings, const SurfaceOptions& options = {});
    /// A prism along z.
    MeshBuilder& extrude(const Outline& outline, float fromZ, float toZ);
    /// Turns a profile of (radius, height) points about the y axis. Going up the profile, the surface faces outwards.
    MeshBuilder& revolve(const Outline& profile, int sides, float creaseAngle = 50);
    /// Carries a section along a path, looking along it with the section's y kept towards `up`; corners are mitred.
    MeshBuilder& sweep(const Outline& section, const Path& path, const SurfaceOptions& options = {}, Vec3 up = kUp);
    MeshBuilder& tube(const Path& path, float radius, int sides = 6);

    /// Everything so far, for touching up: baked shading, texture coordinates, bends.
    std::vector<Vertex>& vertices() { return vertices_; }
    bool empty() const { return vertices_.empty(); }
    /// Hands over the mesh and leaves the builder empty.
    MeshPtr build();

private:
    void place(const Mat4& matrix);

    std::vector<Vertex> vertices_;
    std::vector<Mesh::Indices> slots_ = std::vector<Mesh::Indices>(1);
    int slot_ = 0;
    Color color_;
    Mat4 matrix_{1};
    glm::mat3 normalMatrix_{1};
    bool mirrored_ = false;
};

}  // namespace kb
