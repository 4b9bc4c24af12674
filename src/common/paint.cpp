/*
 * Recolours a vehicle by writing to the materials of its painted parts. The car index picks a
 * table of part paths and slots, the table is resolved to live materials under the body object,
 * and the setters write to those. When a stored colour is restored, factory paint is left alone,
 * vehicle 10 goes through its material sets, and the others take the palette colour directly.
 */
#include "common/paint.h"

#include <vector>

#include "common/car_index.h"
#include "common/settings.h"
#include "engine/render/mesh_renderer.h"

namespace kb {
namespace {

constexpr PaintPart kOnePiece[] = {{"Body00"}};
constexpr PaintPart kBodyAndDoors[] = {{"Body00"}, {"Body01"}, {"Body02"}};
constexpr PaintPart kFerrari[] = {{"body"}, {"Door_L"}, {"Door_R"}};
// The number after a path is the material slot: these doors carry their paint in slot 1, the other
// parts in the default slot 0.
constexpr PaintPart kLaFerrari[] = {{"Body00"}, {"LaFeDoorL/Body01", 1}, {"LaFeDoorR/Body02", 1}, {"Body03"}};
constexpr PaintPart kLykan[] = {{"Body00"}, {"Body01", 2}, {"Body02", 2}, {"Body03"}};
constexpr PaintPart kVeneno[] = {{"Body00"}, {"Body01"}, {"Body02"}, {"Body03"}, {"Body04"}};
constexpr PaintPart kCamaro[] = {{"Body00"}, {"U_MC01/Body01"}, {"U_MC01/Body02"}, {"U_MC01/Body03"}};
constexpr PaintPart kMclaren[] = {{"Body00"},       {"Body04"},       {"Body05"},
                                  {"DoorR/Body02"}, {"DoorL/Body01"}, {"U_SSC03/Wing/Body03"}};
constexpr PaintPart kSian[] = {{"Body00"},
                               {"DoorL/Body01"},
                               {"DoorR/Body02"},
                               {"Body03", 1},
                               {"CaliperFL/Body07"},
                               {"CaliperFR/Body04"},
                               {"CaliperRR/Body05"},
                               {"CaliperRL/Body06"},
                               {"Body08", 1},
                               {"Body09", 1},
                               {"Body10"}};

/// What sets one of vehicle 10's material sets apart.
struct MaterialSet {
    Color tint;
    float metallic;
};
constexpr MaterialSet FerrariRed{rgb(0xe00a12), 0.55f};
constexpr MaterialSet FerrariWhite{kWhite, 0.35f};

/// Each copy of a vehicle has paint materials of its own, so they are changed in place.
std::vector<Material*> paintMaterials(Object& body, int car) {
    std::vector<Material*> found;
    for (const PaintPart& part : paintParts(car)) {
        const Ref<Object> object = body.find(part.path);
        const MeshRenderer* renderer = object ? object->tryGet<MeshRenderer>() : nullptr;
        // A missing slot is skipped like a missing part, so the list may be shorter than the
        // table. The pointers are borrowed from the renderers and should not be kept.
        if (renderer && renderer->materials.has(part.slot)) found.push_back(renderer->materials[part.slot].get());
    }
    return found;
}

}  // namespace

// The cars listed here are the same ones that have a paint key in the settings. A new paintable
// car needs both, because storedSwatch goes by the key and the painting by this list.
std::span<const PaintPart> paintParts(int car) {
    switch (car) {
        case Car::Accent:
        case Car::Spark:
        case Car::Motorbike: return kOnePiece;
        case Car::Aven:
        case Car::R8:
        case Car::G70: return kBodyAndDoors;
        case Car::Ferrari: return kFerrari;
        case Car::LaFerrari: return kLaFerrari;
        case Car::Lykan: return kLykan;
        case Car::Veneno:
        case Car::VenenoRoadster: return kVeneno;
        case Car::Camaro: return kCamaro;
        case Car::Mclaren: return kMclaren;
        case Car::Sian: return kSian;
        default: return {};
    }
}

// Tests whether the car has a paint key at all, not whether a colour has been stored under it.
bool hasPaintWave(int car) {
    return keys::paint(car) && car != Car::Ferrari;
}

void paintVehicle(Object& body, int car, Color color) {
    for (Material* material : paintMaterials(body, car)) material->setColor("_MainColor", color);
}

void setWaveOrigin(Object& body, int car, Vec3 origin) {
    for (Material* material : paintMaterials(body, car)) material->setVector("_StartPos", origin);
}

void paintMaterialSet(Object& body, bool red, Color color) {
    const MaterialSet& set = red ? FerrariRed : FerrariWhite;
    for (Material* material : paintMaterials(body, Car::Ferrari)) {
        material->tintColor = set.tint;
        material->metallic = set.metallic;
    }
    // The red set ignores the colour passed in and takes swatch 10 over its red tint.
    paintVehicle(body, Car::Ferrari, red ? kPalette[kRedSetTintSwatch] : color);
}

int storedSwatch(const Store& store, int car) {
    const auto key = keys::paint(car);
    return key ? storedIndex(store, *key, kSwatchCount) : kFactorySwatch;
}

// For vehicle 10, swatch 9 with the red set stored gives the red set; swatch 5 with the same
// stored choice gives the white set tinted blue.
void restorePaint(const Store& store, Object& body, int car) {
    const int swatch = storedSwatch(store, car);
    if (swatch == kFactorySwatch) return;
    if (car != Car::Ferrari) return paintVehicle(body, car, kPalette[swatch]);
    // A repaint during a drive stores a new colour number but leaves the choice of set, which is then out of date.
    paintMaterialSet(body, swatch == kRedSwatch && store.get(keys::kRedMaterialSet) == 1, kPalette[swatch]);
}

}  // namespace kb
