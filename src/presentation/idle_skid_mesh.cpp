/*
 * Sizes the mark list to maxMarks and gives the renderer a mesh only when it has none.
 */
#include "presentation/idle_skid_mesh.h"

namespace kb {

void Skidmarks_Ori::FindWheelCollider() {
    skidmarks_.assign(maxMarks, {});
    MeshRenderer& renderer = *object().get<MeshRenderer>();
    if (!renderer.mesh) renderer.mesh = std::make_shared<Mesh>(std::vector<Vertex>{}, std::vector<Mesh::Indices>(1));
}

}  // namespace kb
