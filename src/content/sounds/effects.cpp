/*
 * Turns a SoundEffect into a finished clip by way of one table, which pairs each effect with its
 * recipe, length, loudness and use. effect() looks up the row and hands cachedClip a callback that
 * runs the recipe, trims and fades it unless it loops, and sets its level. addSource() puts that
 * clip on an object and takes looping and pause behaviour from the same row, so the table is the
 * place to retune a sound.
 */
#include "content/sounds/effects.h"

#include <array>

#include <fmt/core.h>

#include "content/sounds/recipes.h"
#include "engine/game.h"
#include "engine/scene/scene.h"

namespace kb::sounds {

namespace {

// Loop leaves the recipe's ends untouched and makes the source repeat. Menu is trimmed and faded
// like Once, but its source ignores the listener's pause.
enum class Use { Once, Loop, Menu };

struct Row {
    SoundEffect effect;
    // A plain function pointer, so a lambda in the table can't capture anything; variants such as
    // the crashes write their settings into the lambda's body.
    Wave (*recipe)(float seconds);
    // Passed to the recipe and also given to cachedClip as the clip's length, so a looping recipe
    // must return exactly this much.
    float seconds;
    float loudness;  ///< Decibels. For comparison, speech is -12 and an idling engine -22.
    Use use = Use::Once;
};

using enum SoundEffect;
// Rows must stand in the order of SoundEffect, since rowOf() indexes by its value. A forgotten row
// would leave a zeroed one at the end, which claims to be ButtonClick and fails the assertion
// below.
constexpr std::array<Row, kSoundEffectCount> kRows{{
    {ButtonClick, buttonClick, 0.12f, -27},
    {GearLever, gearLever, 0.25f, -23},
    {ReverseEngaged, reverseEngaged, 0.7f, -21},
    {ParkingBrake, parkingBrake, 0.5f, -22},
    {Indicator, indicator, 0.68f, -26, Use::Loop},
    {Wiper, wiper, 1.417f, -25, Use::Loop},
    {BeltBuckle, beltBuckle, 0.7f, -24},
    {BeltChime, beltChime, 1.1f, -20, Use::Loop},
    {Horn, horn, 0.5f, -12, Use::Loop},
    {HornRelease, hornRelease, 0.3f, -16},
    {ParkingBeep, parkingBeep, 0.3f, -22, Use::Loop},
    {DoorOpen, doorOpen, 0.5f, -22},
    {DoorShut, doorShut, 0.5f, -17},
    {Crash1, [](float seconds) { return crash(seconds, {.seed = 1, .body = 75, .crumpling = 0.10f}); }, 0.7f, -12},
    {Crash2, [](float seconds) { return crash(seconds, {.seed = 2, .body = 95, .crumpling = 0.22f}); }, 0.9f, -11},
    {Crash3, [](float seconds) { return crash(seconds, {.seed = 3, .body = 62, .crumpling = 0.3f, .shards = 14}); },
     1.2f, -11},
    {Crash4, [](float seconds) { return crash(seconds, {.seed = 4, .body = 52, .crumpling = 0.5f, .shards = 45}); },
     1.6f, -10},
    {GlassBreak, glassBreak, 1.2f, -12},
    {Backfire, backfire, 0.45f, -16},
    {Nitro, nitro, 2, -20, Use::Loop},
    {Skid, skid, 2, -9, Use::Loop},  // heard at a fraction of full volume in all but the wildest slides
    {Wind, wind, 6, -20, Use::Loop},
    {Turbine, turbine, 3, -16, Use::Loop},
    {Surf, surf, 12, -18, Use::Loop},
    {SirenWail,
     [](float seconds) {
         // The curve gives hertz against seconds. It ends at 4 s, the clip's length, on the 620 Hz
         // where it began, so the pitch doesn't jump at the seam.
         return siren(seconds, {{0, 620}, {1.5f, 1380}, {2.1f, 1420}, {4, 620}});
     },
     4, -19, Use::Loop},
    {SirenYelp,
     [](float seconds) {
         // One yelp lasts 0.32 s, and the clip's 1.28 s is exactly four of them. Change one figure
         // and the other must follow.
         return siren(seconds, {{0, 680}, {0.2f, 1450}, {0.32f, 680}});
     },
     1.28f, -19, Use::Loop},
    {SirenTwoTone,
     [](float seconds) {
         // The low note runs across the seam: 0.23 s at the end and 0.25 s at the start match the
         // high note's 0.48 s.
         return siren(seconds, {{0, 660}, {0.25f, 660}, {0.27f, 880}, {0.75f, 880}, {0.77f, 660}, {1, 660}});
     },
     1, -19, Use::Loop},
    {SirenWarble,
     [](float seconds) {
         // Twelve sweeps of 0.08 s make up the 0.96 s clip.
         return siren(seconds, {{0, 750}, {0.04f, 1500}, {0.08f, 750}});
     },
     0.96f, -19, Use::Loop},
    {CrossingBell, crossingBell, 1, -17, Use::Loop},
    {TrainRumble, trainRumble, 2.8f, -14, Use::Loop},
    {CarWash, carWash, 3, -19, Use::Loop},
    {LiftMotor, liftMotor, 4.6f, -18},
    {Repair, repair, 3.2f, -19},
    {Monorail, monorail, 3, -20, Use::Loop},
    {SchoolBell, schoolBell, 6.8f, -20},
    {Footstep1, [](float seconds) { return footstep(seconds, 1); }, 0.25f, -27},
    {Footstep2, [](float seconds) { return footstep(seconds, 2); }, 0.25f, -27},
    {Footstep3, [](float seconds) { return footstep(seconds, 3); }, 0.25f, -27},
    {Footstep4, [](float seconds) { return footstep(seconds, 4); }, 0.25f, -27},
    {Acknowledge, acknowledge, 0.3f, -17},
    {DingDong, dingDong, 1.4f, -16},
    {Deduction, deduction, 1.1f, -15},
    {Disqualification, disqualification, 2.2f, -15},
    {MenuClick, menuClick, 0.15f, -23, Use::Menu},
    {MenuConfirm, menuConfirm, 0.7f, -19, Use::Menu},
    {MenuRefuse, menuRefuse, 0.35f, -20, Use::Menu},
    {Paint, paint, 0.7f, -23, Use::Menu},
    {LightOpen, lightOpen, 1.1f, -22, Use::Menu},
    {LightClose, lightClose, 1, -23, Use::Menu},
    {Explode, explode, 1.3f, -20, Use::Menu},
    {ColorWheel, colorWheel, 0.5f, -24, Use::Menu},
    {CarColorChange, carColorChange, 1.5f, -23, Use::Menu},
    {ShowroomMusic, showroomMusic, kShowroomMusicTime, -21, Use::Loop},
}};

constexpr const Row& rowOf(SoundEffect effect) {
    return kRows.at(static_cast<std::size_t>(effect));
}
// Compares addresses, so a misplaced or repeated row stops the build.
static_assert(std::ranges::all_of(kRows, [](const Row& row) { return &row == &rowOf(row.effect); }));

}  // namespace

SharedClip effect(Assets& assets, SoundEffect effect) {
    const Row& row = rowOf(effect);
    return cachedClip(assets, fmt::format("effect {}", static_cast<int>(effect)), row.seconds, [&row] {
        Wave wave = row.recipe(row.seconds);
        // A loop skips this, because a fade would be heard as a dip at every repeat. For the
        // others the last fifth fades out, 0.1 s of a 0.5 s door.
        if (row.use != Use::Loop) wave.resize(row.seconds).fade(0.0005f, row.seconds / 5);
        // Levelled last, so that the loudness is set on the sound as trimmed and faded.
        return std::move(wave.level(row.loudness));
    });
}

bool isLoop(SoundEffect effect) {
    return rowOf(effect).use == Use::Loop;
}

AudioSource& addSource(Object& object, SoundEffect effect) {
    // The qualified name is needed, as the parameter hides the function effect().
    AudioSource& source = object.add<AudioSource>(sounds::effect(object.scene().game().assets(), effect));
    source.loop = isLoop(effect);
    source.ignoreListenerPause = rowOf(effect).use == Use::Menu;
    return source;
}

}  // namespace kb::sounds
