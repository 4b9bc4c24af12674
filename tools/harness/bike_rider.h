#pragma once

#include <optional>

#include "harness/finger.h"
#include "harness/playtest.h"
#include "harness/route.h"
#include "presentation/bike_camera.h"

namespace kb {

/// The motorbike's controls that are simply held, as the rider's fingers find them.
enum class BikeButton { Brake, RearBrake, Boost };
inline constexpr int kBikeButtonCount = 3;

/// A stretch to be ridden.
struct Ride {
    Path path;         ///< In the order of travel; it must begin near the bike.
    float speed = 40;  ///< In the bike's speed units.
    bool stopAtEnd = true;
    float timeLimit = 120;  ///< seconds
};

struct RideReport {
    bool arrived = false;
    float mostOffset = 0;  ///< Metres by which the bike strayed from the path.
    float mostSpeed = 0;
    float mostLean = 0;  ///< Degrees either way.

    explicit operator bool() const { return arrived; }
};

/// Rides the motorbike as a player does, by the on-screen controls alone. It looks at the bike to decide, as a rider
/// feels it.
class BikeRider {
public:
    /// The scene must be a driving one with the motorbike.
    explicit BikeRider(Playtest& play);
    BikeRider(const BikeRider&) = delete;
    ~BikeRider();

    BikeControl& bike() const { return *bike_; }
    Object& controlOf(BikeButton button) const;

    /// Held from the next frame on until released.
    void hold(BikeButton button, bool held = true) { held_[static_cast<int>(button)] = held; }
    /// A finger on the steering pad that far to the right (-1 full left, 1 full right); none lifts it.
    void steer(std::optional<float> amount) { steer_ = amount; }
    /// A finger on the throttle that asks for this share of it; none lifts it.
    void throttle(std::optional<float> amount) { throttle_ = amount; }
    void releaseAll();
    void frame();
    void wait(float seconds);
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limit);

    [[nodiscard]] RideReport ride(const Ride& ride);
    /// On the brake to a standstill, with the bar straight.
    void stop();
    /// The bike's heading, degrees clockwise from +z.
    float heading() const;
    /// Straight ahead of the bike.
    Path ahead(float metres) const;

private:
    void place(Finger& finger, std::optional<Vec2> pixel) { finger.place(play_.game.input(), pixel); }

    Playtest& play_;
    Ref<BikeControl> bike_;
    Ref<Object> panel_;
    std::array<bool, kBikeButtonCount> held_{};
    std::optional<float> steer_, throttle_;
    std::array<Finger, kBikeButtonCount> buttonFingers_{{{21, {}}, {22, {}}, {23, {}}}};
    Finger steerFinger_{24, {}}, throttleFinger_{25, {}};
};

}  // namespace kb
