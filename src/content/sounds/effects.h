#pragma once

#include "engine/audio/audio_source.h"

namespace kb {

class Assets;

/// Every sound but the engines and speech. Those marked so are seamless loops.
enum class SoundEffect {
    // The cockpit
    ButtonClick,
    GearLever,
    ReverseEngaged,
    ParkingBrake,
    Indicator,  ///< Loop: a tick and a tock in one blink of 0.68 s.
    Wiper,      ///< Loop: one sweep there and back in 1.417 s.
    BeltBuckle,
    BeltChime,  ///< Loop.
    Horn,       ///< Loop.
    HornRelease,
    ParkingBeep,  ///< Loop.
    DoorOpen,
    DoorShut,
    // The road
    Crash1,
    Crash2,
    Crash3,
    Crash4,
    GlassBreak,  ///< Glass cracking or shattering, and the airbag going off.
    Backfire,
    Nitro,    ///< Loop.
    Skid,     ///< Loop.
    Wind,     ///< Loop.
    Turbine,  ///< Loop: a jet engine, to be played slowed down.
    Surf,     ///< Loop: waves breaking on a beach, one every six seconds or so.
    // The light bar; all are loops
    SirenWail,
    SirenYelp,
    SirenTwoTone,
    SirenWarble,
    // The world round the roads
    CrossingBell,  ///< Loop.
    TrainRumble,   ///< Loop.
    CarWash,       ///< Loop.
    LiftMotor,
    Repair,
    Monorail,  ///< Loop.
    SchoolBell,
    // On foot: four steps, one picked at random for each footfall
    Footstep1,
    Footstep2,
    Footstep3,
    Footstep4,
    // The examiner
    Acknowledge,
    DingDong,
    Deduction,
    Disqualification,
    // The menus
    MenuClick,
    MenuConfirm,
    MenuRefuse,
    Paint,
    // The showroom's effects
    LightOpen,
    LightClose,
    Explode,
    ColorWheel,
    CarColorChange,
    ShowroomMusic,  ///< Loop.
};
inline constexpr int kSoundEffectCount = static_cast<int>(SoundEffect::ShowroomMusic) + 1;

namespace sounds {

/// Balanced against each other and against the engines and speech, to be played at full volume.
SharedClip effect(Assets& assets, SoundEffect effect);
bool isLoop(SoundEffect effect);
/// A source that is ready to play the effect: looping if that is a loop, and heard during a pause if it is a menu's.
AudioSource& addSource(Object& object, SoundEffect effect);

}  // namespace sounds

}  // namespace kb
