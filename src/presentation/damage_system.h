#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

class ShatterPart;

/// A simpler dent for two vehicles: a hard first contact pushes the vertices round it towards the body's middle, and
/// cracks and shatters the glass. Its meshes are modelled in centimetres under a body scaled to metres, so that a
/// vertex moves by up to `maxMoveDelta` centimetres.
class DamageSystemScript : public Component {
public:
    float maxCollisionStrength = 30;
    float yForceDamp = 0.3f;
    float demolutionRange = 0.6f;  ///< Metres round the contact within which vertices move.
    float impactDirManipulator = 0.75f;
    List<Ref<MeshRenderer>> optionalMeshList;   ///< Vehicle 17's.
    List<Ref<MeshRenderer>> optionalMeshList2;  ///< Vehicle 18's.
    Ref<ShatterPart> Shatt, Shatt2;             ///< The glass of vehicles 17 and 18.

    List<Ref<MeshRenderer>> meshFilters;  ///< Those it dents.
    float sqrDemRange = 0;
    float maxMoveDelta = 0;
    int shatterhk = 0;  ///< 1 once the glass has cracked.
    int SaveData = 0;   ///< The car index.

    /// Bound to the damage toggle.
    void DamageButton(bool on);
    void ShatterInvoke();
    /// Force 0..1 at a point in the world.
    void OnMeshForce(Vec3 origin, float force);
    /// The point in x, y, z and the force in w.
    void OnMeshForce(Vec4 originAndForce) { OnMeshForce(Vec3(originAndForce), originAndForce.w); }

private:
    void onStart() override;
    void onContactEnter(const Collision& collision) override;
    void useMeshCollider(bool mesh);
    ShatterPart& glass() const;
};

}  // namespace kb
