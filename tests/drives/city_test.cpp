#include <set>

#include <fmt/core.h>

#include "common/scene_names.h"
#include "common/start_position.h"
#include "common/tags.h"
#include "content/roads/paving.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene.h"
#include "harness/city_tour.h"
#include "support/drive_test.h"
#include "world/traffic/ai_car.h"

namespace kb {
namespace {

/// Where the player's car touched traffic, and when.
struct BumpCounter : Component {
    std::vector<std::string> bumps;
    void onContactEnter(const Collision& collision) override {
        if (collision.other->tag != tags::kTraffic) return;
        const Vec3 place = glm::round(object().position());
        bumps.push_back(fmt::format("at {:.0f} s near {}, {}", scene().game().clock().time(), place.x, place.z));
    }
};

/// Watches the signals and the traffic in sight, frame by frame.
struct CityWatch {
    Playtest& play;
    const TestCity& city = testCityOf(play);
    Object& player = TestDriver(play).car().object();
    const std::vector<AICAR*> fleet = play.game.scene().find("Traffic")->getAllBelow<AICAR>();
    std::map<const AICAR*, float> standing{};
    std::map<const WalkSignal*, float> disagreement{};  ///< Seconds for which an arm's walk signals have differed.
    std::set<std::string> complaints{};
    int frames = 0, framesWithTraffic = 0, blinks = 0;

    void look() {
        ++frames;
        for (const Junction& junction : city.streets.junctions()) {
            if (junction.signalled()) lookAt(junction);
        }
        bool moving = false;
        for (const AICAR* car : fleet) {
            const Object& body = car->object();
            const Vec3 away = body.position() - player.position();
            const bool inSight = body.activeSelf() && length(away) < 125;
            float& stood = standing[car];
            stood = inSight && car->RGBDY->speed() < 0.5f ? stood + play.frameTime() : 0;
            if (!inSight) continue;
            moving |= stood == 0 && angleBetween(away, player.forward()) < 45;
            blinks += car->LensRL->activeSelf() || car->LensRR->activeSelf();
            if (body.up().y < 0.9f) complain("overturned", *car);
            if (stood > 2 * 96) complain("stuck", *car);
            if (car->wheels[0]->groundHit().value_or(WheelHit{}).point.y > 0.8f * kKerbHeight)
                complain("off the road", *car);
        }
        framesWithTraffic += moving;
    }

    void lookAt(const Junction& junction) {
        for (int arm = 1; arm <= 4; ++arm) {
            const ArmSignals own = city.signals.at(junction, arm), left = city.signals.at(junction, arm + 1);
            const auto goes = [](const ArmSignals& signals, Instruction::Code turn) {
                return signals.light && letsGo(*signals.light, turn);
            };
            const auto anyGoes = [&](const ArmSignals& signals) {
                return goes(signals, Instruction::Straight) || goes(signals, Instruction::Left);
            };
            if (anyGoes(own) && anyGoes(left)) complaints.insert("two greens at " + junction.plan.name);
            const bool crossed = anyGoes(own) || goes(city.signals.at(junction, arm + 2), Instruction::Straight);
            if (own.walk && own.walk->vPos == WalkPhase::kWalk && crossed)
                complaints.insert("walking against green at " + junction.plan.name);
            // Its heads drawn by lamps and by texture, and the pedestrians of each, all agree but for a frame or two.
            if (!own.walk) continue;
            const auto walkers = own.walk->object().getAllBelow<WalkSignal>();
            const bool agree =
                std::ranges::all_of(walkers, [&](const WalkSignal* each) { return shown(*each) == shown(*own.walk); });
            float& disagreeing = disagreement[&*own.walk];
            disagreeing = agree ? 0 : disagreeing + play.frameTime();
            if (disagreeing > 0.1f) complaints.insert("walk signals disagree at " + junction.plan.name);
        }
    }

    /// What a pedestrian sees of a signal: its lamps, its texture, or else where its figure is told to be.
    static float shown(const WalkSignal& signal) {
        if (signal.HidenSignUp) return signal.HidenSignUp->activeSelf() ? WalkPhase::kWalk : WalkPhase::kWait;
        if (signal.WalkR) return signal.WalkR->materials[0]->textureOffset.x;
        return signal.vPos;
    }

    void complain(std::string_view what, const AICAR& car) {
        const Vec3 place = glm::round(car.object().position() / 20.0f) * 20.0f;
        complaints.insert(fmt::format("{} {} near {}, {}", car.Bus ? "bus" : "car", what, place.x, place.z));
    }
};

void tour(std::uint64_t seed, int start, const Carriageway& first, float seconds) {
    Playtest play({.seed = seed}, 30);
    play.game.store().set(keys::kPlayMode, PlayMode::FreeDrive);
    play.game.store().set(keys::kStartPosition, start);
    play.load(scenes::kTestCity);
    play.frame();
    CityWatch watch{play};
    const auto& counter = watch.player.add<BumpCounter>();
    play.afterFrame = [&] { watch.look(); };
    TestDriver(play).getReady();

    EXPECT_GT(tourCity(play, first, seconds, seed), 2 * seconds);
    EXPECT_THAT(counter.bumps, testing::IsEmpty());
    EXPECT_THAT(watch.complaints, testing::IsEmpty());
    EXPECT_GT(watch.blinks, 0);
    EXPECT_GT(watch.framesWithTraffic, watch.frames / 2);
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

TEST(TestCity, TrafficAndSignalsBehaveDuringATour) {
    tour(1, StartPosition::Downtown, testCityStreets().way("B1", "B2"), 240);
}

TEST(TestCity, TrafficAndSignalsBehaveOnTheRingRoad) {
    tour(2, StartPosition::RingRoad, testCityStreets().way("B0", "A0"), 240);
}

TEST(TestCity, TheRoundaboutLeadsBackToTheCarPark) {
    Drive drive({.scene = scenes::kTestCity, .mode = PlayMode::FreeDriveFromParking, .framesPerSecond = 30});
    const Carriageway& in = testCityStreets().way("CarPark", "Roundabout");
    const Carriageway& out = in.opposite();
    Path path = in.to.pathBetween(in, 1, out, 1);
    path.insert(path.begin(), drive.position());
    path.push_back(out.at(out.length() - 30, out.laneOffset(1)).position);
    drive.play.game.scene().find("Traffic")->setActive(false);

    drive.driver.getReady();
    ASSERT_TRUE(drive.driver.drive({.path = path, .speed = 20}));
    drive.hands.press(Pedal::None);
    drive.play.game.input().keyDown(Key::Up);
    EXPECT_TRUE(drive.play.waitUntil([&] { return drive.play.game.scene().name() == scenes::kParking; }, 15))
        << drive.play.game.scene().name();
}

class LongTour : public testing::TestWithParam<int> {};

// Run it with --gtest_also_run_disabled_tests after changing the streets, the signals or the traffic.
TEST_P(LongTour, DISABLED_TrafficAndSignalsBehaveForHalfAnHour) {
    const int seed = GetParam();
    if (seed % 2) return tour(seed, StartPosition::RingRoad, testCityStreets().way("B0", "A0"), 1800);
    tour(seed, StartPosition::Downtown, testCityStreets().way("B1", "B2"), 1800);
}
INSTANTIATE_TEST_SUITE_P(TestCity, LongTour, testing::Range(1, 6));

}  // namespace
}  // namespace kb
