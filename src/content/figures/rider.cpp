#include "content/figures/rider.h"

#include "common/layers.h"
#include "content/figures/figure_kit.h"
#include "content/figures/poses.h"
#include "engine/physics/ragdoll.h"

namespace kb {
namespace {

constexpr Build kRiderBuild{};
constexpr float kSitting = 0.08f;     // metres from the hips bone down to the seat
constexpr float kOffTheSeat = 0.07f;  // metres that the hips rise in the air

/// Speeds, as the bike counts them, between the riding states.
constexpr float kCrouchAbove = 70;
constexpr float kUprightBelow = 55;
constexpr float kFootDownBelow = 6;
constexpr float kFootUpAbove = 10;
constexpr float kReversingBelow = -1;

/// The trunk, head and arms on the bar: upright and crouched. The legs come from fitting them to the pegs.
const Angles kUpright{
    {Bone::Hips, {28, 0, 0}},          {Bone::Spine, {16, 0, 0}},           {Bone::Chest, {14, 0, 0}},
    {Bone::Neck, {-22, 0, 0}},         {Bone::Head, {-24, 0, 0}},           {Bone::RightUpperArm, {-52, 0, 10}},
    {Bone::RightForearm, {-38, 0, 0}}, {Bone::LeftUpperArm, {-52, 0, -10}}, {Bone::LeftForearm, {-38, 0, 0}},
    {Bone::RightThigh, {-76, 0, 6}},   {Bone::RightShin, {92, 0, 0}},       {Bone::LeftThigh, {-76, 0, -6}},
    {Bone::LeftShin, {92, 0, 0}}};
const Angles kCrouch{{Bone::Hips, {6, 0, 0}},
                     {Bone::Spine, {6, 0, 0}},
                     {Bone::Chest, {6, 0, 0}},
                     {Bone::Neck, {-10, 0, 0}},
                     {Bone::Head, {-8, 0, 0}}};
/// Into a right turn: shoulders and head lean and look in, the inner knee opens.
const Angles kLeanRight{{Bone::Spine, {0, 4, -6}}, {Bone::Chest, {0, 4, -8}},      {Bone::Neck, {0, 6, -4}},
                        {Bone::Head, {0, 10, -4}}, {Bone::RightThigh, {0, 0, 14}}, {Bone::LeftThigh, {0, 0, 4}}};
/// Sitting up as the bike stops,
const Angles kSitUp{
    {Bone::Hips, {-6, 0, 0}}, {Bone::Spine, {-4, 0, 0}}, {Bone::Chest, {-3, 0, 0}}, {Bone::Neck, {8, 0, 0}}};
/// the left leg reaching down beside it, the boot flat.
const Angles kLeftFootDown{
    {Bone::LeftThigh, {-30, 0, -14}}, {Bone::LeftShin, {10, 0, 0}}, {Bone::LeftFoot, {-2, 0, 0}}};
/// In the air: up off the seat, knees gripping the tank.
const Angles kAirborne{
    {Bone::Spine, {6, 0, 0}}, {Bone::RightThigh, {0, 0, -5}}, {Bone::LeftThigh, {0, 0, 5}}, {Bone::Head, {-6, 0, 0}}};

/// Slid forward to where the seat is lower, for the boots to reach the ground.
AnimationClip forward(const Figure& figure, AnimationClip clip) {
    return clip.move(bonePath(figure, Bone::Hips), {{0, {0, -0.035f, 0.1f}}});
}

/// Walking the bike backwards: sitting up, the right hand off the bar and the head turned to look back, both boots
/// pushing at the ground in turn.
AnimationClip paddling(const Figure& figure, const Angles& sitting) {
    constexpr float kStroke = 1.1f;  // seconds for both feet
    AnimationClip clip = still(figure, combined(sitting, {{Bone::Hips, {-4, 0, 0}},
                                                          {Bone::Spine, {-2, 0, 0}},
                                                          {Bone::Neck, {6, 14, 0}},
                                                          {Bone::Head, {4, 20, 0}}}));
    clip.turn(bonePath(figure, Bone::RightUpperArm), {{0, {-12, 0, 12}}});
    clip.turn(bonePath(figure, Bone::RightForearm), {{0, {-28, 0, 0}}});
    // Each stroke plants the boot ahead, pushes it back along the ground, then lifts it and brings it forward.
    struct Stroke {
        float share;  ///< Of the stroke's time.
        float thigh;  ///< Pitch, degrees.
        float shin;
    };
    constexpr Stroke kStrokes[] = {{0, -54, 18}, {0.55f, -22, 4}, {0.8f, -42, 45}, {1, -54, 18}};
    const auto strokeAt = [&](float share) {
        const auto next = std::ranges::find_if(kStrokes, [&](const Stroke& stroke) { return stroke.share > share; });
        const Stroke& before = *(next - 1);
        const Stroke& after = next == std::end(kStrokes) ? before : *next;
        const float t = inverseLerp(before.share, after.share, share);
        return Vec2(lerp(before.thigh, after.thigh, t), lerp(before.shin, after.shin, t));
    };
    constexpr int kKeys = 8;
    for (const bool left : {true, false}) {
        const float side = left ? -1 : 1;
        Curve<Vec3> thigh, shin;
        for (int key = 0; key <= kKeys; ++key) {
            const float share = static_cast<float>(key) / kKeys;
            const Vec2 angles = strokeAt(std::fmod(share + (left ? 0 : 0.5f), 1));
            thigh.push_back({share * kStroke, {angles.x, 0, 12 * side}, Ease::Linear});
            shin.push_back({share * kStroke, {angles.y, 0, 0}, Ease::Linear});
        }
        clip.turn(bonePath(figure, left ? Bone::LeftThigh : Bone::RightThigh), thigh);
        clip.turn(bonePath(figure, left ? Bone::LeftShin : Bone::RightShin), shin);
    }
    return clip.loop();
}

Object* findBelow(Object& top, std::string_view name) {
    Object* found = nullptr;
    top.visit([&](Object& object) {
        if (!found && object.name == name) found = &object;
    });
    return found;
}

/// Turns the limbs of the figure, posed as `sitting`, onto the holds that `mainBody` has, and gives back `sitting`
/// with the limbs as they end up. The figure is left standing again.
Angles fitToHolds(Object& mainBody, const Figure& figure, const Angles& sitting) {
    const Humanoid& bones = figure.bones;
    for (const auto& [bone, turn] : sitting) bones[bone]->setLocalRotation(euler(turn));
    constexpr std::pair<Limb, std::string_view> kHolds[] = {{Limb::RightHand, "IKRightHand"},
                                                            {Limb::LeftHand, "IKLeftHand"},
                                                            {Limb::RightFoot, "IKRightFoot"},
                                                            {Limb::LeftFoot, "IKLeftFoot"}};
    Angles fitted = sitting;
    for (const auto& [limb, name] : kHolds) {
        const Object* hold = findBelow(mainBody, name);
        if (!hold) continue;
        const LimbBones chain = bonesOf(limb);
        const Object& hangsFrom = *bones[chain.upper]->parent();
        placeLimb(*bones[chain.upper], *bones[chain.middle], *bones[chain.end],
                  {hold->position(), hold->rotation(), 1, 1},
                  hangsFrom.directionToWorld(bones.bends[static_cast<std::size_t>(limb)]));
        for (const Bone bone : {chain.upper, chain.middle, chain.end}) {
            std::erase_if(fitted, [&](const auto& entry) { return entry.first == bone; });
            fitted.emplace_back(bone, eulerAngles(bones[bone]->localRotation()));
        }
    }
    for (const Ref<Object>& bone : bones.bones) bone->setLocalRotation(kNoRotation);
    return fitted;
}

Outfit riderOutfit(Color jacket) {
    return {.top = jacket,
            .trim = rgb(0x22252b),
            .legs = rgb(0x2c3340),
            .shoes = rgb(0x18191c),
            .hands = rgb(0x26282d),
            .skin = rgb(0xe8bf9c),
            .hair = rgb(0x1c1816),
            .helmet = true,
            .boots = true};
}

}  // namespace

RiderRig addRider(Object& mainBody, const Pose& seat, Color jacket) {
    const Vec3 root = seat.position + seat.rotation * Vec3(0, kSitting - kRiderBuild.hipHeight, 0);
    const Figure figure = addFigure(mainBody, "BikerMan", {root, seat.rotation}, kRiderBuild, riderOutfit(jacket));
    addRagdoll(figure.bones, {.layer = Layer::Ragdoll});

    const Angles upright = fitToHolds(mainBody, figure, kUpright);
    const Angles crouched = fitToHolds(mainBody, figure, combined(kUpright, kCrouch));
    const auto leaning = [&](const Angles& base, float right) {
        const Angles lean = right > 0 ? kLeanRight : mirrored(kLeanRight);
        return still(figure, combined(base, lean));
    };
    const Angles footDown = replaced(combined(upright, kSitUp), kLeftFootDown);

    Animator& animator = figure.root->add<Animator>();
    animator.setHumanoid(figure.bones);
    animator.addBlendState("Ride", "right",
                           {{-1, leaning(upright, -1)}, {0, still(figure, upright)}, {1, leaning(upright, 1)}});
    animator.addBlendState("Crouch", "right",
                           {{-1, leaning(crouched, -1)}, {0, still(figure, crouched)}, {1, leaning(crouched, 1)}});
    animator.addState("FootDown", forward(figure, still(figure, footDown)));
    animator.addState("Reverse", forward(figure, paddling(figure, upright)));
    animator.addState("Air", still(figure, combined(upright, kAirborne))
                                 .move(bonePath(figure, Bone::Hips), {{0, {0, kOffTheSeat, -0.03f}}}));
    animator.play("Ride");

    using enum Condition::Test;
    animator.addTransition(Animator::kAnyState, "Air", {{"grounded", Unset}}, 0.25f)
        .addTransition("Air", "Ride", {{"grounded", Set}}, 0.3f)
        .addTransition(Animator::kAnyState, "Reverse", {{"speed", Below, kReversingBelow}}, 0.35f)
        .addTransition("Reverse", "FootDown", {{"speed", Above, kReversingBelow}}, 0.35f)
        .addTransition("Ride", "FootDown", {{"speed", Below, kFootDownBelow}}, 0.6f)
        .addTransition("FootDown", "Ride", {{"speed", Above, kFootUpAbove}}, 0.45f)
        .addTransition("Ride", "Crouch", {{"speed", Above, kCrouchAbove}}, 0.6f)
        .addTransition("Crouch", "Ride", {{"speed", Below, kUprightBelow}}, 0.6f);
    return {figure.root, animator};
}

}  // namespace kb
