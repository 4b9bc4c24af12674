/*
 * Counts every request to edit in version_, by which the cached bounds, and users of version(),
 * can tell that the mesh may have changed.
 */
#include "engine/render/mesh.h"

#include <utility>

namespace kb {

std::vector<Vertex>& Mesh::editVertices() {
    ++version_;
    return vertices_;
}

std::vector<Mesh::Indices>& Mesh::editSlots() {
    ++version_;
    return slots_;
}

int Mesh::triangleCount() const {
    std::size_t corners = 0;
    for (const Indices& indices : slots_) corners += indices.size();
    return static_cast<int>(corners / 3);
}

const Bounds& Mesh::bounds() const {
    // Versions start at 1 and boundsVersion_ at 0, so the first call always computes.
    if (std::exchange(boundsVersion_, version_) != version_) {
        bounds_ = {};
        for (const Vertex& vertex : vertices_) bounds_.add(vertex.position);
    }
    return bounds_;
}

void Mesh::recomputeNormals() {
    std::vector<Vec3> sums(vertices_.size(), kZero);
    for (const Indices& indices : slots_) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = vertices_[indices[i]].position;
            // The cross product's length is twice the triangle's area, so large triangles weigh
            // more in the mean.
            const Vec3 area = cross(vertices_[indices[i + 1]].position - a, vertices_[indices[i + 2]].position - a);
            for (std::size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += area;
        }
    }
    std::vector<Vertex>& vertices = editVertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Vertices without a usable sum keep their normal, as a zero vector cannot be normalised.
        if (sums[i] != kZero) vertices[i].normal = glm::normalize(sums[i]);
    }
}

}  // namespace kb
