#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/render/gpu_copy.h"

namespace kb {

struct Vertex {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    Vec2 uv{0, 0};
    Rgba8 color;  ///< Multiplies the material's colour.
};

/// Triangles, in one list per material slot. Seen from the front a triangle's corners run clockwise, so its normal is
/// cross(b - a, c - a).
class Mesh {
public:
    using Indices = std::vector<std::uint32_t>;

    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<Indices> slots)
        : vertices_(std::move(vertices)), slots_(std::move(slots)) {}

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Indices>& slots() const { return slots_; }
    /// Changes show from the next draw on; do not keep the reference.
    std::vector<Vertex>& editVertices();
    std::vector<Indices>& editSlots();

    int triangleCount() const;
    const Bounds& bounds() const;
    /// Gives each vertex the mean normal of its triangles.
    void recomputeNormals();

    unsigned version() const { return version_; }
    GpuSlot& gpu() const { return gpu_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<Indices> slots_;
    unsigned version_ = 1;
    mutable Bounds bounds_;
    mutable unsigned boundsVersion_ = 0;
    mutable GpuSlot gpu_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace kb
