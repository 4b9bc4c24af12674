/*
 * Gives the collider box, mirror and beeper places for a vehicle, all relative to its origin.
 * Listed cars get fixed numbers and ignore the layout; the rest have theirs worked out from the
 * model's bounds, eye and side mirror.
 */
#include "content/rig/fitting_places.h"

#include "common/car_index.h"

namespace kb {
namespace {

constexpr float kClearance = 0.3f;  // metres under the box, so that kerbs and the foot of a ramp pass beneath it

FittingPlaces fromModel(const VehicleLayout& layout) {
    Bounds box = layout.body;
    // Must precede center() and size(), which then describe the raised box. With groundY at -0.5
    // and the roof at 0.9, the floor is at -0.2, the height 1.1 and the centre 0.35.
    box.min.y = layout.groundY + kClearance;
    const Vec3 mirror = layout.sideMirror;
    return {.boxCenter = box.center(),
            .boxSize = box.size(),
            .rearMirror = {0, layout.eye.y + 0.12f, box.min.z + 0.3f},
            .leftMirror = {-mirror.x, mirror.y, mirror.z - 0.15f},
            .rightMirror = {mirror.x, mirror.y, mirror.z - 0.15f},
            .rearBeeper = {0, 0, box.min.z},
            .frontBeeper = {0, 0, box.max.z}};
}

}  // namespace

FittingPlaces fittingPlaces(int car, const VehicleLayout& layout) {
    switch (car) {
        // The values follow the order of the fields: box centre, box size, rear, left and right
        // mirror, rear and front beeper.
        case Car::Accent:
            return {{0, 0.18f, -0.07f}, {1.6f, 1, 4},        {0, 0.531f, -1.445f}, {-1, 0.18f, 0.37f},
                    {1, 0.18f, 0.37f},  {0, 0.167f, 0.132f}, {0, -0.27f, -0.277f}};
        case Car::Bus:
            // Any lower, its long overhangs would ground on a ramp of one in ten.
            return {{0, 0.96f, -2.88f}, {2.5f, 2.38f, 10.7f}, {0, 1.36f, -6.84f}, {-1.38f, 1, 1.32f},
                    {1.38f, 1, 1.32f},  {0, 0.27f, -6},       {0, -0.27f, 0.317f}};
        case Car::Bugatti:
            return {{0, 0.03f, 0.13f},        {1.87f, 0.82f, 4.12f}, {0, 0.475f, -1.286f}, {-0.9727f, 0.18f, 0.514f},
                    {0.9589f, 0.18f, 0.514f}, {0, 0.03f, 0.24f},     {0, -0.397f, -0.051f}};
        case Car::G70:
        case Car::Camaro:
        case Car::Mclaren:
            return {{0, 0, -0.07f},
                    {1.6f, 0.8f, 4.1f},
                    {0, 0.461f, -1.736f},
                    {-0.948f, 0.217f, 0.353f},
                    {0.9461f, 0.217f, 0.353f},
                    {0, 0, -0.11f},
                    {0, -0.33f, -0.077f}};
        default: return fromModel(layout);
    }
}

}  // namespace kb
