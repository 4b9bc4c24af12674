/*
 * Each frame works out a simulated engine speed, sets the volume and pitch of the layers from it,
 * and then picks the gear that the next frame will use. In gear the speed comes from a wheel and
 * the ratio of the current gear, in neutral from the time since the accelerator was last pressed
 * or released. The layers are indexed like the bands, so there must be at least as many of them.
 */
#include "presentation/engine_sound.h"

#include "car/car_controller.h"
#include "drivescene/gear_swich.h"

namespace kb {
namespace {

struct Band {
    float min;       ///< The layer begins to fade in,
    float normal;    ///< is at full volume and its own pitch,
    float max;       ///< and begins to fade out.
    float pitching;  ///< How far its pitch bends each way.
};

constexpr auto kBands = std::to_array<Band>({
    {1.1f, 2.1f, 50.3f, 0.12f},
    {50, 72, 92, 0.12f},
    {75, 93, 136, 0.12f},
    {112, 155.9f, 182.9f, 0.12f},
    {166.9f, 202.8f, 247.4f, 0.11f},
    {222.4f, 267, 294.3f, 0.1f},
    {278.3f, 314.5f, 357.5f, 0.09f},
    {333.5f, 377.4f, 403.6f, 0.08f},
    {388.2f, 423.9f, 452.5f, 0.06f},
    {435.5f, 472.1f, 499.3f, 0.06f},
    {483.3f, 519.4f, 562.5f, 0.06f},
    {538.4f, 582.3f, 612.3f, 0.06f},
    {594.3f, 631.3f, 661.6f, 0.06f},
    {643.6f, 680.8f, 708.8f, 0.06f},
    {692.8f, 729.4f, 758.9f, 0.06f},
    {741.9f, 778.8f, 806, 0.06f},
});
constexpr int kIdleLayer = 0;
constexpr int kLateLayer = 10;  // silent for the first half of its fade-in
constexpr int kTopLayer = static_cast<int>(kBands.size()) - 1;

constexpr float kIdleVolume = 0.7f;
constexpr float kTopLayerExtraBend = 0.1f;

// Revving in neutral.
constexpr float kIdleRpm = 1;
constexpr float kRevvedRpm = 600;
constexpr float kRiseRate = 3;  // a second
constexpr float kFallRate = 0.5f;

}  // namespace

void EngineSound::onEnable() {
    // Mixed first, so that the layers do not begin at the volumes of the last run.
    for (int index = 0; index <= kTopLayer; ++index) mixLayer(index);
    for (const Ref<AudioSource>& layer : layers) layer->play();
}

void EngineSound::onFrame() {
    followEngine();
    for (int index = 0; index <= kTopLayer; ++index) mixLayer(index);
    AutoGears();
}

void EngineSound::BtnDown() {
    BtnChk = FirstChk = 1;
    fDeltaTime = 0;
}

void EngineSound::BtnUp() {
    BtnChk = 0;
    fDeltaTime = 0;
}

void EngineSound::followEngine() {
    // Acts only when the accelerator differs from what BtnChk remembers, so the timer restarts
    // once a change and not every frame.
    if (imt->acceleratorHeld() != (BtnChk == 1)) BtnChk == 0 ? BtnDown() : BtnUp();

    if (imt->imt2->lever() != Lever::Neutral) {
        // Cleared in gear, so that an accelerator still held when the lever reaches neutral counts
        // as a new press and revs from the start.
        BtnChk = FirstChk = 0;
        fDeltaTime = 0;
        engineRPM = std::abs(rpmIn(currentGear));
    } else if (BtnChk == 1) {
        fDeltaTime += frameTime();
        // At 3 a second the climb from 1 to 600 takes a third of a second; the fall below, at 0.5,
        // takes two seconds.
        engineRPM = lerp(kIdleRpm, kRevvedRpm, fDeltaTime * kRiseRate);
    } else if (FirstChk == 1) {
        fDeltaTime += frameTime();
        engineRPM = lerp(kRevvedRpm, kIdleRpm, fDeltaTime * kFallRate);
    }
}

void EngineSound::mixLayer(int index) {
    const Band& band = kBands[index];
    AudioSource& layer = *layers[index];
    if (engineRPM < band.min) {
        layer.volume = index == kIdleLayer ? kIdleVolume : 0;
    } else if (engineRPM < band.normal) {
        // The second layer, 50 to 72, at a speed of 61 has a fade of 0.5: half volume, and a pitch
        // of 1 - 0.12 + 0.06 = 0.94. At 72 both this branch and the next give a pitch of 1, so
        // there is no jump.
        const float fade = (engineRPM - band.min) / (band.normal - band.min);
        layer.volume = index == kIdleLayer ? fade + kIdleVolume : index == kLateLayer ? 2 * fade - 1 : fade;
        layer.pitch = 1 - band.pitching + band.pitching * fade;
    } else if (engineRPM <= band.max) {
        const float bend = band.pitching + (index == kTopLayer ? kTopLayerExtraBend : 0);
        layer.volume = 1;
        layer.pitch = 1 + bend * (engineRPM - band.normal) / (band.max - band.normal);
    } else if (index != kTopLayer) {
        // The second layer ends at 92 and the next at 136, so with a divider of 4 it fades over 44
        // / 4 = 11 and reaches silence at 103. The top layer has no next band to measure by and
        // keeps its last volume and pitch.
        layer.volume = 1 - (engineRPM - band.max) / ((kBands[index + 1].max - band.max) / RangeDivider);
    }
}

float EngineSound::rpmIn(int gear) const {
    return Fly[imt->TireWD]->rpm() / 3 * gearRatio[gear];
}

void EngineSound::AutoGears() {
    const auto choose = [this](int gear) {
        currentGear = gear;
        if (imt->carIndex() == Car::Mclaren && imt->NitroChk == 1) imt->BackfireInvokeG();
    };
    // Shifting up takes the lowest gear that brings the speed under the limit. With a wheel at 900
    // rpm and ratios 3, 2 and 1 the gears give 900, 600 and 300, so a limit of 700 picks the
    // second. If no gear fits, the current one stays.
    for (int gear = 0; engineRPM >= gearUpRPM && gear < gearRatio.count(); ++gear) {
        if (rpmIn(gear) >= gearUpRPM) continue;
        choose(gear);
        break;
    }
    // Shifting down searches from the other end, for the highest gear that still lies above the
    // lower limit.
    for (int gear = gearRatio.count() - 1; engineRPM <= gearDownRPM && gear >= 0; --gear) {
        if (rpmIn(gear) <= gearDownRPM) continue;
        choose(gear);
        break;
    }
}

}  // namespace kb
