#pragma once

// How the sounds are made; scenes use effects.h and engine_sounds.h. A recipe is given the length of its clip, and
// leaves the loudness to its caller.

#include <initializer_list>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace kb {
class Assets;
}

namespace kb::sounds {

// Ingredients

SharedClip cachedClip(Assets& assets, std::string_view name, float seconds, std::function<Wave()> recipe);

/// One way in which a struck thing rings.
struct Mode {
    float frequency, decayTime, gain = 1;
};
/// Something hard being struck: each mode rings, roughened by a burst of noise in its band.
Wave knock(std::initializer_list<Mode> modes);
/// A soft, struck metal bar.
Wave chime(float frequency, float decayTime);
/// A band of noise that swells and dies away.
Wave swish(float seconds, float frequency, float q);
/// The frequency of a note by its MIDI number; 69 is the A at 440 Hz.
float noteFrequency(int note);

// The cockpit

Wave buttonClick(float seconds);
Wave gearLever(float seconds);
Wave reverseEngaged(float seconds);
Wave parkingBrake(float seconds);
Wave indicator(float seconds);
Wave wiper(float seconds);
Wave beltBuckle(float seconds);
Wave beltChime(float seconds);
Wave horn(float seconds);
Wave hornRelease(float seconds);
Wave parkingBeep(float seconds);
Wave doorOpen(float seconds);
Wave doorShut(float seconds);

// The road

struct Impact {
    std::uint64_t seed;
    float body;       ///< Hertz of the thud.
    float crumpling;  ///< Seconds for which panels go on buckling.
    int shards = 0;   ///< Of glass.
};
Wave crash(float seconds, const Impact& impact);
Wave glassBreak(float seconds);
Wave backfire(float seconds);
Wave surf(float seconds);
Wave nitro(float seconds);
Wave skid(float seconds);
Wave wind(float seconds);
Wave turbine(float seconds);
/// Repeats one cycle of its pitch, in hertz, which must fit the loop a whole number of times.
Wave siren(float seconds, const Curve<float>& cycle);

// The world round the roads

Wave crossingBell(float seconds);
Wave trainRumble(float seconds);
Wave schoolBell(float seconds);
Wave carWash(float seconds);
Wave liftMotor(float seconds);
Wave repair(float seconds);
Wave monorail(float seconds);
/// A shoe coming down on grit over paving: the heel's thud and the sole's scuff, each step a little different.
Wave footstep(float seconds, std::uint64_t seed);

// The examiner and the menus

Wave acknowledge(float seconds);
Wave dingDong(float seconds);
Wave deduction(float seconds);
Wave disqualification(float seconds);
Wave menuClick(float seconds);
Wave menuConfirm(float seconds);
Wave menuRefuse(float seconds);
Wave paint(float seconds);
Wave lightOpen(float seconds);
Wave lightClose(float seconds);
Wave explode(float seconds);
Wave colorWheel(float seconds);
Wave carColorChange(float seconds);

inline constexpr float kShowroomMusicTime = 51.2f;  // sixteen bars at 75 beats a minute
Wave showroomMusic(float seconds);

}  // namespace kb::sounds
