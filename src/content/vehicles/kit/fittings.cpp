/*
 * Builds the pieces that sit on a finished body. Most find their place by asking the coachwork for
 * a spot on its skin, which gives a position, a normal and the part that owns the skin there, so
 * that a mirror or a handle placed on a door moves with it. Blades, exhausts, diffuser fins and
 * the underbody go to the main part instead. Some pieces also note their place in the vehicle's
 * layout, and small ones are simplified or left out when the detail is coarse.
 */
#include "content/vehicles/kit/fittings.h"

namespace kb {

// Pairs the look of an unlit lens with the part or parts that show it lit and the colour of that
// light. Tail and reversing lamps share one texture, so their texels pick different halves of it:
// 0.25 across for one, 0.75 for the other.
LampLook lampLook(Lamp kind) {
    constexpr Coat kAmberLens{Finish::Gloss, rgb(0xb06a1a)};
    constexpr Color kAmber = rgb(0xffb81f);
    switch (kind) {
        case Lamp::Head: return {{Finish::Glow, rgb(0xaab6c4)}, "HeadLight", rgb(0xfffdf2)};
        case Lamp::Day: return {{Finish::Glow, rgb(0xc6d2e0)}, {"DayLightL", "DayLightR"}, kWhite};
        case Lamp::FrontSignal: return {kAmberLens, {"SignalFL", "SignalFR"}, kAmber};
        case Lamp::RearSignal: return {kAmberLens, {"SignalRL", "SignalRR"}, kAmber};
        case Lamp::Running: return {{Finish::Glow, rgb(0x8c0f14)}, {"TailLightL", "TailLightR"}, rgb(0xf5222a)};
        case Lamp::Tail: return {{Finish::TailLamp}, {"BrakeLightL", "BrakeLightR"}, rgb(0xff4034), {0.25f, 0.5f}};
        case Lamp::Reverse: break;
    }
    return {{Finish::TailLamp}, "ReverseLight", kWhite, {0.75f, 0.5f}};
}

void addPicture(Part& part, Rect picture, Vec3 center, Quat facing, Vec2 size, Color tint) {
    const Vec3 x = facing * kRight * (size.x / 2), y = facing * kUp * (size.y / 2);
    part.single({Finish::Details, tint}).quad(center - x - y, center - x + y, center + x + y, center + x - y, picture);
}

void addPlate(Coachwork& car, const Drawing& place) {
    constexpr Vec2 kSize(0.46f, 0.1f);
    const Skin::Spot spot = car.spot(place);
    // Follows only half of the skin's vertical tilt, so the plate stands more upright than the
    // body. The sign is turned because a picture faces back along its own z axis, which therefore
    // points into the body.
    const Quat facing = lookRotation(-Vec3(0, spot.normal.y * 0.5f, spot.normal.z));
    // Dropping x puts the plate on the centre line; the step back along z lifts it 22 mm off the
    // skin.
    const Vec3 center = spot.position * Vec3(0, 1, 1) - facing * kForward * 0.022f;
    addPicture(car.partAt(spot), details::kPlate, center, facing, kSize, rgb(0xdcdcdc));
    if (car.coarse()) return;
    MeshBuilder& mount = car.partAt(spot).single(coats::kPlastic);
    const auto placement = mount.at(center, facing);
    // In the plate's frame the box reaches from 4 to 64 mm behind the picture, so the two don't
    // flicker, and shows a rim of 8 mm round it.
    mount.box({0, 0, 0.034f}, Vec3(kSize + 0.016f, 0.06f));
}

void addMirrors(Coachwork& car, float z, Coat coat, float size) {
    const float sillY = car.shape().deckHeight(car.shape().body.halfWidth * 0.92f, z);
    const Skin::Spot foot = car.spot(side({{z, sillY - 0.06f}}));
    const Vec3 center(foot.position.x + 0.075f * size, sillY + 0.085f * size, z - 0.03f);
    const Vec3 housing = Vec3(0.2f, 0.11f, 0.085f) * size;
    // Noted before the coarse exit, so that both levels of detail report the same place.
    car.layout().sideMirror = center;

    Part& part = car.partAt(foot);
    if (car.coarse()) {
        // There is no stalk here, so the box is lowered to rest on the sill: at size 1 its centre
        // is 0.055 above it, which is half its height.
        part.mirrored(coat).box(center - kUp * 0.03f, housing);
        return;
    }
    part.mirrored(coats::kPiano)
        .cone(foot.position - kRight * 0.03f, center - Vec3(0.03f, 0.03f, 0), 0.026f, 0.016f, 5);
    // From here on the coordinates are in the housing's own turned frame, in the other coat as
    // well. The stalk above uses the vehicle's and has to come first.
    const auto placement = part.mirrored(coat).at(center, euler(0, 14, 5));
    part.mirrored(coat).roundedBox(kZero, housing, 0.04f * size, 2);
    part.mirrored(coats::kSteel).box({0, 0, -housing.z / 2}, {housing.x * 0.74f, housing.y * 0.6f, 0.004f});
}

void addHandle(Coachwork& car, Vec2 place, Coat coat) {
    if (car.coarse()) return;
    const Skin::Spot spot = car.spot(side({place}));
    // A dark strip just below the grip, which reads as the hollow behind it.
    car.partAt(spot).mirrored(coats::kShadow).box(spot.position - kUp * 0.012f, {0.01f, 0.024f, 0.13f});
    car.partAt(spot).mirrored(coat).roundedBox(spot.position + spot.normal * 0.008f, {0.034f, 0.03f, 0.18f}, 0.012f);
}

void addExhaust(Coachwork& car, Vec2 place, Vec2 radii, int sides) {
    if (car.coarse()) return;
    const Vec3 mouth = car.spot(tail({place})).position - kForward * 0.06f;
    car.layout().exhausts.push_back(mouth);
    // The pipe is modelled upright with radius 1. The turns lay it down with its open end to the
    // rear and its x axis vertical, hence the swapped radii. Its length isn't scaled, so it runs
    // 0.16 m into the body.
    const auto placement =
        car.main().mirrored(coats::kChrome).at(mouth, euler(-90, 0, 0) * euler(0, 90, 0), {radii.y, 1, radii.x});
    car.main().mirrored(coats::kChrome).revolve({{1, -0.16f}, {1, 0}, {0.8f, 0}}, sides);
    car.main().mirrored(coats::kShadow).revolve({{0.8f, 0}, {0, -0.02f}}, sides);
}

void addBlade(Coachwork& car, const Drawing& line, float reach, Coat coat) {
    constexpr int kSteps = 8;
    std::vector<Path> sections;
    for (int step = 0; step <= kSteps; ++step) {
        const Skin::Spot spot =
            car.spot({line.view, {lerp(line.points[0], line.points[1], 1.0f * step / kSteps)}, line.zones});
        // Only the horizontal part of the normal counts, so the blade stays level. The last
        // section shrinks to 5 mm rather than 0, since the direction of `out` is still needed for
        // the root.
        const Vec3 out = normalized(spot.normal * Vec3(1, 0, 1)) * (step == kSteps ? 0.005f : reach);
        // The root lies 5 cm inside the body, which hides the gap that a curved skin would leave
        // between sections.
        const Vec3 root = spot.position - normalized(out) * 0.05f;
        sections.push_back(
            {root + kUp * 0.012f, spot.position + out, spot.position + out - kUp * 0.022f, root - kUp * 0.03f});
    }
    // The order of the sections decides which way the faces look, and a line on the nose needs the
    // opposite one.
    if (line.view == View::Nose) std::ranges::reverse(sections);
    car.main().mirrored(coat).loft(sections, {.closed = true, .capped = true});
}

void addFin(Part& part, const Outline& outline, float x) {
    constexpr float kHalfThickness = 0.01f;
    // A fin in the middle would coincide with its own mirror image, so it is built once.
    MeshBuilder& mesh = x == 0 ? part.single(coats::kCarbon) : part.mirrored(coats::kCarbon);
    const auto placement = mesh.at(kRight * x, euler(0, -90, 0));
    mesh.extrude(outline, -kHalfThickness, kHalfThickness);
}

void addDiffuser(Coachwork& car, std::initializer_list<float> fins, float height) {
    const float bottom = car.shape().body.rear.bottom;
    for (const float fromMiddle : fins) {
        const Vec3 root = car.spot(tail({{fromMiddle, bottom + height}})).position;
        const Outline fin{{root.z - 0.012f, root.y},
                          {root.z + 0.3f, root.y},
                          {root.z + 0.3f, bottom - 0.03f},
                          {root.z + 0.03f, bottom - 0.04f}};
        // Uses the x of the spot found on the skin, so that the fin stands exactly where its root
        // was measured.
        addFin(car.main(), fin, root.x);
    }
}

void addWing(Part& part, const Wing& wing) {
    const Outline aerofoil{{0.5f, 0},      {0.42f, -0.06f}, {0.1f, -0.06f}, {-0.5f, 0.13f},
                           {-0.5f, 0.16f}, {0, 0.06f},      {0.42f, 0.05f}};
    const auto centreAt = [&](float share) {
        // The tip stays put and the middle falls back by the full sweep. With a sweep of 0.1, the
        // rib at share 0.7 lies 0.051 behind the tip.
        return wing.tip * Vec3(share, 1, 1) - kForward * (wing.sweep * (1 - square(share)));
    };
    std::vector<Path> ribs;
    for (const float share : {1.0f, 0.7f, 0.35f, 0.0f}) {
        Path& rib = ribs.emplace_back();
        for (const Vec2 point : aerofoil) rib.push_back(centreAt(share) + Vec3(0, point.y, point.x) * wing.chord);
    }
    part.mirrored(wing.coat).loft(ribs, {.closed = true, .capped = true, .creaseAngle = 70});

    MeshBuilder& carbon = part.mirrored(coats::kCarbon);
    if (wing.endPlate > 0) carbon.roundedBox(wing.tip, {0.02f, wing.endPlate, wing.chord * 1.2f}, 0.01f);
    if (wing.postX > 0) {
        const Vec3 head = centreAt(wing.postX / wing.tip.x);
        const auto placement = carbon.at(head, euler(-24, 0, 0));
        // Overshoots at both ends so that no gap shows: a post height of 0.2 gives a box from 4 mm
        // above the wing's centre line to 0.236 below it, along the tilted post.
        carbon.box(-kUp * (wing.postHeight * 0.58f), {0.024f, wing.postHeight * 1.2f, wing.chord * 0.42f});
    }
}

void addWipers(Coachwork& car, Vec3 foot, Vec3 facing, float length) {
    constexpr float kSweepTime = 1.417f;  // seconds, as the cockpit repeats it
    AnimationClip sweep;
    for (const auto& [name, x] : {std::pair{"Left", -length * 1.08f}, {"Right", -0.02f}}) {
        // In an arm's own frame y is the glass's normal, and at rest the arm points to the right.
        Part& arm = car.part(std::string("Wipers/") + name);
        // A bowed windscreen recedes towards its sides with the square of x, and the arm's foot
        // has to follow it.
        const float setBack = car.shape().cabin.roofline.empty() ? 0 : car.shape().cabin.bow.x * square(x / 0.78f);
        arm.hingedAt(foot + Vec3(x, 0, -setBack * 0.8f) + facing * 0.012f, lookRotation(cross(kRight, facing), facing));
        MeshBuilder& mesh = arm.single(coats::kShadow);
        // Geometry is given in the vehicle's frame even for a hinged part, so the hinge's pose is
        // applied here too.
        const auto placement = mesh.at(arm.pose.position, arm.pose.rotation * euler(0, x < -0.1f ? -12 : 10, 0));
        mesh.cone(kZero, {length * 0.62f, 0.014f, 0}, 0.012f, 0.005f, 4)
            .box({length * 0.62f, 0.006f, 0}, {length * 0.76f, 0.014f, 0.012f});
        // Ends as it began, so the clip can repeat without a jump. The names are relative to
        // "Wipers", which plays it.
        sweep.turn(name, {{0, kZero}, {kSweepTime / 2, {0, 88, 0}}, {kSweepTime, kZero}});
    }
    car.part("Wipers").plays({"Wiper", sweep});
}

void addUnderbody(Coachwork& car) {
    const BodyShape& body = car.shape().body;
    const Axles& axles = car.shape().axles;
    const float arch = axles.radius + axles.archGap;
    const auto slab = [&](float halfWidth, float fromZ, float toZ, float bottom) {
        car.main()
            .single(coats::kShadow)
            .box({0, bottom + 0.03f, (fromZ + toZ) / 2}, {2 * halfWidth, 0.06f, toZ - fromZ});
    };
    // A long narrow slab passes between the wheels; a wider one fills the space between the front
    // and rear arches, so neither reaches into a wheel's room.
    slab(body.halfWidth - axles.tyreWidth - 0.13f, body.tail.z + 0.45f, body.nose.z - 0.4f, body.side.bottom);
    slab(body.halfWidth - body.pinch - body.side.tuck - 0.02f, std::max(axles.rear + arch, body.tail.z + 0.1f),
         axles.front - arch, body.side.bottom);
}

}  // namespace kb
