#pragma once

#include <optional>

#include "common/car_index.h"
#include "engine/physics/rigid_body.h"

namespace kb {

/// Keeps the body's "PaintPos", where a repaint's sweep starts, ahead of the nose by more the faster the car goes, so
/// that the sweep still starts in front of a car that is driving.
class PaintPos : public Component {
public:
    static constexpr float kAtRest = 3;  ///< Metres ahead of the body's origin.

    Ref<RigidBody> rb;
    Vec3 lp = kZero;  ///< The marker's x and y in the body; z is the car's to set.
    int index = 0;    ///< The car index.

    /// Seconds of the car's motion by which the marker leads it, if it is moved at all.
    static std::optional<float> lead(int car) {
        switch (car) {
            case Car::Accent: return 1;
            case Car::R8: return 1.2f;
            case Car::Truck:
            case Car::Bus:
            case Car::Bugatti:
            case Car::Carnival:
            case Car::LamboSentena:
            case Car::K9:
            case Car::Ferrari:
            case Car::Sorento: return {};
            default: return 1.3f;
        }
    }

private:
    void onStart() override;
    void onFrame() override {
        if (const auto factor = lead(index)) object().setLocalPosition({lp.x, lp.y, rb->speed() * *factor + kAtRest});
    }
};

}  // namespace kb
