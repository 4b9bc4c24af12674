#include "harness/bike_rider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"

namespace kb {
namespace {

constexpr const char* kControlNames[kBikeButtonCount] = {"BikeBrake", "BikeHandBrake", "BikeBoost"};
constexpr float kSteerReach = 0.4f;  // of the pad's width, from its middle to full lock
constexpr float kCornering = 5;      // m/s² across, which the rider keeps to in a bend
constexpr float kBraking = 5;        // m/s², with which it plans a stop
constexpr float kYawDamping = 2.5f;  // of the difference between the turn it wants and the turn it feels
/// The throttle's share that holds a bike speed of one unit, as it asks for a wheel speed.
constexpr float kThrottlePerSpeed = 1 / kBikeSpeedUnits / (2 * kPi * 0.31f) * 60 / 5500;

float mps(float bikeSpeed) {
    return bikeSpeed / kBikeSpeedUnits;
}

}  // namespace

BikeRider::BikeRider(Playtest& play)
    : play_(play), bike_(play.game.scene().find<BikeControl>()), panel_(play.game.scene().find("CanvasBike/Panel")) {}

BikeRider::~BikeRider() {
    for (Finger& finger : buttonFingers_) place(finger, {});
    place(steerFinger_, {});
    place(throttleFinger_, {});
}

void BikeRider::releaseAll() {
    held_ = {};
    steer_.reset();
    throttle_.reset();
}

Object& BikeRider::controlOf(BikeButton button) const {
    return *panel_->find(kControlNames[static_cast<int>(button)]);
}

void BikeRider::frame() {
    for (int index = 0; index < kBikeButtonCount; ++index) {
        const UiRect& control = *controlOf(static_cast<BikeButton>(index)).get<UiRect>();
        place(buttonFingers_[index], held_[index] ? std::optional(control.screenPoint()) : std::nullopt);
    }
    const UiRect& pad = *panel_->find("BikeSteer")->get<UiRect>();
    place(steerFinger_, steer_ ? std::optional(pad.screenPoint({0.5f + *steer_ * kSteerReach, 0.5f})) : std::nullopt);
    const UiRect& pedal = *panel_->find("BikeGas")->get<UiRect>();
    place(throttleFinger_, throttle_
                               ? std::optional(pedal.screenPoint({0.5f, std::sqrt(std::clamp(*throttle_, 0.0f, 1.0f))}))
                               : std::nullopt);
    play_.frame();
}

void BikeRider::wait(float seconds) {
    for (float waited = 0; waited < seconds; waited += play_.frameTime()) frame();
}

bool BikeRider::waitUntil(const std::function<bool()>& condition, float limit) {
    for (float waited = 0; waited < limit; waited += play_.frameTime()) {
        if (condition()) return true;
        frame();
    }
    return condition();
}

float BikeRider::heading() const {
    const Vec3 forward = bike_->object().forward();
    return degrees(std::atan2(forward.x, forward.z));
}

Path BikeRider::ahead(float metres) const {
    const Vec3 at = bike_->object().position();
    return PathPen({at.x, 0, at.z}, heading()).straight(metres).path;
}

RideReport BikeRider::ride(const Ride& ride) {
    const Route route(ride.path);
    RideReport report;
    float along = 0;
    const float wheelbase =
        distance(bike_->wheels[0].collider->object().position(), bike_->wheels[1].collider->object().position());
    for (float time = 0; time < ride.timeLimit; time += play_.frameTime()) {
        const BikeControl& bike = *bike_;  // afresh each frame: a portal may have taken the scene away
        const Vec3 at = bike.object().position();
        along = route.nearest(at, along, 10);
        report.mostOffset = std::max(report.mostOffset, std::abs(route.offset(at, along)));
        report.mostSpeed = std::max(report.mostSpeed, bike.speed);
        report.mostLean = std::max(report.mostLean, std::abs(bike.MotorRotation));
        const float left = route.length() - along;
        if (left < 1.5f) {
            report.arrived = true;
            break;
        }

        // Pure pursuit of a point ahead on the path, through the bar's lock at this speed, damped by how fast the bike
        // is already turning, as a rider feels it.
        const float speed = mps(bike.speed);
        const float reach = std::clamp(speed * 0.75f, 5.0f, 30.0f);
        const Vec3 target = route.pointAt(along + reach) - at;
        const Vec3 forward = bike.object().forward();
        const float rightwards =
            std::atan2(forward.z * target.x - forward.x * target.z, forward.x * target.x + forward.z * target.z);
        const float bend = 2 * std::sin(rightwards) / reach;
        const float turning = bike.body()->angularVelocity().y;
        const float wantedBend = bend + kYawDamping * (bend * speed - turning) / std::max(speed, 2.0f);
        const float turn = degrees(std::atan(wantedBend * wheelbase));
        const BikeSetting& setting = bike.bikeSetting;
        const float lock =
            setting.maxSteerAngle / std::clamp(bike.speed / setting.maxSteerAngle, 1.0f, setting.maxSteerAngle);
        steer(std::clamp(turn / lock, -1.0f, 1.0f));

        // As fast as asked, slow enough for each bend ahead to brake down to it in time, and to a stop at the end.
        float wanted = mps(ride.speed);
        for (float look = 0; look < 160; look += 4) {
            const float curvature = route.curvatureAt(along + look);
            if (curvature > 1e-4f) wanted = std::min(wanted, std::sqrt(kCornering / curvature + 2 * kBraking * look));
        }
        if (ride.stopAtEnd) wanted = std::min(wanted, std::sqrt(2 * kBraking * std::max(0.0f, left - 1.5f)));
        // The throttle asks for a wheel speed, so a little more than the speed wanted holds it; well short, it opens.
        // While the throttle is open the brake does nothing, so it is shut to brake.
        const bool braking = speed > wanted + 2;
        const float cruise = wanted * kBikeSpeedUnits * kThrottlePerSpeed * 1.1f;
        throttle(braking ? std::nullopt : std::optional(speed < wanted - 3 ? 1.0f : std::max(cruise, 0.03f)));
        hold(BikeButton::Brake, braking);
        frame();
    }
    steer({});
    throttle({});
    if (ride.stopAtEnd) stop();
    return report;
}

void BikeRider::stop() {
    steer({});
    throttle({});
    hold(BikeButton::Brake);
    (void)waitUntil([&] { return bike_->speed < 1; }, 20);
    hold(BikeButton::Brake, false);
    frame();
}

}  // namespace kb
