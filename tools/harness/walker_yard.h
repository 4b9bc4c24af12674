#pragma once

#include "content/figures/drivers.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace kb {

inline constexpr std::string_view kWalkerYard = "WalkerYard";

/// The walker yard's two drivers on foot, side by side on tiles a metre square, moved by their clips' travel. The
/// digit keys choose what both do: 1 stand, 2 walk, 3 run, 4 jump, 5 eat, 6 drink; V moves the camera from beside
/// them to in front of them, to the car in which each sits at the wheel, and back; Left and Right turn that wheel.
class WalkerYardControl : public Component {
public:
    List<Ref<Animator>> walkers;
    Ref<Object> camera, wheel;
    bool running = false;
    int view = 0;

private:
    void onFrame() override;
};

SceneBuild buildWalkerYard(Scene& scene);

}  // namespace kb
