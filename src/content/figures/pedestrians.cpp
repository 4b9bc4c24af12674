/*
 * Puts two simple walkers at a crossing, one on each kerb, and prepares the clips that take them
 * over it. Each figure is a trunk with four limbs hung from joints. While the figures are built,
 * their limb swings gather in one gait clip and their ways over in one crossing clip. Two
 * animators on the group that holds both figures play these, so the clips address figures and
 * limbs by name from that group. The signal is then given the group and both animators.
 */
#include "content/figures/pedestrians.h"

#include <fmt/core.h>

#include "content/roads/paving.h"
#include "engine/game.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

constexpr float kHipHeight = 0.88f;
constexpr float kShoulderHeight = 1.42f;
constexpr float kStride = 1.05f;  // seconds for both feet
constexpr float kDrawDistance = 100;
constexpr float kMostMargin = 3;  // metres from the kerb at which a walker waits
constexpr Color kSkin = rgb(0xF0C8A4);

struct Outfit {
    Color top;
    Color bottom;
    Color hair;
    bool skirt;
};
constexpr Outfit kOutfits[] = {
    {rgb(0x2F6FD0), rgb(0x27303F), rgb(0x1C1816), false}, {rgb(0xF2F0EA), rgb(0x3B5B86), rgb(0x2A1D16), false},
    {rgb(0xE8607A), rgb(0x33303A), rgb(0x3A241A), true},  {rgb(0xF2B830), rgb(0x4A6A9A), rgb(0x1C1816), true},
    {rgb(0x3E9A6E), rgb(0xC9B896), rgb(0x77777A), false}, {rgb(0xC8402F), rgb(0x24262B), rgb(0x1C1816), false},
};

MeshPtr trunk(const Outfit& outfit) {
    MeshBuilder mesh;
    {
        // The flattening lasts for this block only, so the skirt and head below stay round. The
        // shoulders' 0.21 becomes about 0.14 from front to back.
        const auto flattened = mesh.at(kZero, kNoRotation, {1, 1, 0.65f});
        mesh.color(outfit.top).revolve({{0.18f, kHipHeight}, {0.21f, kShoulderHeight}, {0.05f, 1.5f}}, 6, 80);
    }
    if (outfit.skirt) mesh.color(outfit.bottom).revolve({{0.26f, 0.55f}, {0.16f, 0.95f}}, 6, 80);
    mesh.color(kSkin).ellipsoid({0, 1.6f, 0.015f}, {0.1f, 0.125f, 0.105f}, 6);
    mesh.color(outfit.hair)
        .ellipsoid({0, outfit.skirt ? 1.6f : 1.65f, -0.03f}, {0.115f, outfit.skirt ? 0.16f : 0.1f, 0.115f}, 6);
    return mesh.build();
}

// The origin is the hip joint, so that turning the part swings it from there; the ground is
// therefore at -kHipHeight. The leg stops 0.06 above it, inside the shoe.
MeshPtr leg(const Outfit& outfit) {
    MeshBuilder mesh;
    mesh.color(outfit.skirt ? kSkin : outfit.bottom).revolve({{0.055f, 0.06f - kHipHeight}, {0.095f, 0.04f}}, 5, 80);
    return mesh.color(rgb(0x202226)).box({0, 0.04f - kHipHeight, 0.05f}, {0.1f, 0.08f, 0.25f}).build();
}

MeshPtr arm(const Outfit& outfit) {
    MeshBuilder mesh;
    mesh.color(outfit.top).revolve({{0.045f, -0.5f}, {0.06f, 0}, {0, 0.04f}}, 4, 100);
    return mesh.color(kSkin).revolve({{0.02f, -0.62f}, {0.042f, -0.5f}}, 4, 100).build();
}

void addPart(Object& object, std::string_view kind, MeshPtr (*make)(const Outfit&), int outfit) {
    auto& renderer = object.add<MeshRenderer>();
    // The name carries both kind and outfit because together they decide the mesh; without either,
    // different meshes would share one name.
    renderer.mesh = renderer.game().assets().get<Mesh>(fmt::format("pedestrian {} {}", kind, outfit),
                                                       [&] { return make(kOutfits[outfit]); });
    dress(renderer, Skin::Detail, Hour::Day);
    renderer.drawDistance = kDrawDistance;
}

/// Builds a figure and adds the swing of its limbs to the gait.
void addFigure(Object& figure, int outfit, AnimationClip& gait) {
    addPart(figure, "trunk", trunk, outfit);
    const auto addLimb = [&](const std::string& name, Vec3 joint, float swing) -> Object& {
        const Vec3 forth(swing, 0, 0);
        // Both figures write into the same clip, so their names must differ. The last key equals
        // the first, which lets the gait loop without a jerk: a swing of 25 goes 25, -25, 25 at 0,
        // 0.525 and 1.05 seconds.
        gait.turn(figure.name + "/" + name, {{0, forth}, {kStride / 2, -forth}, {kStride, forth}});
        return figure.addChild(name, joint);
    };
    for (const float side : {-1.0f, 1.0f}) {
        const std::string suffix = side < 0 ? "L" : "R";
        // Leg and arm of one side get opposite signs, and so do the two sides: as the left leg
        // starts at -25, the left arm starts at 22 and the right leg at 25.
        addPart(addLimb("Leg" + suffix, {side * 0.09f, kHipHeight, 0}, side * 25), "leg", leg, outfit);
        addPart(addLimb("Arm" + suffix, {side * 0.24f, kShoulderHeight, 0}, side * -22), "arm", arm, outfit);
    }
}

/// Down from one kerb and up the other, in a little less than the walk phase.
Curve<Vec3> wayOver(Vec3 direction, float width, float margin) {
    constexpr float kSeconds = 19.8f;
    constexpr float kStep = 0.3f;
    const float total = width + 2 * margin;
    // Time grows with distance, so the pace is even. With a width of 8 and margins of 2, the total
    // is 12 and the kerb's edge comes at 19.8 * 2 / 12 = 3.3 seconds. The width must exceed two
    // steps, 0.6, or the keys fall out of order.
    const auto key = [&](float along, float drop) {
        return Keyframe<Vec3>{kSeconds * along / total, direction * along - kUp * drop, Ease::Linear};
    };
    return {key(0, 0),
            key(margin, 0),
            key(margin + kStep, kKerbHeight),
            key(margin + width - kStep, kKerbHeight),
            key(margin + width, 0),
            key(total, 0)};
}

}  // namespace

void addPedestrians(WalkSignal& signal, const Pose& zebra, float width, Random random) {
    Object& group = signal.object().addChild("Pedestrians", zebra.position, zebra.rotation).setActive(false);
    AnimationClip crossing, gait;
    for (const float side : {-1.0f, 1.0f}) {
        const float margin = random.range(1.6f, kMostMargin);
        // The sideways offset takes the sign of the side, so the two pass at least a metre apart,
        // measured between their middles, instead of walking through each other.
        const Vec3 kerb(side * (width / 2 + margin), kKerbHeight, side * random.range(0.5f, 1.6f));
        Object& figure = group.addChild(side < 0 ? "Left" : "Right", kerb, euler(0, -90 * side, 0));
        addFigure(figure, random.index(std::size(kOutfits)), gait);
        crossing.move(figure.name, wayOver(-side * kRight, width, margin));
    }
    signal.BlueBoy = group;
    // Both animators start afresh whenever the figures are shown, which puts them back on their kerbs. Every
    // crossing of the town has its walkers, but only those within sight of the camera need posing.
    const float range = kDrawDistance + width / 2 + 2 * kMostMargin;
    auto& move = group.add<Animator>()
                     .addDefaultState("Stop", {})
                     .addState("Move", crossing)
                     .addTransition("Stop", "Move", {{"Move"}});
    auto& walk = group.add<Animator>()
                     .addDefaultState("Stand", {})
                     .addState("Walk", gait.loop())
                     .addTransition("Stand", "Walk", {{"WALK"}});
    move.poseRange = walk.poseRange = range;
    signal.BoyMoveAnim = move;
    signal.BoyWalkAnim = walk;
}

}  // namespace kb
