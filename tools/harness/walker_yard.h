#pragma once

#include "content/figures/drivers.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace kb {

inline constexpr std::string_view kWalkerYard = "WalkerYard";

/// The walker yard's two drivers on foot, side by side on tiles a metre square, moved by their clips' travel. The
/// digit keys choose what both do: 1 stand, 2 walk, 3 run, 4 jump, 5 eat, 6 drink; 7 puts the woman beside a coupé's
/// open door and has her get in, 8 has her get out, 9 shuts the door. V moves the camera from beside them to in front
/// of them, to the car in which the man sits at the wheel, and to the coupé; Left and Right turn the man's wheel.
class WalkerYardControl : public Component {
public:
    List<Ref<Animator>> walkers;
    Ref<Object> camera, wheel;
    Ref<Animator> door;
    Pose boardingPlace;  ///< Beside the coupé's driver's door.
    bool running = false;
    int view = 0;

private:
    void onFrame() override;
};

SceneBuild buildWalkerYard(Scene& scene);

}  // namespace kb
