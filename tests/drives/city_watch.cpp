/*
 * Runs one tour with a CityWatch called after each frame and a BumpCounter on the player's car,
 * then expects both to have found nothing wrong.
 */
#include "city_watch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/tags.h"
#include "engine/physics/collision.h"

namespace kb {

void BumpCounter::onContactEnter(const Collision& collision) {
    if (collision.other->tag != tags::kTraffic) return;
    const Vec3 place = glm::round(object().position());
    bumps.push_back(fmt::format("at {:.0f} s near {}, {}", scene().game().clock().time(), place.x, place.z));
}

void expectLawfulTour(Playtest& play, const Carriageway& first, float seconds, std::uint64_t seed) {
    play.frame();
    CityWatch watch{play};
    const auto& counter = watch.player.add<BumpCounter>();
    play.afterFrame = [&] { watch.look(); };
    TestDriver(play).getReady();

    // A car that hardly moved would meet few faults, so a tour of 240 seconds must return more
    // than 480.
    EXPECT_GT(tourCity(play, first, seconds, seed), 2 * seconds);
    EXPECT_THAT(counter.bumps, testing::IsEmpty());
    EXPECT_THAT(watch.complaints, testing::IsEmpty());
    EXPECT_GT(watch.blinks, 0);
    EXPECT_GT(watch.framesWithTraffic, watch.frames / 2);
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

}  // namespace kb
