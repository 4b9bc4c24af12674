// Following a path: pure pursuit for the wheel, and taps on the pedals for the speed.

#include <deque>

#include "car/gear_stick.h"
#include "harness/test_driver.h"

namespace kb {
namespace {

// m/s²
constexpr float kBraking = 1.6f;
constexpr float kCornering = 2.2f;

constexpr float kStopTolerance = 0.04f;  // m
constexpr float kInchingSpeed = 0.35f;   // m/s
constexpr float kSearchReach = 8;        // m
constexpr float kNever = std::numeric_limits<float>::infinity();

/// Hands back what it was given that many frames ago, or at first the oldest that it has.
template <class T>
class Delay {
public:
    explicit Delay(std::size_t frames) : frames_(frames) {}
    T operator()(T value) {
        values_.push_back(value);
        if (values_.size() > frames_ + 1) values_.pop_front();
        return values_.front();
    }

private:
    std::size_t frames_;
    std::deque<T> values_;
};

/// The m/s from which gentle braking still meets every bend ahead, and the stop.
float safeSpeed(const Route& route, float along, const Intent& intent) {
    float squared = square(intent.speed / kSpeedUnits);
    for (float ahead = 0; 2 * kBraking * ahead < squared; ahead += 1.5f) {
        const float curvature = route.curvatureAt(along + ahead);
        if (curvature > 0) squared = std::min(squared, kCornering / curvature + 2 * kBraking * ahead);
    }
    // The last metres go by distance rather than by deceleration, so that the car creeps up to its mark.
    const float left = std::max(intent.stopAt - along, 0.0f);
    return std::min({std::sqrt(squared), std::sqrt(2 * kBraking * left), kInchingSpeed + 1.2f * left});
}

}  // namespace

float TestDriver::wheelAngleFor(const Route& route, float along, float guide, bool backwards) const {
    // A late driver who is moving off must aim for the speed at which the wheel will answer.
    const float speed = std::max(car().rb->speed(), 3 * reactionTime);
    const float reach = 0.8f + 0.3f * wheelbase() + speed * (0.4f + 2.5f * reactionTime);
    const float drift = wander * (0.6f * std::sin(along / 9) + 0.4f * std::sin(along / 23));
    const Vec3 aim = route.pointAt(along + reach) + cross(kUp, route.directionAt(along + reach)) * drift;

    // The car turns about a point in line with its rear axle. Choose the one whose circle takes the guide to the aim.
    const Vec3 seen = euler(0, -heading(), 0) * (aim - axlePoint(0));
    const float lead = backwards ? 0 : guide * wheelbase();
    const float curvature = 2 * seen.x / std::max(square(seen.x) + square(seen.z) - square(lead), 0.1f);

    constexpr float kSteeringRatio = 2 / (6.0f / 83 + 6.0f / 99);
    return degrees(std::atan(curvature * wheelbase())) * kSteeringRatio * (1 + car().speedFactor);
}

Pedal TestDriver::pedalFor(float speed, float wanted) const {
    // m/s. The speedometer rounds, so staying within these never shows more than the wanted speed.
    constexpr float kUnder = 0.25f, kOver = 0.05f;
    if (speed > wanted + kOver) return Pedal::Brake;
    return speed < wanted - std::min(kUnder, wanted / 2) ? Pedal::Accelerator : Pedal::None;
}

void TestDriver::keepInGear() {
    constexpr float kChangeUpAt[] = {0, 18, 24, 38, 50, kNever};  // by gear
    constexpr float kSlack = 6;
    const int gear = car().imt6->GearNum;
    const float speed = car().currentSpeed;
    if (speed < kChangeUpAt[gear] && speed >= kChangeUpAt[gear - 1] - kSlack) return;
    shift(static_cast<int>(std::ranges::upper_bound(kChangeUpAt, speed) - std::begin(kChangeUpAt)));
}

LegReport TestDriver::drive(const Leg& leg) {
    const Lever::Position gear = leg.backwards ? Lever::Reverse : Lever::Drive;
    if (cockpit().lever() != gear) select(gear);

    const Route route(leg.path);
    const float guide = leg.backwards ? 0 : leg.guide;
    const auto lag = static_cast<std::size_t>(std::lround(reactionTime / play_.frameTime()));
    Delay<float> lateAngle(lag);
    Delay<Intent> lateIntent(lag);
    const Clock& clock = play_.game.clock();
    const double deadline = clock.unscaledTime() + leg.timeLimit;

    LegReport report;
    for (float along = 0; clock.unscaledTime() < deadline; hands.frame()) {
        along = route.nearest(axlePoint(guide), along, kSearchReach + car().rb->speed());
        report.mostOffset = std::max(report.mostOffset, std::abs(route.offset(axlePoint(guide), along)));
        report.mostSpeed = std::max(report.mostSpeed, car().currentSpeed);
        report.shortBy = route.length() - along;

        Intent intent{along, leg.speed, leg.stopAtEnd ? route.length() : kNever};
        if (leg.watch) leg.watch(intent);
        if (clock.paused()) {
            report.outcome = LegReport::Halted;
            break;
        }
        const float speed = dot(car().rb->velocity(), car().object().forward()) * (leg.backwards ? -1.0f : 1.0f);
        const float margin = kStopTolerance + 0.1f * std::max(speed, 0.0f);
        if (intent.finished || report.shortBy <= (leg.stopAtEnd ? margin : 0)) {
            report.outcome = LegReport::Arrived;
            break;
        }

        intent = lateIntent(intent);
        const bool holding = intent.stopAt - along <= margin || intent.speed == 0;
        const Pedal pedal = holding ? Pedal::Brake : pedalFor(speed, safeSpeed(route, along, intent));
        hands.steer(lateAngle(wheelAngleFor(route, along, guide, leg.backwards)));
        if (manual() && !leg.backwards && pedal == Pedal::Accelerator) keepInGear();
        hands.press(pedal);
    }

    if (report && leg.stopAtEnd) {
        stop();
        report.shortBy =
            route.length() - route.nearest(axlePoint(guide), route.length() - report.shortBy, kSearchReach);
    }
    return report;
}

}  // namespace kb
