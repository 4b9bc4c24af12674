/*
 * Puts the cockpit's audio sources on one "Sounds" child of the hub. A table pairs the hub's sound
 * fields with their effects, so code holding the hub can play them by field. Belt, parking brake
 * and door need no such call: a watcher on each flag plays a sound when the flag changes.
 */
#include "content/hud/hud_builders.h"
#include "content/sounds/effects.h"
#include "drivescene/flag_watcher.h"
#include "engine/game.h"

namespace kb::hud {
namespace {

constexpr std::pair<Ref<AudioSource> CockpitSounds::*, SoundEffect> kEffects[] = {
    {&CockpitSounds::Button1, SoundEffect::ButtonClick},
    {&CockpitSounds::ButtonGear, SoundEffect::GearLever},
    {&CockpitSounds::ButtonGearR, SoundEffect::ReverseEngaged},
    {&CockpitSounds::ArrowSound, SoundEffect::Indicator},
    {&CockpitSounds::WiperSound, SoundEffect::Wiper},
    {&CockpitSounds::SafeBeltSound, SoundEffect::BeltChime},
    {&CockpitSounds::BBangMiddle, SoundEffect::Horn},
    {&CockpitSounds::BBangEnd, SoundEffect::HornRelease},
    {&CockpitSounds::bbic, SoundEffect::Acknowledge},
    {&CockpitSounds::ddingdong, SoundEffect::DingDong},
    {&CockpitSounds::gamjum, SoundEffect::Deduction},
    {&CockpitSounds::silkyuck, SoundEffect::Disqualification},
};

/// What is heard when a flag goes up, and when it goes down.
struct Mechanism {
    int CockpitState::*flag;
    SoundEffect up, down;
};
constexpr Mechanism kMechanisms[] = {
    {&CockpitState::safebeltsw, SoundEffect::BeltBuckle, SoundEffect::BeltBuckle},
    {&CockpitState::sidegearswnum, SoundEffect::ParkingBrake, SoundEffect::ParkingBrake},
    {&CockpitState::DoorChk, SoundEffect::DoorOpen, SoundEffect::DoorShut},
};

}  // namespace

void addCockpitSounds(GearSwich& hub) {
    Object& holder = hub.object().addChild("Sounds");
    for (const auto& [field, effect] : kEffects) hub.*field = sounds::addSource(holder, effect);
    // Has to follow the loop, which is what fills Button1; the click is then exempt from a pause
    // of the listener.
    hub.Button1->ignoreListenerPause = true;
    // Unlike the table's sources these five are bare: no effect is chosen for them here.
    for (auto* instruction : {&hub.safebeltAudio, &hub.geartest, &hub.geartest1jong, &hub.junjolight, &hub.start1}) {
        *instruction = holder.add<AudioSource>();
    }

    for (const Mechanism& mechanism : kMechanisms) {
        AudioSource& up = sounds::addSource(holder, mechanism.up);
        AudioSource& down = sounds::addSource(holder, mechanism.down);
        // Both sources are captured by reference and live on the same holder as the watcher.
        // DoorChk going up plays DoorOpen, going down DoorShut.
        holder.add<FlagWatcher>(hub, mechanism.flag).onChange.add(up, [&up, &down](bool on) {
            (on ? up : down).play();
        });
    }
}

}  // namespace kb::hud
