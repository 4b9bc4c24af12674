#pragma once

// What stands between a signal and the judges that read it.

#include <optional>

#include "car/car_controller.h"
#include "engine/render/mesh_renderer.h"
#include "judging/signals/signal.h"

namespace kb {

/// A signal as it binds the player at one line. It follows the real one, except that a car which is too close to stop
/// when the signal changes keeps its permission until it is across. Its object lies on the line, facing along the road.
class BindingSignal : public Signal {
public:
    Ref<Signal> shown;
    Ref<CarControleScriptAndroid> car;
    Ref<Object> stopLine;  ///< If set, switched on while the car must stop.

    /// `go` is the phase that lets the car cross, and the line is that many metres wide.
    BindingSignal(float go, float width) : Signal(go), go_(go), width_(width) {}

    /// Metres that an ordinary driver needs to stop from that many m/s.
    static float stoppingDistance(float speed);

private:
    void onStart() override { vPos = shown->vPos; }
    void onStep() override;
    /// Metres from the front bumper to the line: 0 while the car is on it, and none once it is clear.
    std::optional<float> distanceToGo() const;

    float go_;
    float width_;
    float sinceChange_ = 0;  ///< Seconds.
};

/// Shows a general light's green by its renderer's texture offset, and keeps it through the amber that follows. Green
/// alone is no longer than a StopCheck's patience.
class GreenRepeater : public Component {
public:
    Ref<Signal> shown;
    Ref<MeshRenderer> lamp;

private:
    void onFrame() override;
};

}  // namespace kb
