#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/wave.h"
#include "support/game_test.h"

namespace kb {

/// A game that mixes its sound into memory.
class ListeningTest : public GameTest {
protected:
    static constexpr float kInaudible = -80;  // decibels

    ListeningTest() : GameTest({.sound = SoundOutput::Buffer}) {}

    /// Runs on and gives the mix of that time, after two frames in which changes are ramped in.
    Recording listen(float seconds);
};

/// The strongest frequency between the two, to within a quarter of a per cent.
float strongestFrequency(const Wave& wave, float lowest, float highest);
/// How sharply a loop bends where its ends meet, over the sharpest bend inside it. Well above 1 is a click.
float seamSharpness(const Wave& loop);

}  // namespace kb
