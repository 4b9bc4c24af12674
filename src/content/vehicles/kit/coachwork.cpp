/*
 * Makes a whole vehicle by cutting, coating and layering the faces of one half skin. The
 * constructor lays down body and cabin, opens the cockpit and cuts the wheel arches; the design
 * then calls the drawing methods from dress(), and finish() adds underbody and lining before the
 * parts become meshes. Most methods take faces out of skin_ or trace copies of them, and hand them
 * to addCoated(), so later cuts also meet what earlier steps added. The coarse form swaps recesses
 * and panes for flat patches and leaves out fine lines.
 */
#include "content/vehicles/kit/coachwork.h"

#include "content/vehicles/kit/fittings.h"
#include "engine/geometry/outlines.h"

namespace kb {
namespace {

// Has to stay above kFlatness in addBand(), 0.0015, by which a quad's fourth corner may be out of
// plane; otherwise trim could sink into the skin.
constexpr float kLayerLift = 0.0025f;

Vec3 inwards(View view) {
    switch (view) {
        case View::Side: return -kRight;
        case View::Nose: return -kForward;
        case View::Tail: return kForward;
        default: return -kUp;
    }
}

}  // namespace

Coachwork::Coachwork(const VehicleDesign& design, Detail detail) : design_(design), detail_(detail) {
    // The first part made gets index 0 and is the one that faces belong to by default, so this
    // comes before everything else.
    part(design.mainPart);
    skin_.faces = bodyFaces(shape(), detail);
    if (!shape().cabin.roofline.empty()) {
        // At this point the skin holds the body alone, so cutting from above cannot take pieces
        // out of the roof.
        if (!coarse()) openCockpit();
        skin_.add(cabinFaces(shape(), detail));
    }
    for (const Face& face : skin_.faces) {
        for (const SkinPoint& point : face.points) layout_.body.add(point.position);
    }
    // The skin covers the right half, so the left limit is mirrored from the right one.
    layout_.body.min.x = -layout_.body.max.x;
    layout_.eye = design.eye;
    cutWheelArches();
}

float Coachwork::dashboard() const {
    const float underWindscreen = shape().cabin.roofline.empty() ? 0 : shape().cowl() - 0.62f;
    // At least 0.52 ahead of the eye: with the eye at 0.3 and the cowl at 1.2, 0.82 wins over
    // 0.58.
    return std::max(design_.eye.z + 0.52f, underWindscreen);
}

void Coachwork::openCockpit() {
    std::vector<Face> shelf = skin_.cut(top(cabinFootprint(shape())));
    // The new zone has to be set before the second cut, which is limited to it. That cut's faces
    // are dropped, which leaves the opening, with shelf remaining around it.
    for (Face& face : shelf) face.zone = Zone::Shelf;
    addCoated(std::move(shelf), coats::kCabin);
    skin_.cut(top(span(-1, 2, design_.cockpitEnd, dashboard() + 0.12f)).on(Zone::Shelf));
}

void Coachwork::cutWheelArches() {
    const Axles& axles = shape().axles;
    const float radius = axles.radius + axles.archGap;
    const float depth = axles.tyreWidth + 0.14f;
    for (const float axle : {axles.front, axles.rear}) {
        Outline arch = arc({axle, axles.radius}, radius, -90, 90, coarse() ? 5 : 14);
        // Two points on the ground close the outline, so the arch opens downwards.
        arch.insert(arch.end(), {{axle + radius, 0}, {axle - radius, 0}});
        const std::vector<Face> hole = skin_.cut(side(arch));

        if (hole.empty()) {  // a truck's rear axle is behind its cab
            // Relies on the front axle coming first in the loop, since its wheel supplies the
            // sideways position.
            layout_.rearWheel = {layout_.frontWheel.x, axles.radius, axle};
            continue;
        }

        float outerX = 0;
        for (const Face& face : hole) {
            for (const SkinPoint& point : face.points) outerX = std::max(outerX, point.position.x);
        }
        (axle == axles.front ? layout_.frontWheel : layout_.rearWheel) = {outerX - axles.tyreWidth / 2 - 0.004f,
                                                                          axles.radius, axle};

        // The wheel well must not come up through a bonnet that lies lower than the wings.
        const auto underDeck = [&](Vec3 point) {
            return Vec3(point.x,
                        std::clamp(point.y, shape().body.side.bottom, shape().deckHeight(point.x, point.z) - 0.03f),
                        point.z);
        };
        std::vector<Face> walls = rimWalls(hole, side(arch), -kRight * depth);
        for (Face& wall : walls) {
            // Points 2 and 3 are the inner ends of a rim wall. The outer two stay where they are,
            // so the wall still meets the edge of the hole.
            for (const int inner : {2, 3}) wall.points[inner].position = underDeck(wall.points[inner].position);
        }
        // Counts down from the old size, so the flipped copies added on the way are not flipped
        // again.
        for (std::size_t i = walls.size(); i-- > 0 && !coarse();)
            walls.push_back(flipped(walls[i]));  // seen from the cabin
        addCoated(std::move(walls), coats::kShadow);
        Path back;
        for (const Vec2 point : arch) back.push_back(underDeck({outerX - depth, point.y, point.x}));
        main().mirrored(coats::kShadow).polygon(back);
        if (!coarse()) main().mirrored(coats::kShadow).polygon({back.rbegin(), back.rend()});
    }
    layout_.wheelRadius = axles.radius;
}

void Coachwork::addCoated(std::vector<Face> faces, Coat coat) {
    for (Face& face : faces) {
        face.coat = coat;
        skin_.faces.push_back(std::move(face));
    }
}

void Coachwork::recoat(const Drawing& outline, Coat coat) {
    // Glass is left uncut, so a pane inside the outline keeps its coat.
    addCoated(skin_.cut(outline, [](const Face& face) { return face.coat.finish != Finish::Glass; }), coat);
}

void Coachwork::intake(const Drawing& outline, float depth, Coat back) {
    if (coarse()) return apply(outline, coats::kPlastic);
    addRecess(skin_.cut(outline), outline, inwards(outline.view) * depth, back);
}

void Coachwork::addRecess(std::vector<Face> faces, const Drawing& outline, Vec3 offset, Coat back) {
    // The rim is built from the faces while they still lie on the surface; moving them first would
    // misplace its outer edge.
    addCoated(rimWalls(faces, outline, offset), coats::kShadow);
    for (Face& face : faces) {
        for (SkinPoint& point : face.points) point.position += offset;
    }
    addCoated(std::move(faces), back);
}

void Coachwork::glaze(const Drawing& outline, const PartName& pane) {
    if (coarse()) return apply(outline, {Finish::Gloss, rgb(0x16222c)});
    std::vector<Face> faces = skin_.cut(outline, [](const Face& face) { return !face.applied; });
    for (Face& face : faces) {
        // Faces that already belong to another part, such as a door, keep it, so their glass moves
        // with them. The pane's part is made when a face of the main part needs it.
        if (face.part == main().index) face.part = part(pane).index;
    }
    addCoated(std::move(faces), coats::kGlass);
}

void Coachwork::roofWindow(float fromZ, float toZ, float share, const PartName& pane) {
    glaze(cabin(span(fromZ, toZ, -1, share, coarse() ? 0 : 0.04f)), pane);
}

void Coachwork::windscreen(float headerZ) {
    roofWindow(headerZ, shape().cowl() + 0.1f, 1, "Windscreen");
}

void Coachwork::apply(const Drawing& outline, Coat coat, int layer) {
    // Layer 2 floats 0.005 above the skin, and 0.015 in the coarse form.
    addCoated(skin_.trace(outline, kLayerLift * layer * (coarse() ? 3 : 1)), coat);
}

void Coachwork::line(const Drawing& line, Coat coat, float width, int layer) {
    if (!coarse()) addCoated(skin_.ribbon(line, width, kLayerLift * layer), coat);
}

Drawing Coachwork::closed(Drawing outline) {
    // Repeats the first point so that a line runs all the way round; the outline must not be
    // empty.
    outline.points.push_back(outline.points.front());
    return outline;
}

void Coachwork::archTrim(Coat coat, float width) {
    const Axles& axles = shape().axles;
    // Half the width is added so that a centred ribbon has its inner edge on the rim of the wheel
    // arch.
    const float radius = axles.radius + axles.archGap + width / 2;
    for (const float axle : {axles.front, axles.rear}) {
        Outline band = arc({axle, axles.radius}, radius, -90, 90, 14);
        band.insert(band.begin(), {axle - radius, 0});
        band.emplace_back(axle + radius, 0);
        line(side(band), coat, width);
    }
}

void Coachwork::lamp(Lamp kind, const Drawing& outline) {
    addLamp(kind, skin_.trace(outline, kLayerLift * (coarse() ? 6 : 2)));
}

void Coachwork::lampLine(Lamp kind, const Drawing& line, float width) {
    addLamp(kind, skin_.ribbon(line, width, kLayerLift * (coarse() ? 6 : 3)));
}

void Coachwork::lampAt(Lamp kind, Vec3 center, Vec2 size) {
    Face lens{.applied = true};
    for (const Vec2 corner : rectangle(size)) lens.points.push_back({center + Vec3(corner, 0), -kForward});
    addLamp(kind, {lens});
}

// Turns each face into two: the lens, and a glowing copy just above it in a hidden part that can
// be shown to light the lamp. A lens keeps the part of the skin below it, unless its finish is
// TailLamp; then it goes to "BackLight".
void Coachwork::addLamp(Lamp kind, std::vector<Face> faces) {
    const LampLook look = lampLook(kind);
    if (faces.empty() || (coarse() && kind == Lamp::Day)) return;

    Bounds place;
    for (Face& face : faces) {
        Face lit = face;
        lit.part = part(look.litPart).hide().index;
        lit.coat = {Finish::Glow, look.light};
        for (SkinPoint& point : lit.points) {
            // Measured before the glow is lifted, so the stored lamp position lies on the lens.
            place.add(point.position);
            point.position += point.normal * kLayerLift;
        }
        skin_.faces.push_back(std::move(lit));
        face.uv = look.texel;
        if (look.lens.finish == Finish::TailLamp) face.part = part("BackLight").index;
    }
    addCoated(std::move(faces), look.lens);
    // If several lamps of a kind are added, the last one sets the position.
    if (kind == Lamp::Head) layout_.headLamp = place.center();
    if (kind == Lamp::RearSignal) layout_.tailLamp = place.center();
}

void Coachwork::addLining() {
    const bool bodyIsCabin = shape().cabin.roofline.empty();
    const unsigned wallsAndCeiling = bodyIsCabin ? Zone::Body : Zone::Walls;
    const auto inCockpit = [&](const Face& face) {
        // Cabin faces count right up to the nose, while body walls stop just beyond the dashboard.
        const float front = bodyIsCabin || face.zone & Zone::Cabin ? shape().body.nose.z : dashboard() + 0.25f;
        return std::ranges::any_of(face.points, [&](const SkinPoint& point) {
            return point.position.z > design_.cockpitEnd - 0.3f && point.position.z <= front;
        });
    };
    // Gathered separately, because adding to skin_.faces inside the loop would invalidate its
    // iterators.
    std::vector<Face> lining;
    for (const Face& face : skin_.faces) {
        if (face.applied || face.coat.finish == Finish::Glass || !(face.zone & (Zone::Body | Zone::Cabin))) continue;
        // A door's lower part is covered by its trim panel.
        const bool ofLid = face.part != main().index && face.zone & Zone::Body && face.points[0].normal.y > 0.05f;
        const bool ofCockpit = face.zone & Zone::Cabin || (face.part == main().index && face.zone & wallsAndCeiling);
        if (ofLid || (ofCockpit && inCockpit(face))) lining.push_back(flipped(face));
    }
    addCoated(std::move(lining), {Finish::Matt, rgb(0x4b4d53)});
}

VehiclePlan Coachwork::finish() {
    design_.dress(*this);
    addUnderbody(*this);
    // Comes after dress(), so the lining copies the holes and parts that the design has made. A
    // second call of finish() would line the skin again.
    if (!coarse()) addLining();

    VehicleLayout layout = layout_.lowered(design_.originHeight);
    return {design_.paint, assembly_.finish(skin_.faces, design_.originHeight),
            wheelPlans(shape().axles, design_.wheels, layout, detail_), layout};
}

}  // namespace kb
