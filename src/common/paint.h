#pragma once

// The palette and the painted parts, shared by the showroom and the drive so that a colour number means one colour.

#include <array>
#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"

namespace kb {

/// Indexed by colour number. Swatch 0 stands for each vehicle's factory paint, and its colour here is only for show.
inline constexpr auto kPalette = std::to_array<Color>({
    rgb(0x566173),  // factory paint
    rgb(0x17191e),  // black
    rgb(0x5d646e),  // graphite
    rgb(0xb9c0c9),  // silver
    rgb(0x16307a),  // navy
    rgb(0x1f7cf0),  // blue
    rgb(0x2cc9c0),  // turquoise
    rgb(0x17693f),  // green
    rgb(0x8fd627),  // lime
    rgb(0xd8141f),  // red
    rgb(0xf7f7f4),  // white
    rgb(0xffc91f),  // yellow
    rgb(0xff7514),  // orange
    rgb(0x7a1230),  // burgundy
    rgb(0xf26ba8),  // pink
    rgb(0x7137d1),  // violet
});
inline constexpr int kSwatchCount = static_cast<int>(kPalette.size());
inline constexpr int kFactorySwatch = 0;
inline constexpr int kRedSwatch = 9;          ///< Gives vehicle 10 its red material set...
inline constexpr int kRedSetTintSwatch = 10;  ///< ...which is then tinted with this one.

constexpr Color swatchColor(int swatch, Color factoryPaint) {
    return swatch == kFactorySwatch ? factoryPaint : kPalette.at(swatch);
}

struct PaintPart {
    std::string_view path;  ///< Under the vehicle's body object.
    int slot = 0;
};

/// Empty for a vehicle that cannot be painted.
std::span<const PaintPart> paintParts(int car);
/// Whether a new colour sweeps over the vehicle in the showroom. Vehicle 10 changes its material set instead.
bool hasPaintWave(int car);

// In these `body` is the object that the paths start from. A part that it lacks is passed over.

void paintVehicle(Object& body, int car, Color color);
/// Where in the world a paint wave over the vehicle starts.
void setWaveOrigin(Object& body, int car, Vec3 origin);
/// Vehicle 10's repaint: its red material set if `red`, otherwise its white set tinted with the colour.
void paintMaterialSet(Object& body, bool red, Color color);

/// The vehicle's colour number; 0 if it has none, or one outside the palette.
int storedSwatch(const Store& store, int car);
/// Gives a vehicle that is still in its factory paint the stored one.
void restorePaint(const Store& store, Object& body, int car);

}  // namespace kb
