/*
 * Builds the motorbike as two assemblies, one for the bike and one for its wheels, and works out
 * where the rider's hands and feet rest on it. The hub, steering head, grip and footpeg constants
 * feed both the meshes and the holds, so moving one of them moves the drawn part and the rider
 * together. `motorbike()` makes "Body00" before it calls the helpers, because they reach the main
 * part as `bike[0]`. All of it is modelled with the ground at y = 0 and is lowered by
 * `kOriginHeight` only at the end, a step that `addMotorbikeGrips` has to repeat for the holds.
 */
#include "content/vehicles/designs/designs.h"
#include "content/vehicles/designs/motorbike_holds.h"
#include "content/vehicles/kit/fittings.h"
#include "engine/geometry/outlines.h"

namespace kb::designs {
namespace {

using namespace coats;

// Height of the model's origin above the ground. Both assemblies, the layout and the rider's holds
// have to use the same value: a wheel hub modelled at 0.31, for example, ends up 0.29 below the
// origin.
constexpr float kOriginHeight = 0.6f;
constexpr float kWheelRadius = 0.31f;
constexpr Vec3 kFrontHub{0, kWheelRadius, 0.72f};
constexpr Vec3 kRearHub{0, kWheelRadius, -0.7f};
constexpr Vec3 kSteeringHead{0, 0.9f, 0.45f};
// The drawn bar starts at `kSteeringHead + leg` in `addMechanics`, which is this same point.
// Change the 0.095 here and there together, or the hands will no longer line up with the bar.
constexpr Vec3 kGripInner{0.095f, 0.9f, 0.45f};  // the right bar, from the steering head to its end
constexpr Vec3 kGripOuter{0.33f, 0.89f, 0.36f};
constexpr Vec3 kFootpeg{0.21f, 0.38f, -0.3f};  // the right one's middle
constexpr float kFootpegRadius = 0.014f;

/// A section of a smooth shell, such as the tank.
struct Rib {
    float z;
    float bottom;
    float top;
    float halfWidth;
};

/// `ribs` run from the rear to the front.
void addShell(MeshBuilder& mesh, std::initializer_list<Rib> ribs) {
    // Each rib is packed into vectors so that `spline` can smooth it: x and y of `heights` carry
    // bottom and top, and x of `widths` carries the half width. Both paths get one point per rib
    // and the same subdivision, so index i means the same section in both.
    Path heights, widths;
    for (const Rib& rib : ribs) {
        heights.emplace_back(rib.bottom, rib.top, rib.z);
        widths.emplace_back(rib.halfWidth, 0, 0);
    }
    heights = spline(heights, 3);
    widths = spline(widths, 3);
    std::vector<Path> rings(heights.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        for (const Vec2 spoke : circle(1, 16)) {
            // Raising the circle's coordinates to 0.75 pushes the corners out: on the diagonal
            // 0.707 becomes about 0.77. The power is taken of the absolute value and the sign put
            // back, since a negative base has no real result here.
            const Vec2 squarish = glm::sign(spoke) * glm::pow(glm::abs(spoke), Vec2(0.75f));
            // Runs from 0.72 at the bottom through 0.86 at mid height to 1 at the top, where the
            // section itself closes to a point. The shell therefore stays somewhat narrower than
            // the `halfWidth` of its rib.
            const float taper = 0.86f + 0.14f * squarish.y;  // widest near the top
            rings[i].emplace_back(squarish.x * widths[i].x * taper,
                                  lerp(heights[i].x, heights[i].y, (squarish.y + 1) / 2), heights[i].z);
        }
    }
    mesh.loft(rings, {.closed = true, .capped = true, .creaseAngle = 60});
}

/// A rounded lens with its lit twin, as Coachwork makes them from the skin.
void addLens(Assembly& bike, Lamp kind, Vec3 center, Vec3 radii, Quat rotation = kNoRotation) {
    const LampLook look = lampLook(kind);
    const auto add = [&](Part& part, Coat coat, float swell) {
        MeshBuilder& mesh = part.mirrored(coat);
        // The mesh may already hold other shapes of the same coat, so the vertex count is taken
        // first and only the vertices added after it get the lamp's texel.
        const std::size_t first = mesh.vertices().size();
        const auto placement = mesh.at(center, rotation);
        mesh.ellipsoid(kZero, radii + swell, 8);
        for (std::size_t i = first; i < mesh.vertices().size(); ++i) mesh.vertices()[i].uv = look.texel;
    };
    add(look.lens.finish == Finish::TailLamp ? bike.part("BackLight") : bike[0], look.lens, 0);
    // The lit twin starts hidden and is 0.003 larger all round, so that it covers the unlit lens
    // when shown instead of coinciding with its surface.
    add(bike.part(look.litPart).hide(), {Finish::Glow, look.light}, 0.003f);
}

void addBodywork(Assembly& bike) {
    // The tail shell ends at z = -0.15 and the tank starts at -0.14. The rubber seat runs from
    // -0.58 to -0.06 and so bridges that join; keep the overlap when moving any of the three.
    Part& body = bike[0];
    addShell(body.single(kPaint), {{-0.14f, 0.74f, 0.82f, 0.09f},
                                   {0, 0.68f, 0.95f, 0.17f},
                                   {0.22f, 0.66f, 0.98f, 0.2f},
                                   {0.42f, 0.7f, 0.9f, 0.12f}});
    addShell(body.single(kPaint), {{-0.98f, 0.97f, 1, 0.025f},
                                   {-0.8f, 0.85f, 0.98f, 0.1f},
                                   {-0.55f, 0.72f, 0.92f, 0.16f},
                                   {-0.15f, 0.62f, 0.76f, 0.14f}});
    addShell(body.single(kRubber), {{-0.58f, 0.82f, 0.925f, 0.1f},
                                    {-0.42f, 0.76f, 0.87f, 0.15f},
                                    {-0.2f, 0.72f, 0.83f, 0.14f},
                                    {-0.06f, 0.74f, 0.84f, 0.08f}});
    addShell(body.single(kPaint), {{0.02f, 0.3f, 0.52f, 0.19f},
                                   {0.22f, 0.27f, 0.7f, 0.24f},
                                   {0.4f, 0.5f, 0.84f, 0.26f},
                                   {0.62f, 0.68f, 0.94f, 0.23f},
                                   {0.84f, 0.7f, 0.87f, 0.13f},
                                   {0.96f, 0.72f, 0.76f, 0.025f}});
    addShell(body.single(kCarbon),
             {{-0.32f, 0.2f, 0.26f, 0.1f}, {-0.05f, 0.14f, 0.32f, 0.19f}, {0.34f, 0.15f, 0.5f, 0.17f}});
    addShell(bike.part("Windscreen").single(kGlass),
             {{0.5f, 0.92f, 1.1f, 0.15f}, {0.64f, 0.88f, 1.03f, 0.14f}, {0.82f, 0.84f, 0.88f, 0.06f}});

    // The mirror head's centre is repeated as `sideMirror` in the layout, so the two must be moved
    // together.
    body.mirrored(kPiano)
        .cylinder({0.16f, 0.93f, 0.66f}, {0.26f, 1, 0.62f}, 0.01f, 4)
        .ellipsoid({0.31f, 1.01f, 0.61f}, {0.07f, 0.038f, 0.028f}, 8);
    addLens(bike, Lamp::Head, {0.075f, 0.8f, 0.845f}, {0.045f, 0.026f, 0.085f}, euler(18, -28, 0));
    addLens(bike, Lamp::Day, {0.16f, 0.83f, 0.745f}, {0.02f, 0.012f, 0.08f}, euler(10, -26, 0));
    addLens(bike, Lamp::FrontSignal, {0.245f, 0.76f, 0.56f}, {0.03f, 0.016f, 0.045f});
    addLens(bike, Lamp::Tail, {0.03f, 0.945f, -0.92f}, {0.035f, 0.022f, 0.06f});
    addLens(bike, Lamp::RearSignal, {0.11f, 0.8f, -0.98f}, {0.04f, 0.016f, 0.02f});
    addLens(bike, Lamp::Reverse, {0.01f, 0.8f, -1.01f}, {0.025f, 0.012f, 0.012f});
    body.single(kPlastic)
        .cylinder({0, 0.88f, -0.82f}, {0, 0.76f, -1}, 0.025f, 4)
        .box({0, 0.8f, -0.98f}, {0.18f, 0.015f, 0.015f})
        .box({0, 0.71f, -1.005f}, {0.25f, 0.1f, 0.012f});
    // The board behind the plate is 0.012 thick around z = -1.005, so its rear face lies at
    // -1.011. The picture sits 0.002 further back, clear of that face.
    addPicture(body, details::kPlate, {0, 0.71f, -1.013f}, kNoRotation, {0.23f, 0.075f}, rgb(0xdcdcdc));
}

void addMechanics(Assembly& bike) {
    Part& body = bike[0];
    body.single(kPlastic).roundedBox({0, 0.46f, 0}, {0.3f, 0.42f, 0.5f}, 0.06f);
    body.mirrored(kSteel).cylinder({0.1f, 0.42f, -0.08f}, {0.185f, 0.42f, -0.08f}, 0.085f, 12);
    body.mirrored(kSteel).sweep(rectangle({0.04f, 0.09f}),
                                {{0.15f, 0.36f, -0.25f}, {0.165f, 0.6f, -0.2f}, {0.17f, 0.72f, 0.2f}},
                                {.closed = true, .capped = true}, kForward);
    body.mirrored(kCarbon).sweep(rectangle({0.04f, 0.075f}),
                                 {{0.13f, kRearHub.y, kRearHub.z - 0.04f}, {0.14f, 0.42f, -0.24f}},
                                 {.closed = true, .capped = true});
    body.single({Finish::Gloss, rgb(0xf0c020)}).cylinder({0, 0.42f, -0.34f}, {0, 0.7f, -0.26f}, 0.035f);
    // Spans x = 0.15 to 0.27. `footOnPeg` uses the same middle and radius, so the boot follows
    // when either changes.
    body.mirrored(kChrome).cylinder(kFootpeg - kRight * 0.06f, kFootpeg + kRight * 0.06f, kFootpegRadius, 5);
    body.single(kChrome)
        .cone({0.17f, 0.26f, -0.3f}, {0.2f, 0.36f, -0.48f}, 0.03f, 0.045f)
        .cone({0.2f, 0.36f, -0.48f}, {0.23f, 0.55f, -0.84f}, 0.055f, 0.068f);
    // Starts just inside the silencer's 0.068 rim and narrows to the point that the layout lists
    // under `exhausts`.
    body.single(kShadow).cone({0.23f, 0.55f, -0.84f}, {0.233f, 0.568f, -0.875f}, 0.066f, 0.04f);
    addPicture(bike.part("InsideView").hide(), details::kInstruments, {0, 0.985f, 0.52f}, euler(30, 0, 0),
               {0.2f, 0.075f});

    // The fork turns about its own y axis, which leans back along the steering head.
    const Vec3 axis = normalized(kSteeringHead - kFrontHub);
    Part& fork = bike.part("Fork").hingedAt(kSteeringHead, lookRotation(cross(kRight, axis), axis));
    const Vec3 leg = kRight * 0.095f;
    fork.mirrored({Finish::Metal, rgb(0xe0b25c)})
        .cylinder(kSteeringHead + leg, lerp(kSteeringHead, kFrontHub, 0.62f) + leg, 0.028f);
    // The thin tube runs the whole way to the hub, while the thicker one around it stops after 62%
    // of that distance.
    fork.mirrored(kChrome).cylinder(kSteeringHead + leg, kFrontHub + leg, 0.02f);
    fork.mirrored(kRubber).cylinder(kSteeringHead + leg, kGripOuter, 0.017f, 6);
    fork.single(kPiano).box(kSteeringHead, {0.25f, 0.025f, 0.08f});
    Path guard;
    // The arc is worked out in the wheel's plane as (z, y), which is why the coordinates are
    // swapped when the path is filled. It covers about 40 degrees to each side of the wheel's top,
    // 0.015 outside the tyre. The section's edges hang 0.04 lower but stand at x = 0.075, outside
    // the front tyre's half width of 0.06; a wider tyre would meet them.
    for (const Vec2 point : arc({kFrontHub.z, kFrontHub.y}, kWheelRadius + 0.015f, -40, 42, 6))
        guard.emplace_back(0, point.y, point.x);
    fork.single(kPaint).sweep({{-0.075f, -0.04f}, {-0.05f, 0.005f}, {0, 0.018f}, {0.05f, 0.005f}, {0.075f, -0.04f}},
                              guard, {.closed = true, .creaseAngle = 60});
}

/// A police pair on a short mast behind the seat: "LightBar", always shown, with its two lit lenses under it.
void addLightBar(Assembly& bike) {
    constexpr Vec3 kMast{0, 0.98f, -0.78f}, kCenter{0, 1.16f, -0.8f};
    Part& bar = bike.part("LightBar").hingedAt(kCenter);
    bar.single(kPiano).cylinder(kMast, kCenter - kUp * 0.03f, 0.012f, 5);
    bar.single(kPiano).roundedBox(kCenter - kUp * 0.03f, {0.3f, 0.03f, 0.07f}, 0.01f);
    addLightBarLenses(bike, bar, kCenter, 0.075f, {0.13f, 0.045f, 0.06f}, 0.015f);
}

void addWheel(Part& wheel, float halfWidth) {
    constexpr float kRim = 0.225f;
    // Relies on `hingedAt` having already set the part's position to the hub. The turn lays the y
    // axis, about which the profiles are revolved, along +x. The profiles below are therefore
    // pairs of radius and distance from the wheel's middle plane, and mirroring supplies the other
    // half.
    const auto placement = wheel.mirrored(kRubber).at(wheel.pose.position, euler(0, 0, -90));
    wheel.mirrored(kRubber).revolve({{kWheelRadius, 0},
                                     {kWheelRadius - 0.012f, halfWidth * 0.6f},
                                     {kWheelRadius - 0.045f, halfWidth},
                                     {kRim, halfWidth * 0.8f}},
                                    28, 70);
    wheel.mirrored(kCarbon).revolve({{kRim, halfWidth * 0.8f}, {kRim - 0.02f, 0}}, 28);
    wheel.mirrored(kSteel)
        .revolve({{0.1f, 0.05f}, {0.15f, 0.05f}, {0.15f, 0.056f}, {0.1f, 0.056f}}, 18)
        .revolve({{0.04f, 0}, {0.03f, 0.09f}, {0, 0.09f}}, 8);
    for (int spoke = 0; spoke < 5; ++spoke) {
        // Five spokes at steps of 72 degrees. Each ends at radius 0.215, between the rim ring's
        // 0.205 and 0.225, so that no gap shows at the rim.
        wheel.mirrored(kCarbon).cone({0, 0.02f, 0}, euler(0, spoke * 72.0f, 0) * Vec3(0, 0.002f, kRim - 0.01f), 0.018f,
                                     0.011f, 4);
    }
}

/// A hand round the grip on that side: the fingers forward and down over it, the palm on it and the thumb inwards.
Pose handOnGrip(float side) {
    const Vec3 mirror(side, 1, 1);
    const Vec3 outwards = normalized((kGripOuter - kGripInner) * mirror);
    // Taking out the part along the bar makes the fingers exactly square to it, which the rotation
    // matrix below needs.
    const Vec3 fingers = normalized(projectOnPlane(Vec3(0, -0.35f, 1), outwards));
    const Vec3 y = -fingers;
    const Vec3 z = -outwards;
    // The cross product completes a right-handed set of axes, since `quat_cast` needs a pure
    // rotation and not a reflection. The left hand is thus no mirror image of the right: its x
    // axis points down where the right one's points up.
    const Quat rotation = glm::quat_cast(glm::mat3(cross(y, z), y, z));
    const Vec3 grip = lerp(kGripInner, kGripOuter, 0.72f) * mirror;
    constexpr Vec3 kPalm{-0.03f, -0.085f, 0};  // the grip's middle from the wrist, for the right hand
    // Solves `position + rotation * palm = grip` for the wrist. Flipping the palm's x for the left
    // hand makes up for its reversed x axis, so both wrists end up above the grip.
    return {grip - rotation * (kPalm * Vec3(side, 1, 1)), rotation};
}

/// The ball of the boot on the peg, its toes a little down.
Pose footOnPeg(float side) {
    const Quat rotation = euler(8, side * 6, 0);
    constexpr Vec3 kBall{0, -0.075f, 0.11f};  // the sole under the ball of the foot, from the ankle
    // Puts the sole on the peg's upper side, at y = 0.38 + 0.014 = 0.394, and steps back from
    // there to the ankle. `kBall` has no sideways part and so needs no mirroring.
    return {kFootpeg * Vec3(side, 1, 1) + kUp * kFootpegRadius - rotation * kBall, rotation};
}

}  // namespace

VehiclePlan motorbike() {
    Assembly bike;
    bike.part("Body00");
    addBodywork(bike);
    addMechanics(bike);
    addLightBar(bike);

    Assembly wheels;
    addWheel(wheels.part("Front").hingedAt(kFrontHub), 0.06f);
    addWheel(wheels.part("Rear").hingedAt(kRearHub), 0.092f);

    // Given in the same coordinates as the meshes, from the ground up, and lowered by the same
    // amount on return.
    const VehicleLayout layout{.body = {{-0.3f, 0.14f, -1.02f}, {0.3f, 1.1f, 1.03f}},
                               .frontWheel = kFrontHub,
                               .rearWheel = kRearHub,
                               .wheelRadius = kWheelRadius,
                               .eye = {0, 1.22f, -0.05f},
                               .seat = {0, 0.94f, -0.3f},
                               .sideMirror = {0.31f, 1.01f, 0.61f},
                               .headLamp = {0.075f, 0.8f, 0.9f},
                               .tailLamp = {0.11f, 0.8f, -1},
                               .exhausts = {{0.233f, 0.568f, -0.875f}}};
    return {rgb(0xe5202a), bike.finish({}, kOriginHeight), wheels.finish({}, kOriginHeight),
            layout.lowered(kOriginHeight)};
}

}  // namespace kb::designs

namespace kb {

void addMotorbikeGrips(Object& model, Object* steeringHead) {
    const auto add = [&](std::string_view name, const Pose& onModel, Object* under) {
        Object& parent = under ? *under : model;
        // The pose counts heights from the ground but the model's origin lies `kOriginHeight`
        // above it, hence the subtraction. Going through world space lets the hold hang under
        // either parent. The pose describes the bar pointing straight ahead, so `steeringHead` has
        // to be in that position during the call.
        const Vec3 world = model.pointToWorld(onModel.position - kUp * designs::kOriginHeight);
        // The conjugate undoes the parent's rotation. With the model itself as parent the first
        // two factors cancel and `onModel.rotation` is left.
        const Quat rotation = glm::conjugate(parent.rotation()) * model.rotation() * onModel.rotation;
        parent.addChild(name, parent.pointToLocal(world), rotation);
    };
    add("IKRightHand", designs::handOnGrip(1), steeringHead);
    add("IKLeftHand", designs::handOnGrip(-1), steeringHead);
    // The pegs belong to the body, so the feet go under the model and stay put when the bar turns.
    add("IKRightFoot", designs::footOnPeg(1), nullptr);
    add("IKLeftFoot", designs::footOnPeg(-1), nullptr);
}

}  // namespace kb
