#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/onfoot_yard.h"
#include "harness/playtest.h"
#include "onfoot/character.h"

namespace kb {

/// The on-foot yard, loaded; the test fails if it leaves a miss on record.
class OnFootYardTest : public testing::Test {
protected:
    explicit OnFootYardTest(const GameOptions& options = {}) : play(options) {
        play.load(kOnFootYard);
        play.frame();
    }
    ~OnFootYardTest() override { EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty()); }

    Scene& scene() { return play.game.scene(); }
    Character& character() { return *scene().find("Character")->get<Character>(); }

    Playtest play;
};

}  // namespace kb
