/*
 * Gives the car its starter, engine, crash and backfire sounds, and hands the sources to the
 * controller and the hub. The engine is either one recorded loop or, for vehicles without the
 * simple sound, a set of layers that EngineSound mixes. Both take their gear changes from
 * gearEnds, which reads the vehicle's tuning.
 */
#include "car/vehicle_table.h"
#include "content/rig/rig_parts.h"
#include "content/sounds/effects.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "presentation/engine_sound.h"

namespace kb::rig {
namespace {

/// At full volume for every view that stays with the car; only from the roadside does it come and go.
AudioSource& onCar(const CarRig& rig, AudioSource& source) {
    source.spatialBlend = 0.7f;
    source.minDistance = 8 + rig.model.layout.body.size().z;
    source.maxDistance = 200;
    source.dopplerLevel = 0.4f;
    return source;
}

/// The speeds at which the sound changes up. The last lies beyond the vehicle's reach.
List<int> gearEnds(const CarRig& rig) {
    // Ten above the top speed, so the last gear never runs out: a top speed of 160 gives 170.
    const int last = rig.tuning.topSpeed + 10;
    if (hasManualGearbox(rig.index)) return {20, 36, 56, 80, last};
    if (hasSimpleEngineSound(rig.index)) return {24, 46, 72, 105, last};
    return {38, 66, 100, 140, 190, last};
}

Object& addLayeredEngine(const CarRig& rig, Object& parent, Assets& assets) {
    const CarControleScriptAndroid& controller = *rig.controller;
    Object& object = parent.addChild("EngineSound").setActive(false);
    auto& engine = object.add<EngineSound>();
    engine.imt = rig.controller;
    engine.Fly = {controller.wheelRL, controller.wheelRL, controller.wheelFL, controller.wheelRL};
    for (int index = 0; index < kEngineLayerCount; ++index) {
        AudioSource& layer = onCar(rig, object.add<AudioSource>(sounds::engineLayer(assets, rig.tuning.engine, index)));
        layer.loop = true;
        // All layers loop from the start unheard, and EngineSound holds them in order of index.
        layer.volume = 0;
        engine.layers.push_back(layer);
    }
    for (const int end : gearEnds(rig)) {
        // Speed to metres a second, then to turns a minute: 20 m/s on a wheel of radius 0.35 m is
        // about 546. The radius must be set by now.
        const float wheelRpm = static_cast<float>(end) / kSpeedUnits / (2 * kPi * controller.wheelRL->radius) * 60;
        // Makes the wheel's rpm times the ratio come to the same figure at the end of each gear,
        // so higher gears get smaller ratios.
        engine.gearRatio.push_back(engine.gearUpRPM * 3 / wheelRpm);
    }
    return object;
}

}  // namespace

void addSounds(const CarRig& rig, GearSwich& hub) {
    Object& car = *rig.car;
    Assets& assets = car.scene().game().assets();
    CarControleScriptAndroid& controller = *rig.controller;
    const bool simple = hasSimpleEngineSound(rig.index);

    // The simple sound begins as the starter ends, so it needs a starter that ends at the idle.
    const EngineKind kind = rig.tuning.engine;
    const EngineKind starter = simple && kind != EngineKind::Diesel ? EngineKind::SmallPetrol : kind;
    hub.carenginAudio = onCar(rig, car.add<AudioSource>(sounds::starter(assets, starter)));

    hub.Carsound = car.addChild("Carsound");
    // The source is made even without a loop to play, as the controller is given it either way.
    AudioSource& loop = onCar(rig, hub.Carsound->add<AudioSource>(simple ? sounds::engineLoop(assets, kind) : nullptr));
    loop.loop = loop.playOnEnable = loop.mute = true;
    controller.EngAudioAcces = loop;
    // These are speeds, unlike the gearRatio of EngineSound, which holds true ratios.
    controller.gearRatio = gearEnds(rig);
    // Hangs below Carsound, which must therefore be made first.
    if (!simple && rig.index != Car::Motorbike) hub.EngineSoundG = addLayeredEngine(rig, *hub.Carsound, assets);

    using enum SoundEffect;
    for (const SoundEffect crash : {Crash1, Crash2, Crash3, Crash4}) {
        controller.CarCrash.push_back(onCar(rig, sounds::addSource(car, crash)));
    }
    if (rig.index == Car::Mclaren) controller.BackfireSound = onCar(rig, sounds::addSource(car, Backfire));
}

}  // namespace kb::rig
