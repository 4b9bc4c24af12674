#pragma once

#include "content/vehicles/kit/assembly.h"

namespace kb {

struct WheelStyle {
    int spokes = 5;
    float spokeWidth = 0.05f;
    float fork = 0;          ///< Degrees between the two prongs of each spoke at the rim; 0 makes plain spokes.
    float twist = 0;         ///< Degrees by which a spoke sweeps back.
    float rimShare = 0.72f;  ///< Of the tyre's radius.
    Coat rim = {Finish::Metal, rgb(0xc9cdd2)};
};

/// Adds a right-hand wheel, with its axle along x, at the part's hinge.
void buildWheel(Part& part, const WheelStyle& style, float radius, float width, Detail detail);

/// The four wheels "FL", "FR", "RL" and "RR", and "RL2" and "RR2" on a third axle, each about its own centre.
std::vector<PartPlan> wheelPlans(const Axles& axles, const WheelStyle& style, const VehicleLayout& layout,
                                 Detail detail);

}  // namespace kb
