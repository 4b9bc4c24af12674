#pragma once

#include <map>
#include <set>

#include <fmt/core.h>

#include "content/roads/paving.h"
#include "harness/city_tour.h"
#include "world/traffic/ai_car.h"

namespace kb {

/// Where the player's car touched traffic, and when.
struct BumpCounter : Component {
    std::vector<std::string> bumps;
    void onContactEnter(const Collision& collision) override;
};

/// Watches the signals and the traffic in sight, frame by frame.
struct CityWatch {
    Playtest& play;
    const Town city = townOf(play);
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

/// Drives about the town of the loaded scene for that long, and expects no bump, no fault of the signals or of the
/// traffic in sight, and no miss.
void expectLawfulTour(Playtest& play, const Carriageway& first, float seconds, std::uint64_t seed);

}  // namespace kb
