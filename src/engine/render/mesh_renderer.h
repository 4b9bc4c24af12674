#pragma once

#include <limits>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/render/roster.h"

namespace kb {

struct Placed;

/// Draws a mesh at its object's place, while it is enabled.
class MeshRenderer : public Rostered<MeshRenderer> {
public:
    MeshPtr mesh;
    List<MaterialPtr> materials;  ///< One for each slot of the mesh; a slot without one is not drawn.
    bool castsShadows = true;

    // Distances are metres from the camera to the nearest point, at quality Medium. Low shortens them, High lengthens.
    float drawDistance = std::numeric_limits<float>::infinity();
    MeshPtr coarseMesh;  ///< If there is one, it stands in beyond `coarseDistance`. It has the same slots.
    float coarseDistance = 60;
    Quality lowestQuality = Quality::Low;  ///< Not drawn at the levels below.

    bool mergeable = true;  ///< False keeps it out of mergeStatic(), so that it can still be moved or changed.

    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)), materials{std::move(material)} {}
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slotMaterials)
        : mesh(std::move(shape)), materials(std::move(slotMaterials)) {}

    /// The slot's material, to change for this renderer alone: a shared one is first replaced by a copy.
    Material& ownMaterial(int slot = 0);
    /// Likewise the mesh.
    Mesh& ownMesh();

    /// In the world.
    Bounds bounds() const { return mesh ? mesh->bounds().transformed(object().matrix()) : Bounds{}; }

private:
    friend std::vector<Placed> placeRenderers(Scene& scene);

    /// Where it was last drawn, kept while nothing has moved it or changed its mesh.
    struct Placing {
        const Mesh* mesh = nullptr;
        unsigned meshVersion = 0;
        std::uint64_t moves = 0;
        bool betweenSteps = true;  ///< Then it is worked out afresh each frame.
        Mat4 toWorld{1};
        Bounds bounds;
    };
    mutable Placing placing_;

    template <class T>
    T& own(std::shared_ptr<T>& asset);

    std::vector<std::weak_ptr<void>> copies_;
};

}  // namespace kb
