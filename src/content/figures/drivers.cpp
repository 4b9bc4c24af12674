#include "content/figures/drivers.h"

#include <numbers>

#include "content/figures/poses.h"

namespace kb {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

constexpr Build kMan{};
constexpr Build kWoman{.hipHeight = 0.92f,
                       .hipWidth = 0.18f,
                       .shoulderWidth = 0.35f,
                       .thigh = 0.415f,
                       .shin = 0.40f,
                       .ankle = 0.07f,
                       .waist = 0.095f,
                       .spine = 0.19f,
                       .chest = 0.185f,
                       .neck = 0.095f,
                       .upperArm = 0.29f,
                       .forearm = 0.245f,
                       .girth = 0.9f};

// As the settings' pictures show them.
Outfit outfitOf(Driver who) {
    constexpr Color kSkin = rgb(0xf6cba8);
    Outfit outfit{.top = rgb(0x24508f),
                  .trim = rgb(0xe9edf2),
                  .legs = rgb(0x34363c),
                  .shoes = rgb(0xf2f2f0),
                  .hands = kSkin,
                  .skin = kSkin,
                  .hair = rgb(0x2a211f),
                  .helmet = false};
    if (who == Driver::Woman) {
        outfit.top = rgb(0xd9485f);
        outfit.trim = rgb(0xf4ede4);
        outfit.legs = rgb(0x2f3b5c);
        outfit.hairStyle = Hair::Long;
    }
    return outfit;
}

/// How a foot goes round one stride: it strikes with the heel at the start, rolls flat, rises onto the ball as the
/// body passes, and swings through to strike again. While it bears weight it keeps still on the ground, so it slides
/// back in the figure's axes at the pace.
struct Gait {
    float stride;              ///< Seconds, both feet.
    float pace;                ///< Metres a second.
    float stance;              ///< Share of the stride a foot is down.
    float reach;               ///< Of the ankle ahead of the hips as the heel strikes.
    float lift;                ///< Of the swinging foot, metres.
    float heelStrike, toeOff;  ///< The foot's pitch then, degrees.
    float hipsDown;            ///< Below standing at mid-stance.
    float bounce;              ///< Of the hips, up in the swing and down at mid-stance.
    float lean;                ///< Forwards, degrees.
    float armSwing, elbow;     ///< Degrees.
};

constexpr Gait kWalk{1.12f, 1.15f, 0.6f, 0.31f, 0.07f, 14, 34, 0.015f, 0, 2, 16, 16};
constexpr Gait kRun{0.7f, 3.2f, 0.36f, 0.28f, 0.2f, 6, 42, 0.08f, 0.05f, 9, 38, 82};

constexpr float kHeel = -0.08f;  // along the sole from the ankle
constexpr float kBall = 0.12f;

/// The ankle's place and the foot's pitch (toes down) at `phase` of the stride, 0 at the heel's strike.
struct FootAt {
    Vec3 ankle;
    float pitch;
};

FootAt footAt(const Gait& gait, const Build& build, float side, float phase) {
    const float x = side * build.hipWidth * 0.5f;
    const float travel = gait.pace * gait.stance * gait.stride;  // while it is down
    const float ankle = build.ankle;
    // The ankle from a point of the sole that stays where it is, the foot pitched by `pitch`.
    const auto about = [&](float along, float pivotZ, float pitch) {
        const Vec3 offset = euler(pitch, 0, 0) * Vec3(0, -ankle, along);
        return FootAt{{x, -offset.y, pivotZ - offset.z}, pitch};
    };
    const auto down = [&](float share) {
        constexpr float kFlat = 0.15f, kRise = 0.55f;
        const float flatZ = gait.reach - travel * share;
        if (share < kFlat) return about(kHeel, flatZ + kHeel, lerp(-gait.heelStrike, 0, share / kFlat));
        if (share <= kRise) return FootAt{{x, ankle, flatZ}, 0};
        const float rise = (share - kRise) / (1 - kRise);
        return about(kBall, flatZ + kBall, gait.toeOff * std::pow(rise, 1.5f));
    };
    if (phase < gait.stance) return down(phase / gait.stance);
    const float swing = (phase - gait.stance) / (1 - gait.stance);
    const FootAt from = down(1), to = down(0);
    const float t = smoothstep(0, 1, swing);
    Vec3 at = lerp(from.ankle, to.ankle, t);
    at.y += gait.lift * std::sin(std::numbers::pi_v<float> * std::pow(swing, 0.8f));
    return {at, lerp(from.pitch, -gait.heelStrike, smoothstep(0, 0.8f, swing))};
}

/// How much a foot bears at `phase`: all of it while down, with a short hand-over either side.
float bearing(const Gait& gait, float phase) {
    constexpr float kHandOver = 0.05f;
    if (phase > 1 - kHandOver) return smoothstep(1 - kHandOver, 1, phase);
    return 1 - smoothstep(gait.stance - kHandOver, gait.stance, phase);
}

/// One stride of a walk or a run, the left heel striking at its start.
AnimationClip stride(const Figure& figure, const Build& build, const Gait& gait, float travelShare) {
    const float legReach = 0.985f * (build.thigh + build.shin);
    const float hipJoint = build.thigh + build.shin + build.ankle;  // above the ground, standing
    AnimationClip clip = sampled(figure, gait.stride, 24, [&](float time) {
        const float phase = time / gait.stride;
        Moment moment;
        float hipsY = -gait.hipsDown + gait.bounce * 0.5f * (1 - std::cos(2 * kTau * (phase - gait.stance / 4)));
        for (const float side : {-1.0f, 1.0f}) {
            const float own = std::fmod(phase + (side < 0 ? 0 : 0.5f), 1);
            const FootAt foot = footAt(gait, build, side, own);
            moment.goals[static_cast<std::size_t>(side < 0 ? Limb::LeftFoot : Limb::RightFoot)] =
                Pose{foot.ankle, euler(foot.pitch, 0, 0)};
            // The hips no higher than a leg can reach down to a foot that is down.
            if (own < gait.stance) {
                const float room = legReach * legReach - foot.ankle.z * foot.ankle.z;
                hipsY = std::min(hipsY, foot.ankle.y + std::sqrt(std::max(room, 0.0f)) - hipJoint);
            }
        }
        const float swing = std::cos(kTau * phase);  // 1 with the left foot ahead
        moment.hips = {-swing * 0.012f, hipsY, 0};
        moment.turns = {{Bone::Hips, {gait.lean, 5 * swing, 0}},
                        {Bone::Spine, {gait.lean * 0.4f, -3 * swing, 0}},
                        {Bone::Chest, {0, -4 * swing, 0}},
                        {Bone::Neck, {-gait.lean * 0.6f, 1.5f * swing, 0}},
                        {Bone::Head, {-gait.lean * 0.4f, 0.5f * swing, 0}},
                        {Bone::LeftUpperArm, {gait.armSwing * swing, 0, -6}},
                        {Bone::RightUpperArm, {-gait.armSwing * swing, 0, 6}},
                        {Bone::LeftForearm, {-gait.elbow - 8 * std::max(-swing, 0.0f), 0, 0}},
                        {Bone::RightForearm, {-gait.elbow - 8 * std::max(swing, 0.0f), 0, 0}}};
        return moment;
    });
    Curve<float> footstep, left, right;
    for (int key = 0; key <= 24; ++key) {
        const float phase = static_cast<float>(key) / 24;
        const float time = phase * gait.stride;
        // Through zero just after each heel strikes.
        footstep.push_back({time, std::sin(kTau * (phase - 0.02f)), Ease::Linear});
        left.push_back({time, bearing(gait, phase), Ease::Linear});
        right.push_back({time, bearing(gait, std::fmod(phase + 0.5f, 1)), Ease::Linear});
    }
    return clip.curve("FootstepCurve", std::move(footstep))
        .curve("leftFootWeight", std::move(left))
        .curve("rightFootWeight", std::move(right))
        .travel({{0, kZero}, {gait.stride, kForward * gait.pace * gait.stride * travelShare, Ease::Linear}})
        .loop();
}

/// Breathing, the weight shifting a little from foot to foot.
AnimationClip standing(const Figure& figure, const Build& build) {
    constexpr float kBreath = 4;
    AnimationClip clip = sampled(figure, kBreath, 8, [&](float time) {
        const float breath = std::sin(kTau * time / kBreath);
        Moment moment;
        moment.hips = {0.01f * breath, -0.012f - 0.004f * breath, 0};
        moment.turns = {{Bone::Hips, {0, 0, 1.2f * breath}},       {Bone::Spine, {-0.6f * breath, 0, -0.8f * breath}},
                        {Bone::Chest, {-1.2f * breath, 0, 0}},     {Bone::Neck, {0.8f * breath, 0, 0}},
                        {Bone::LeftUpperArm, {2 * breath, 0, -5}}, {Bone::RightUpperArm, {2 * breath, 0, 5}},
                        {Bone::LeftForearm, {-12, 0, 0}},          {Bone::RightForearm, {-12, 0, 0}}};
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 ankle(side * (build.hipWidth * 0.5f + 0.02f), build.ankle, side * 0.02f);
            moment.goals[static_cast<std::size_t>(side < 0 ? Limb::LeftFoot : Limb::RightFoot)] =
                Pose{ankle, euler(0, side * -6, 0)};
        }
        return moment;
    });
    return clip.curve("leftFootWeight", {{0, 1}}).curve("rightFootWeight", {{0, 1}}).loop();
}

/// Arms thrown up as the body leaves the ground, knees drawn up, legs reaching down, and the landing taken in the
/// knees. The flight of a jump's push lasts about 0.9 s.
AnimationClip jumping(const Figure& figure) {
    struct Key {
        float time;
        float hipsDrop, lean, thigh, shin, foot, arm, elbow;
    };
    constexpr Key kKeys[] = {{0, 0.02f, 4, -12, 10, 10, -110, -25}, {0.15f, 0, 6, -48, 72, 12, -80, -30},
                             {0.45f, 0, 8, -70, 100, 8, -55, -40},  {0.74f, 0, 4, -30, 38, 8, -45, -30},
                             {0.88f, 0, 2, -18, 18, 4, -40, -25},   {1.0f, 0.17f, 24, -64, 104, -12, -52, -40},
                             {1.28f, 0.012f, 0, 0, 0, 0, -4, -12}};
    AnimationClip clip;
    Curve<Vec3> hips, trunk, thigh, shin, foot, leftArm, rightArm, elbow;
    for (const Key& key : kKeys) {
        hips.push_back({key.time, {0, -key.hipsDrop, 0}});
        trunk.push_back({key.time, {key.lean, 0, 0}});
        thigh.push_back({key.time, {key.thigh, 0, 0}});
        shin.push_back({key.time, {key.shin, 0, 0}});
        foot.push_back({key.time, {key.foot - (key.thigh + key.shin + key.lean) * 0.5f, 0, 0}});
        leftArm.push_back({key.time, {key.arm, 0, -12}});
        rightArm.push_back({key.time, {key.arm, 0, 12}});
        elbow.push_back({key.time, {key.elbow, 0, 0}});
    }
    clip.move(bonePath(figure, Bone::Hips), hips).turn(bonePath(figure, Bone::Hips), trunk);
    for (const Bone bone : {Bone::LeftThigh, Bone::RightThigh}) clip.turn(bonePath(figure, bone), thigh);
    for (const Bone bone : {Bone::LeftShin, Bone::RightShin}) clip.turn(bonePath(figure, bone), shin);
    for (const Bone bone : {Bone::LeftFoot, Bone::RightFoot}) clip.turn(bonePath(figure, bone), foot);
    clip.turn(bonePath(figure, Bone::LeftUpperArm), leftArm).turn(bonePath(figure, Bone::RightUpperArm), rightArm);
    for (const Bone bone : {Bone::LeftForearm, Bone::RightForearm}) clip.turn(bonePath(figure, bone), elbow);
    const Curve<float> onTheGround{{0, 1}, {0.06f, 0}, {0.86f, 0}, {0.92f, 1}};
    return clip.curve("leftFootWeight", onTheGround).curve("rightFootWeight", onTheGround);
}

/// The right hand brings what it holds to the mouth: bites, or a bottle tipped up with the head back.
AnimationClip usingItem(const Figure& figure, const Build& build, bool drinking, const ClipEvents& events) {
    constexpr float kLength = 3.2f;
    const float mouthY = build.hipHeight + build.waist + build.spine + build.chest + build.neck + 0.06f;
    const Vec3 atMouth = drinking ? Vec3(0.06f, mouthY - 0.08f, 0.21f) : Vec3(0.07f, mouthY - 0.13f, 0.22f);
    const Vec3 atSide(0.2f, build.hipHeight + 0.04f, 0.12f);
    const Vec3 atChest(0.17f, mouthY - 0.35f, 0.3f);
    AnimationClip clip = sampled(figure, kLength, 32, [&](float time) {
        // Up by 0.7 s, three bites or one long drink, and down again from 2.5 s.
        const float up = smoothstep(0.2f, 0.75f, time) * (1 - smoothstep(2.45f, 2.95f, time));
        const float bite = drinking ? 0 : 0.5f * (1 - std::cos(kTau * std::max(time - 0.75f, 0.0f) / 0.55f));
        const float tip = drinking ? smoothstep(0.7f, 1.1f, time) * (1 - smoothstep(2.1f, 2.5f, time)) : 0;
        Vec3 hand = up < 0.5f ? lerp(atSide, atChest, up * 2) : lerp(atChest, atMouth, up * 2 - 1);
        hand.z += 0.04f * bite * up;
        Moment moment;
        moment.hips = {0, -0.012f, 0};
        moment.turns = {{Bone::Neck, {-4 * bite * up - 14 * tip, 0, 0}},
                        {Bone::Head, {6 * bite * up - 16 * tip, 0, 0}},
                        {Bone::Chest, {2 * up - 4 * tip, 0, 0}},
                        {Bone::LeftUpperArm, {4, 0, -6}},
                        {Bone::LeftForearm, {-14, 0, 0}}};
        // Fingers up towards the face, the palm in; a bottle turns up further as it is drunk from.
        const Vec3 fingers = normalize(lerp(Vec3(0.1f, -1, 0.3f), Vec3(-0.5f, 0.5f, -0.35f - 0.5f * tip), up));
        moment.goals[static_cast<std::size_t>(Limb::RightHand)] =
            Pose{hand, lookRotation(normalize(Vec3(0, 0.9f * tip, 1)), -fingers)};
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 ankle(side * (build.hipWidth * 0.5f + 0.02f), build.ankle, side * 0.02f);
            moment.goals[static_cast<std::size_t>(side < 0 ? Limb::LeftFoot : Limb::RightFoot)] =
                Pose{ankle, euler(0, side * -6, 0)};
        }
        return moment;
    });
    const auto call = [events](std::string_view name) { return [events, name] { events(name); }; };
    return clip.event(0.3f, call("ShowItem"))
        .event(2.6f, call("UseItemFinished"))
        .event(2.8f, call("HideItem"))
        .curve("leftFootWeight", {{0, 1}})
        .curve("rightFootWeight", {{0, 1}});
}

/// Keeps the seated driver's hands on the wheel as it turns.
class HandsOnWheel : public Component, public LimbPlacer {
public:
    std::array<Ref<Object>, 2> grips;  ///< Left, right.

private:
    void onLimbPlacement(Animator& animator) override {
        for (const auto& [limb, grip] : {std::pair{Limb::LeftHand, grips[0]}, std::pair{Limb::RightHand, grips[1]}}) {
            animator.setLimbWeights(limb, 1, 1);
            animator.setLimbGoal(limb, grip->position(), grip->rotation());
        }
    }
};

/// Getting in from beside the driver's door: a wait for the door, the right foot over the sill into the footwell, the
/// body lowered in with the head ducked, and the left leg drawn in after it. Reversed, it is getting out.
struct Boarding {
    float time;
    Vec3 hips;    ///< Share of the way from standing to the seat, along each axis.
    float turn;   ///< Of the hips towards the car, degrees.
    float lean;   ///< Of the back, degrees.
    float duck;   ///< Of the head, degrees; more into a low car.
    float right;  ///< Share of the way of the right foot from the ground to the pedal,
    float left;   ///< and of the left.
    float arms;   ///< Share of the way to the wheel.
};
constexpr Boarding kBoarding[] = {
    {0, {0, 0, 0}, 0, 0, 0, 0, 0, 0},
    {0.45f, {0.02f, 0, 0}, 18, 4, 0, 0, 0, 0.05f},
    {1.05f, {0.3f, 0.2f, 0.4f}, 36, 22, 1, 1, 0, 0.2f},
    {1.6f, {0.85f, 0.85f, 0.8f}, 22, 16, 1, 1, 0, 0.3f},
    {2.0f, {1, 1, 1}, 8, 6, 0.4f, 1, 0.9f, 0.6f},
    {2.4f, {1, 1, 1}, 0, 0, 0, 1, 1, 1},
};
constexpr float kDoorWait = 0.45f;  // the first key's length, left out without a door

Boarding boardingAt(float time) {
    const auto next = std::ranges::upper_bound(kBoarding, time, {}, &Boarding::time);
    if (next == std::begin(kBoarding)) return kBoarding[0];
    if (next == std::end(kBoarding)) return std::end(kBoarding)[-1];
    const Boarding& a = next[-1];
    const Boarding& b = *next;
    const float t = smoothstep(a.time, b.time, time);
    return {time,
            lerp(a.hips, b.hips, t),
            lerp(a.turn, b.turn, t),
            lerp(a.lean, b.lean, t),
            lerp(a.duck, b.duck, t),
            lerp(a.right, b.right, t),
            lerp(a.left, b.left, t),
            lerp(a.arms, b.arms, t)};
}

AnimationClip boarding(const Figure& figure, const Build& build, Vec3 seat, bool low, bool door) {
    const float skip = door ? 0 : kDoorWait;
    const float length = std::end(kBoarding)[-1].time - skip;
    const Vec3 standing(0, build.hipHeight, 0);
    const float legs = build.thigh + build.shin;
    return sampled(figure, length, 36, [&](float time) {
        const Boarding at = boardingAt(time + skip);
        Moment moment;
        moment.hips = (seat - standing) * at.hips;
        const float duck = at.duck * (low ? 1.6f : 1);
        moment.turns = {{Bone::Hips, {-14 * at.hips.y, at.turn, 0}},
                        {Bone::Spine, {at.lean, -at.turn * 0.3f, 0}},
                        {Bone::Chest, {at.lean * 0.5f, 0, 0}},
                        {Bone::Neck, {duck * 0.5f, -at.turn * 0.3f, 0}},
                        {Bone::Head, {duck * 0.5f - 4 * at.arms, -at.turn * 0.2f, 0}},
                        {Bone::LeftUpperArm, {-48 * at.arms, 0, -6}},
                        {Bone::RightUpperArm, {-48 * at.arms + 20 * (1 - at.arms) * at.hips.x, 0, 10}},
                        {Bone::LeftForearm, {-12 - 30 * at.arms, 0, 0}},
                        {Bone::RightForearm, {-12 - 30 * at.arms, 0, 0}}};
        // Each foot goes from beside the other on the ground to its pedal, lifted over the sill on the way.
        for (const float side : {-1.0f, 1.0f}) {
            const float share = side < 0 ? at.left : at.right;
            const Vec3 ground(side * build.hipWidth * 0.5f, build.ankle, 0);
            const Vec3 pedal(seat.x + side * 0.13f, seat.y - 0.36f, seat.z + 0.86f * legs);
            Vec3 ankle = lerp(ground, pedal, smoothstep(0, 1, share));
            ankle.y += 0.3f * std::sin(std::numbers::pi_v<float> * share);
            moment.goals[static_cast<std::size_t>(side < 0 ? Limb::LeftFoot : Limb::RightFoot)] =
                Pose{ankle, euler(-30 * share, at.turn * (1 - share), 0)};
        }
        return moment;
    });
}

}  // namespace

Build buildOf(Driver who) {
    return who == Driver::Woman ? kWoman : kMan;
}

DriverOnFoot addDriverOnFoot(Object& parent, std::string_view name, const Pose& pose, Driver who,
                             const ClipEvents& events, std::optional<Vec3> seat) {
    const Build build = buildOf(who);
    const Figure figure = addFigure(parent, name, pose, build, outfitOf(who));
    Animator& animator = figure.root->add<Animator>();
    animator.setHumanoid(figure.bones);
    const AnimationClip stand = standing(figure, build);
    animator.addBlendState("Move", "Vertical", {{0, stand}, {kWalkingVertical, stride(figure, build, kWalk, 1)}});
    animator.addBlendState("Run", "Vertical", {{0, stand}, {kWalkingVertical, stride(figure, build, kRun, 0.5f)}});
    animator.addState("jump_start", jumping(figure));
    animator.addState("Eat", usingItem(figure, build, false, events));
    animator.addState("Drink", usingItem(figure, build, true, events));
    animator.play("Move");

    using enum Condition::Test;
    animator.addTransition("Move", "Run", {{"Run", Set}}, 0.25f)
        .addTransition("Run", "Move", {{"Run", Unset}}, 0.3f)
        .addTransitionAtEnd("jump_start", "Move", {}, 0.2f);
    for (const auto& [index, state] : {std::pair{0, "Eat"}, std::pair{1, "Drink"}}) {
        animator.addTransition(Animator::kAnyState, state, {{"UseItem"}, {"ItemIndex", Equals, float(index)}}, 0.25f)
            .addTransitionAtEnd(state, "Move", {}, 0.3f);
    }
    if (!seat) return {figure, animator};

    const auto call = [&events](std::string_view name) { return [events, name] { events(name); }; };
    constexpr std::pair<std::string_view, bool> kWays[] = {
        {"GetInVehicle", true}, {"GetInVehicle2", true}, {"GetInVehicle_NoDoor", false}};
    for (const auto& [trigger, door] : kWays) {
        AnimationClip in = boarding(figure, build, *seat, trigger == "GetInVehicle2", door);
        const float length = in.length();
        in.event(0.05f, call("StartInteraction")).event(length - 0.5f, call("PlayInteractionAudio"));
        animator.addState(trigger, std::move(in))
            .addTransition(Animator::kAnyState, trigger, {{std::string(trigger)}}, 0.3f);
    }
    for (const auto& [trigger, door] : {std::pair{"GetOutVehicle", true}, std::pair{"GetOutVehicle_NoDoor", false}}) {
        // The way in backwards, its events placed at the times of the way in that they are met at on the way out.
        AnimationClip out = boarding(figure, build, *seat, false, door).reversed();
        out.event(out.length() - 0.6f, call("PlayInteractionAudio")).event(0, call("RetrieveControlToCharacter"));
        animator.addState(trigger, std::move(out))
            .addTransition(Animator::kAnyState, trigger, {{trigger}}, 0.1f)
            .addTransitionAtEnd(trigger, "Move", {}, 0.25f);
    }
    return {figure, animator};
}

Figure addSeatedDriver(Object& parent, std::string_view name, const Pose& seat, Driver who, Object& wheel, float rim) {
    const Build build = buildOf(who);
    const Vec3 feet = seat.position + seat.rotation * Vec3(0, -build.hipHeight, 0);
    Figure figure = addFigure(parent, name, {feet, seat.rotation}, build, outfitOf(who));
    // Each grip a little on the driver's side of the rim, the fingers round it.
    std::array<Ref<Object>, 2> grips;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 fingers = normalize(Vec3(-side * 0.35f, 0.25f, 1));
        grips[side < 0 ? 0 : 1] =
            wheel.addChild(side < 0 ? "GripL" : "GripR", Vec3(side * rim * 0.87f + side * 0.015f, rim * 0.5f, -0.045f),
                           lookRotation(kUp, -fingers));
    }
    const Object& root = *figure.root;
    const float legs = build.thigh + build.shin;
    const AnimationClip pose = sampled(figure, 0, 1, [&](float) {
        Moment moment;
        moment.turns = {{Bone::Hips, {-14, 0, 0}},
                        {Bone::Spine, {4, 0, 0}},
                        {Bone::Chest, {3, 0, 0}},
                        {Bone::Neck, {5, 0, 0}},
                        {Bone::Head, {4, 0, 0}}};
        for (const float side : {-1.0f, 1.0f}) {
            const bool left = side < 0;
            const Object& grip = *grips[left ? 0 : 1];
            moment.goals[static_cast<std::size_t>(left ? Limb::LeftHand : Limb::RightHand)] =
                Pose{root.pointToLocal(grip.position()), glm::inverse(root.rotation()) * grip.rotation()};
            const Vec3 pedal(side * 0.13f, build.hipHeight - 0.36f, 0.86f * legs);
            moment.goals[static_cast<std::size_t>(left ? Limb::LeftFoot : Limb::RightFoot)] =
                Pose{pedal, euler(-30, 0, 0)};
        }
        return moment;
    });
    Animator& animator = figure.root->add<Animator>();
    animator.setHumanoid(figure.bones);
    animator.addDefaultState("Seated", pose);
    auto& hands = figure.root->add<HandsOnWheel>();
    hands.grips = grips;
    return figure;
}

}  // namespace kb
