#pragma once

// Small movements that keep the showroom's decoration alive.

#include <vector>

#include "engine/scene/object.h"

namespace kb {

/// Spins each of its children about its own y axis, each at a speed of its own.
class RotateChildren : public Component {
public:
    float minSpeed = 10, maxSpeed = 30;  // degrees a frame

private:
    void onStart() override;
    void onFrame() override;

    std::vector<Ref<Object>> children;
    std::vector<float> speeds;
    int count = 0;
};

/// Rocks to `targetAngle` and back, for as long as it lives.
class RotateYoyo : public Component {
public:
    float duration = 1;        // seconds each way
    Vec3 targetAngle = kZero;  ///< Degrees.

private:
    void onStart() override {
        cacheTransform = object();
        rock();
    }
    void rock();

    Ref<Object> cacheTransform;
};

}  // namespace kb
