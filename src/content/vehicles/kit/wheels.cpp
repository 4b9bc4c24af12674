/*
 * Builds one right-hand wheel mesh and reuses it, mirrored and copied, for the whole vehicle.
 * buildWheel stacks revolved rings and lofted spokes in a frame where the axle is y. wheelPlans
 * finishes the front pair first, then copies those two plans for each rear axle and changes just
 * the path and the position, so front and rear wheels share size and style.
 */
#include "content/vehicles/kit/wheels.h"

namespace kb {
namespace {

/// In the wheel's own frame the axle is y, and the outer face is up.
void addSpoke(MeshBuilder& mesh, const WheelStyle& style, float hubAngle, float rimAngle, float rim, float face) {
    // Four points across the spoke, flat on top with a sloping flank on either side.
    const auto section = [](float angle, float radius, float height, float width) {
        const Quat turn = euler(0, angle, 0);
        const float depth = 0.03f;
        return Path{turn * Vec3(-width * 0.7f, height - depth, radius), turn * Vec3(-width / 2, height, radius),
                    turn * Vec3(width / 2, height, radius), turn * Vec3(width * 0.7f, height - depth, radius)};
    };
    mesh.loft({section(hubAngle, rim * 0.16f, face - 0.03f, style.spokeWidth * 1.15f),
               section(rimAngle, rim * 0.97f, face - 0.004f, style.spokeWidth * 0.75f)});
}

}  // namespace

void buildWheel(Part& part, const WheelStyle& style, float radius, float width, Detail detail) {
    const float rim = radius * style.rimShare;
    const float face = width / 2;
    // Turning by -90 degrees about z lays y along x, so the wheel's outer face points right.
    const auto placement = part.mirrored(coats::kRubber).at(part.pose.position, euler(0, 0, -90));

    if (detail == Detail::Coarse) {
        part.mirrored(coats::kRubber).revolve({{radius, -face}, {radius, face}, {rim * 0.9f, face}}, 10);
        part.mirrored({Finish::Gloss, style.rim.color.shaded(0.75f)}).revolve({{rim * 0.9f, face}, {0, face}}, 10);
        return;
    }

    constexpr int kSides = 20;
    const float shoulder = 0.028f;
    part.mirrored(coats::kRubber)
        .revolve({{radius, -face}, {radius, face - shoulder}, {radius - shoulder, face}, {rim, face - 0.004f}}, kSides,
                 60);
    part.mirrored(coats::kShadow).revolve({{0, -face}, {radius, -face}}, kSides / 2);
    part.mirrored(style.rim).revolve({{rim, face - 0.004f}, {rim - 0.016f, face}}, kSides);
    part.mirrored(coats::kShadow).revolve({{rim - 0.016f, face}, {rim * 0.74f, face - 0.07f}}, kSides);
    // Slightly wider and 2 mm nearer than the inner end of the funnel above, so the two overlap
    // without a gap.
    part.mirrored({Finish::Matt, rgb(0x55585c)}).revolve({{rim * 0.76f, face - 0.068f}, {0, face - 0.068f}}, 14);

    MeshBuilder& spokes = part.mirrored(style.rim);
    spokes.revolve({{rim * 0.27f, face - 0.05f}, {rim * 0.2f, face - 0.018f}, {0, face - 0.012f}}, 10);
    for (int spoke = 0; spoke < style.spokes; ++spoke) {
        const float angle = 360.0f * spoke / style.spokes;
        // With a twist of 10 and a fork of 20 degrees, the prongs reach the rim 20 and 0 degrees
        // on from the hub end; without a fork one spoke lands at the twist.
        addSpoke(spokes, style, angle, angle + style.twist + style.fork / 2, rim, face);
        if (style.fork > 0) addSpoke(spokes, style, angle, angle + style.twist - style.fork / 2, rim, face);
    }
}

std::vector<PartPlan> wheelPlans(const Axles& axles, const WheelStyle& style, const VehicleLayout& layout,
                                 Detail detail) {
    Assembly wheels;
    buildWheel(wheels.part({"FL", "FR"}).hingedAt(layout.frontWheel), style, axles.radius, axles.tyreWidth, detail);
    std::vector<PartPlan> plans = wheels.finish({}, 0);
    const auto addRearAxle = [&](float z, const std::string& suffix) {
        for (const int side : {0, 1}) {
            // A copy, as push_back may move the vector's contents. Index 0 is the left wheel, and
            // no new mesh is built.
            PartPlan wheel = plans[side];
            wheel.path = (side == 0 ? "RL" : "RR") + suffix;
            wheel.pose.position = {side == 0 ? -layout.rearWheel.x : layout.rearWheel.x, layout.rearWheel.y, z};
            plans.push_back(std::move(wheel));
        }
    };
    addRearAxle(axles.rear, "");
    if (axles.third) addRearAxle(*axles.third, "2");
    return plans;
}

}  // namespace kb
