#pragma once

// The pieces that are fitted to a body rather than cut from it.

#include <tuple>

#include "content/vehicles/kit/coachwork.h"

namespace kb {

/// Rectangles of the Finish::Details sheet.
namespace details {
inline constexpr Rect kPlate{{0, 0.78f}, {0.5f, 1}};
inline constexpr Rect kRouteSign{{0.5f, 0.78f}, {1, 1}};
inline constexpr Rect kInstruments{{0, 0}, {0.625f, 0.5f}};
inline constexpr Rect kScreen{{0.625f, 0}, {1, 0.5f}};
}  // namespace details

/// The red lens and the blue of a light bar, each on `bar` over its dark glass, with its lit twin "LightBar/Red" or
/// "LightBar/Blue" hidden in the same place: `apart` is how far each lies from `center` to its side. `Vehicle` is the
/// coachwork or the assembly that the bar belongs to.
template <class Vehicle>
void addLightBarLenses(Vehicle& vehicle, Part& bar, Vec3 center, float apart, Vec3 size, float rounding) {
    for (const auto& [name, x, color] :
         {std::tuple{"LightBar/Red", -apart, rgb(0xff2020)}, {"LightBar/Blue", apart, rgb(0x2a6bff)}}) {
        const Vec3 lens = center + Vec3(x, size.y / 4, 0);
        bar.single({Finish::Gloss, color.shaded(0.6f)}).roundedBox(lens, size, rounding);
        vehicle.part(name).hingedAt(lens).hide().single({Finish::Glow, color}).roundedBox(lens, size + 0.01f, rounding);
    }
}

struct LampLook {
    Coat lens;
    PartName litPart;
    Color light;
    Vec2 texel{0, 0};  ///< Of a lens in Finish::TailLamp.
};
LampLook lampLook(Lamp kind);

/// A picture of the details sheet, facing back along the z axis of `facing`.
void addPicture(Part& part, Rect picture, Vec3 center, Quat facing, Vec2 size, Color tint = kWhite);
/// `place` is a point in View::Nose or View::Tail.
void addPlate(Coachwork& car, const Drawing& place);
/// On the sill at that z. After the doors are cut, so that it swings with one.
void addMirrors(Coachwork& car, float z, Coat coat = coats::kPaint, float size = 1);
void addHandle(Coachwork& car, Vec2 place, Coat coat = coats::kPaint);
/// At a point of View::Tail.
void addExhaust(Coachwork& car, Vec2 place, Vec2 radii, int sides = 10);
/// A blade that juts out along a line drawn on the body, as a splitter or a side skirt does.
void addBlade(Coachwork& car, const Drawing& line, float reach, Coat coat = coats::kCarbon);
/// An upright plate with a clockwise outline in View::Side.
void addFin(Part& part, const Outline& outline, float x);
/// Upright fins under the tail, at each of those distances from its middle.
void addDiffuser(Coachwork& car, std::initializer_list<float> fins, float height);

struct Wing {
    Vec3 tip;  ///< The middle of its right end.
    float chord = 0.28f;
    float sweep = 0;     ///< How far the tips lie ahead of the middle.
    float postX = 0.4f;  ///< 0 for a wing without posts.
    float postHeight = 0.2f;
    float endPlate = 0;  ///< Height.
    Coat coat = coats::kPaint;
};
void addWing(Part& part, const Wing& wing);

/// Two arms that lie along the foot of the windscreen, under "Wipers" with its state "Wiper". `facing` is the glass's
/// normal.
void addWipers(Coachwork& car, Vec3 foot, Vec3 facing, float length);
void addUnderbody(Coachwork& car);

// The cabin

/// Dashboard, steering wheel and airbag, with the instruments that only the driver's view shows.
void addControls(Coachwork& car, float driverX, float dashboardTop, float halfWidth, float wheelTilt = 22);
/// `hips` is where the sitter's are.
void addSeat(Part& part, Vec3 hips, float width, float backHeight, Color cloth);
/// All that a car has in common: floor, seats, controls and wipers.
void addCarInterior(Coachwork& car);
/// A mid-engined car's engine, its top at that place.
void addEngine(Part& part, Vec3 top);

}  // namespace kb
