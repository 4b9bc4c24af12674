#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace kb {

/// The glass of one vehicle: its own pane and up to three further glazed renderers, each cracked, shattered or made
/// whole again by one material. Cracking also fires the airbag. Whoever drives it keeps count of the stage.
class ShatterPart : public Component {
public:
    MaterialPtr brokenMaterialPre;                            ///< Cracked.
    MaterialPtr brokenMaterial;                               ///< Shattered.
    MaterialPtr brokenMaterialBefore;                         ///< Whole.
    Ref<MeshRenderer> rendDoor, rendDoor2, rendDoor3;         ///< Glazed at the element that the vehicle's row gives.
    Ref<ParticleSystem> shatterParticles, shatterParticles2;  ///< Fragments.
    Ref<ParticleSystem> smokeParticles;
    Ref<AudioSource> shatterSnd;
    Ref<Object> Airbag;    ///< Inflated in front of the driver.
    Ref<Object> UIAirbag;  ///< Likewise, as the interior view shows it.

    int SaveData = 0;  ///< The car index.

    void ShatterPre();
    void Shatter();
    void ShatterBefore();

    /// The element of each of the three further renderers that holds glass, or -1 for one that the vehicle lacks; none
    /// at all for a vehicle without a row.
    struct GlassSlots {
        int door, door2, door3;
    };
    static std::optional<GlassSlots> slotsOf(int car);

private:
    void onStart() override;
    /// Into the pane and every glass slot of the vehicle's row.
    void glaze(const MaterialPtr& material);

    Ref<MeshRenderer> rend;
    MaterialPtr initialMat;
};

}  // namespace kb
