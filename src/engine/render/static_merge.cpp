/*
 * Walks a group's object tree and copies the triangles of its mergeable renderers into shared
 * chunk meshes, transformed to the group's space. Merger::take() carries the matrix down the tree
 * and retires each renderer once add() has handled it. A mesh goes whole to the square under its
 * centre or, if it is too wide, triangle by triangle to several squares. chunkFor() finds or makes
 * the renderer for a square and a set of display settings, and append() writes the geometry into
 * it.
 */
#include "engine/render/static_merge.h"

#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"

namespace kb {
namespace {

constexpr std::uint32_t kNotCopied = ~0u;

/// A renderer's mesh, in the space of the group.
struct Placed {
    // The vertices are copied and transformed, but the slots stay a reference into `source`, which
    // must therefore outlive this object.
    Placed(const Mesh& source, const Mat4& toGroup)
        : vertices(source.vertices()), slots(source.slots()), mirrored(glm::determinant(toGroup) < 0) {
        // The inverse transpose keeps normals perpendicular to their surface when the scale
        // differs between axes.
        const glm::mat3 normalToGroup = glm::transpose(glm::inverse(glm::mat3(toGroup)));
        for (Vertex& vertex : vertices) {
            vertex.position = transformPoint(toGroup, vertex.position);
            vertex.normal = normalized(normalToGroup * vertex.normal);
        }
    }

    std::vector<Vertex> vertices;
    const std::vector<Mesh::Indices>& slots;
    bool mirrored;
};

/// Copies triangles to a slot of `into`, with the vertices that they use.
void append(Mesh& into, std::size_t slot, const Placed& from, const Mesh::Indices& corners) {
    std::vector<Vertex>& vertices = into.editVertices();
    std::vector<Mesh::Indices>& slots = into.editSlots();
    slots.resize(std::max(slots.size(), slot + 1));
    // Maps each source vertex to its copy, so corners that share a vertex within this call go on
    // sharing it. The map is new for each call, so a vertex used by two slots is copied twice.
    std::vector<std::uint32_t> copies(from.vertices.size(), kNotCopied);
    // Rounding down to a multiple of 3 drops an incomplete last triangle.
    for (std::size_t i = 0; i < corners.size() / 3 * 3; ++i) {
        // A mirroring transform turns triangles inside out, so the first and last corners change
        // places: i = 3, 4, 5 reads corners 5, 4, 3.
        const std::uint32_t corner = corners[from.mirrored ? i + 2 - i % 3 * 2 : i];
        if (copies[corner] == kNotCopied) {
            copies[corner] = vertices.size();
            vertices.push_back(from.vertices[corner]);
        }
        slots[slot].push_back(copies[corner]);
    }
}

// The index serves both the full and the coarse mesh of a chunk, since they share one material
// list. Materials are compared by pointer, so equal but separate ones get separate slots.
std::size_t slotFor(MeshRenderer& chunk, const MaterialPtr& material) {
    const std::size_t slot = std::ranges::find(chunk.materials, material) - chunk.materials.begin();
    if (slot == chunk.materials.size()) chunk.materials.push_back(material);
    return slot;
}

class Merger {
public:
    Merger(Object& holder, float squareSize) : holder_(holder), squareSize_(squareSize) {}

    // `toGroup` leads from this object's space to the group's. The group's own active state is not
    // looked at, only that of the objects below it.
    void take(Object& object, const Mat4& toGroup) {
        for (const auto& component : object.components()) {
            auto* source = dynamic_cast<MeshRenderer*>(component.get());
            if (!source || !source->enabled() || !source->mergeable || !source->mesh) continue;
            add(*source, toGroup);
            // Disabling hides the renderer at once, while destroy() only queues it until the end
            // of the frame, so the list being walked here does not change.
            source->setEnabled(false);
            source->destroy();
        }
        for (const auto& child : object.children()) {
            // The holder is itself a child of the group, and its chunks must not be taken as
            // sources. Stopping at an inactive child leaves its whole subtree alone.
            if (!child->activeSelf() || child.get() == &holder_) continue;
            take(*child, toGroup * compose(child->localPosition(), child->localRotation(), child->localScale()));
        }
    }

    void trim() {
        for (const auto& [key, chunk] : chunks_) chunk->mesh->editVertices().shrink_to_fit();
    }

private:
    using Square = std::pair<int, int>;

    /// The group's origin is the middle of a square, so that a small group stays in one piece.
    Square squareAt(Vec3 point) const {
        // With squares of 64, x = 40 gives 0.625 and so square 1, which reaches from 32 to 96.
        return {std::lround(point.x / squareSize_), std::lround(point.z / squareSize_)};
    }

    void add(const MeshRenderer& source, const Mat4& toGroup) {
        const Bounds bounds = source.mesh->bounds().transformed(toGroup);
        if (bounds.empty()) return;
        const bool wide = std::max(bounds.size().x, bounds.size().z) > squareSize_;
        // A mesh with a coarse form is never cut up, however wide, so both forms land in the same
        // chunk and cover the same ground.
        if (wide && !source.coarseMesh) return addCutUp(source, Placed(*source.mesh, toGroup));

        MeshRenderer& chunk = chunkFor(source, squareAt(bounds.center()));
        for (MeshPtr MeshRenderer::*form : {&MeshRenderer::mesh, &MeshRenderer::coarseMesh}) {
            if (!(source.*form)) continue;
            const Placed placed(*(source.*form), toGroup);
            // Slots without a material, and materials without a slot, are passed over.
            for (std::size_t slot = 0; slot < std::min(placed.slots.size(), source.materials.size()); ++slot) {
                append(*(chunk.*form), slotFor(chunk, source.materials[slot]), placed, placed.slots[slot]);
            }
        }
    }

    /// Gives each triangle to the square that its middle lies in.
    void addCutUp(const MeshRenderer& source, const Placed& placed) {
        for (std::size_t slot = 0; slot < std::min(placed.slots.size(), source.materials.size()); ++slot) {
            const Mesh::Indices& corners = placed.slots[slot];
            // Triangles are gathered by square first, so that append() runs once for each square
            // and neighbouring triangles in it can share vertices.
            std::map<Square, Mesh::Indices> shares;
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                Vec3 sum = kZero;
                for (std::size_t k = i; k < i + 3; ++k) sum += placed.vertices[corners[k]].position;
                Mesh::Indices& share = shares[squareAt(sum / 3.0f)];
                share.insert(share.end(), corners.begin() + i, corners.begin() + i + 3);
            }
            for (const auto& [square, share] : shares) {
                MeshRenderer& chunk = chunkFor(source, square);
                append(*chunk.mesh, slotFor(chunk, source.materials[slot]), placed, share);
            }
        }
    }

    /// Only renderers that are shown under the same conditions can share a chunk.
    MeshRenderer& chunkFor(const MeshRenderer& source, Square square) {
        const int layer = source.object().layer();
        // The reference is to the map's own entry, null when the key is new, so the assignment
        // below also records the chunk. The -1 keeps renderers without a coarse mesh out of chunks
        // that have one, which relies on no real coarse distance being -1.
        MeshRenderer*& chunk = chunks_[{square, layer, source.castsShadows, source.drawDistance,
                                        source.coarseMesh ? source.coarseDistance : -1, source.lowestQuality}];
        if (chunk) return *chunk;
        chunk = &holder_.addChild("Chunk").setLayer(layer).add<MeshRenderer>();
        chunk->mesh = std::make_shared<Mesh>();
        if (source.coarseMesh) chunk->coarseMesh = std::make_shared<Mesh>();
        chunk->castsShadows = source.castsShadows;
        chunk->drawDistance = source.drawDistance;
        chunk->coarseDistance = source.coarseDistance;
        chunk->lowestQuality = source.lowestQuality;
        chunk->mergeable = false;
        return *chunk;
    }

    Object& holder_;
    float squareSize_;
    std::map<std::tuple<Square, int, bool, float, float, Quality>, MeshRenderer*> chunks_;
};

}  // namespace

void mergeStatic(Object& group, float squareSize) {
    Merger merger(group.addChild("Merged"), squareSize);
    merger.take(group, Mat4(1));
    merger.trim();
}

}  // namespace kb
