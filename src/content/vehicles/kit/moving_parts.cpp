/*
 * Cuts doors, lids and other panels out of a vehicle's skin and hands them to parts of their own.
 * detach does the plain cut, lid adds a recess beneath it, and doors builds a hinge, a panel and a
 * window with their clips. Both lid and doors draw the seam before they cut. A face's part index
 * says which part it belongs to, so faces leave the skin, get a new index and are put back.
 */
#include "content/vehicles/kit/coachwork.h"

namespace kb {
namespace {

constexpr float kDoorThickness = 0.09f;

/// Seconds, from shut to open and open to shut.
constexpr float kSwingTime = 0.7f;
/// Getting in, the door stays open until the outer foot is over the sill; getting out, until the driver stands clear.
constexpr float kOpenWayIn = 1.5f;
constexpr float kOpenWayOut = 0.7f;

/// The driver's door opening for someone to pass, and shutting behind them.
AnimationClip passage(const Swing& swing, float heldOpen) {
    // Held open for 1.5 s, the keys fall at 0, 0.7, 2.2 and 2.9 s.
    const auto thereAndBack = [heldOpen](Vec3 open) {
        return Curve<Vec3>{
            {0, kZero}, {kSwingTime, open}, {kSwingTime + heldOpen, open}, {2 * kSwingTime + heldOpen, kZero}};
    };
    return AnimationClip().turn("", thereAndBack(swing.turn)).move("", thereAndBack(swing.slide));
}

// A path without a slash is kept whole, since find then gives npos. The panel serves as its own
// hinge when the shortened name is not paired.
PartName hingeOf(const PartName& panel) {
    const auto first = [](const std::string& path) { return path.substr(0, path.find('/')); };
    const PartName hinge(first(panel.left), first(panel.right));
    return hinge.paired() ? hinge : panel;
}

}  // namespace

Swing doorSwing(DoorStyle style) {
    switch (style) {
        case DoorStyle::Conventional: return {.turn = {0, -62, 0}};
        case DoorStyle::RearHinged: return {.turn = {0, 68, 0}};
        case DoorStyle::Scissor: return {.turn = {64, -9, 0}, .slide = {0.07f, 0.03f, 0}, .seconds = 1.7f};
        case DoorStyle::Butterfly: break;
    }
    return {.turn = {50, -48, -34}, .slide = {0.04f, 0.05f, 0}, .seconds = 1.7f};
}

Part& Coachwork::detach(const Drawing& outline, const PartName& name) {
    Part& piece = part(name);
    // Faces that already belong to another part stay where they are.
    std::vector<Face> faces = skin_.cut(outline, [&](const Face& face) { return face.part == main().index; });
    for (Face& face : faces) face.part = piece.index;
    skin_.add(faces);
    return piece;
}

Part& Coachwork::lid(const Drawing& outline, const PartName& name, float depth) {
    seam(closed(outline));
    Part& piece = detach(outline, name);
    std::vector<Face> well;
    for (const Face& face : skin_.faces) {
        if (face.part != piece.index || face.applied) continue;
        well.push_back(face);
        well.back().part = main().index;
        // The recess is made of copies, so the lid keeps its own faces. Zone 0 hides the copies
        // from later drawings, as Reach tests the zone.
        well.back().zone = 0;
    }
    addRecess(std::move(well), outline, -kUp * depth, coats::kCabin);
    return piece;
}

Part& Coachwork::doors(const DoorDesign& door) {
    const Drawing outline = side(door.outline).on(Zone::Body | Zone::CabinSide);
    seam(closed(outline.on(Zone::Walls)));

    // Outline points are (z, y), so the smallest x is the rear end of the door.
    const auto [rear, front] = std::ranges::minmax(door.outline, {}, &Vec2::x);
    const float hingeZ = door.style == DoorStyle::RearHinged ? rear.x : front.x;
    const float hingeY = shape().deckHeight(shape().body.halfWidth, hingeZ) - 0.17f;
    // The hinge lies 3 cm inside the skin at the door's middle; spot throws if there is no skin
    // there.
    const Vec3 hingePlace(spot(side({{(front.x + rear.x) / 2, hingeY}})).position.x - 0.03f, hingeY, hingeZ);
    const Swing swing = doorSwing(door.style);
    Part& hinge = part(hingeOf(door.panel)).hingedAt(hingePlace);
    door.shut ? hinge.swings(swing, door.open, *door.shut) : hinge.swingsBothWays(swing, door.open);
    // Once the driver is in and the door has shut behind them, the drive goes on.
    AnimationClip wayIn = passage(swing.mirrored(), kOpenWayIn);
    wayIn.message(wayIn.length(), "perchk");
    hinge.plays({"DoorIn", std::move(wayIn)}).plays({"DoorOut", passage(swing.mirrored(), kOpenWayOut)});

    Part& panel = part(door.panel).hingedAt(hingePlace).inSlot(door.paintSlot);
    Part& window = part(hinge.name / "Window").hingedAt(hingePlace);
    std::vector<Face> faces = skin_.cut(
        outline, [&](const Face& face) { return face.part == main().index || face.part == part("Glazing").index; });

    // The door's edge and its trim panel give it thickness, and the jamb does the same for the hole.
    std::vector<Face> flank;
    std::ranges::copy_if(faces, std::back_inserter(flank),
                         [](const Face& face) { return face.zone & Zone::Walls && !face.applied; });
    // These walls are used twice: as they are for the jamb, then flipped for the door's edge.
    std::vector<Face> inner = rimWalls(flank, outline, -kRight * kDoorThickness);
    addCoated(inner, coats::kCabin);
    for (Face& face : flank) {
        for (SkinPoint& point : face.points) point.position.x -= kDoorThickness;
        // Shoulder faces lend their rim but get no trim panel.
        if (face.zone == Zone::Flank) inner.push_back(face);
    }
    for (Face& face : inner) {
        face = flipped(face);
        face.part = panel.index;
        face.zone = 0;
    }
    addCoated(std::move(inner), {Finish::Matt, design_.upholstery.shaded(0.8f)});

    // Glass goes to the window's part, the rest to the panel.
    for (Face& face : faces) face.part = face.coat.finish == Finish::Glass ? window.index : panel.index;
    skin_.add(faces);
    return window;
}

}  // namespace kb
