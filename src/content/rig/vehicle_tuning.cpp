#include "content/rig/vehicle_tuning.h"

#include "engine/scene/ref.h"

namespace kb {

const VehicleTuning& tuningOf(int car) {
    using enum EngineKind;
    // clang-format off
    static const List<VehicleTuning> kTunings{
        // engine     top  flywheel brake  drag    corner bounce lock halved travel
        {SmallPetrol, 160, 1100,    3.0f,  0.015f, 0.90f, 1.5f,  560, 45,    0.18f},  // Accent
        {Diesel,      160, 450,     1.0f,  0.040f, 0.75f, 1.6f,  580, 45,    0.18f},  // Truck
        {Diesel,      150, 350,     1.0f,  0.035f, 0.65f, 1.2f,  720, 55,    0.20f},  // Bus
        {V12,         300, 200,     3.3f,  0.008f, 1.35f, 2.1f,  540, 55,    0.12f},  // Bugatti
        {SmallPetrol, 140, 1300,    3.0f,  0.020f, 0.85f, 1.5f,  540, 45,    0.18f},  // Spark
        {V12,         280, 1200,    2.4f,  0.012f, 1.35f, 2.2f,  540, 55,    0.12f},  // Aven
        {Diesel,      150, 1300,    3.0f,  0.018f, 0.80f, 1.3f,  640, 45,    0.20f},  // Carnival
        {V12,         290, 1100,    2.4f,  0.012f, 1.40f, 2.3f,  540, 55,    0.12f},  // LamboSentena
        {V10,         260, 800,     2.6f,  0.012f, 1.25f, 2.0f,  540, 55,    0.12f},  // R8
        {TurboSix,    190, 900,     2.8f,  0.012f, 0.90f, 1.2f,  660, 45,    0.20f},  // K9
        {V8,          270, 1300,    2.4f,  0.012f, 1.30f, 2.1f,  540, 55,    0.12f},  // Ferrari
        {V12,         290, 150,     2.8f,  0.008f, 1.40f, 2.3f,  540, 55,    0.12f},  // LaFerrari
        {Bike,        180, 1100,    3.0f,  0.015f, 0.90f, 1.5f,  540, 45,    0.18f},  // Motorbike
        {TurboSix,    280, 100,     2.8f,  0.008f, 1.30f, 2.2f,  540, 55,    0.12f},  // Lykan
        {Diesel,      165, 1200,    3.0f,  0.018f, 0.80f, 1.3f,  600, 45,    0.22f},  // Sorento
        {V12,         290, 150,     2.8f,  0.008f, 1.45f, 2.4f,  540, 55,    0.12f},  // Veneno
        {V12,         290, 1100,    2.4f,  0.012f, 1.45f, 2.4f,  540, 55,    0.12f},  // VenenoRoadster
        // The reset of the handling panel returns these four to the values of the last two columns.
        {TurboSix,    220, 500,     2.8f,  0.010f, 1.05f, 2.0f,  560, 100,   0.10f},  // G70
        {V8,          230, 350,     2.8f,  0.010f, 1.05f, 2.0f,  540, 100,   0.10f},  // Camaro
        {V8,          270, 100,     2.8f,  0.007f, 1.30f, 2.3f,  520, 100,   0.10f},  // Mclaren
        {V12,         290, 80,      2.8f,  0.006f, 1.35f, 2.3f,  520, 100,   0.10f},  // Sian
    };
    // clang-format on
    return kTunings[car];
}

}  // namespace kb
