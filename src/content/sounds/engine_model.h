#pragma once

#include <array>
#include <string_view>

#include "content/sounds/engine_sounds.h"

namespace kb {

/// What makes one four-stroke engine sound unlike another.
struct EngineModel {
    struct Resonance {
        float frequency, q, gain;
    };

    std::string_view firingOrder;  ///< The bank, 'L' or 'R', of each firing in two turns of the crank.
    float idleRpm;
    float pulseTime;   ///< Milliseconds to an exhaust pulse's peak at 1000 rpm; shorter is harder.
    float unevenness;  ///< How far the cylinders differ, 0..1. It brings in the growl below the firing note.
    float pipeTime;    ///< Milliseconds down the left exhaust and back; the right is longer.
    std::array<Resonance, 3> silencer;  ///< These stay put while the firing note moves through them.
    float rasp;                         ///< Drive into saturation.
    float intake;                       ///< Gain of the rush of air.
    float clatter;                      ///< Gain of the valves' and injectors' knock.
    float whistle;                      ///< Gain of a turbocharger.
};

const EngineModel& engineModel(EngineKind kind);

/// The engine run along curves of speed and of load (0.5 idling, 1 at full throttle).
Wave runEngine(const EngineModel& model, float seconds, const Curve<float>& rpm, const Curve<float>& load);

}  // namespace kb
