#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace kb {

class CharacterRagdollController;

inline constexpr std::string_view kOnFootYard = "OnFootYard";
inline constexpr float kOnFootKerbZ = 4;  ///< Where the pavement's kerb, 15 cm high, runs across the way ahead.
inline constexpr float kOnFootKerb = 0.15f;

/// The driver on foot (the stored one) on paving, facing a kerb up onto a pavement, with steps to the right, a slope to
/// the left, a low wall beyond the pavement and a crate that breaks when walked into. K kills the driver, to see the
/// ragdoll; the controls go with the driver.
class OnFootYardControl : public Component {
public:
    Ref<CharacterRagdollController> ragdoll;
    List<Ref<Object>> controls;

private:
    void onFrame() override;
};

SceneBuild buildOnFootYard(Scene& scene);

}  // namespace kb
