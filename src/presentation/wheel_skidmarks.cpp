#include "presentation/wheel_skidmarks.h"

#include <fmt/format.h>

#include "common/play_mode.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/game.h"

namespace kb {
namespace {

constexpr float kSlideSpeed = 1;     // m/s below which a sliding tyre leaves nothing
constexpr float kScreechSpeed = 2;   // m/s below which it is silent
constexpr float kSlipSmoothing = 5;  // per second
constexpr float kLookAhead = 2;      // steps: marks are laid where the tyre will be, so that they never lag behind it
constexpr float kPressure = 0.8f;
constexpr float kMarkWidth = 0.5f;   // m
constexpr float kSmokeShare = 0.9f;  // of the sideways slip, which must still pass startSlipValue to smoke
constexpr float kLeastSmoke = 0.1f;  // on the smoke slider
constexpr float kSmokeIntensity = 0.22f;
constexpr float kPressurePerNewton = 0.3f;  // so any tyre that bears a load presses fully
constexpr float kSmokeLift = 0.1f;          // m above the contact, along the wheel's up
constexpr float kSmokeJitter = 0.01f;       // m
constexpr float kTreadShare = 0.1f;         // of the ground's forward speed under the tyre, that the smoke takes on
constexpr float kQuietSlip = 0.1f;          // of totalSlip, below which the screech is silent
constexpr float kDeepestPitch = 0.8f;

}  // namespace

void WheelSkidmarks::onCreate() {
    wheel_col = object().get<WheelCollider>();
    random_ = Random(std::hash<std::string>()(object().path()));
    const Store& store = game().store();
    SceneCheckv = store.get(keys::kPlayMode);
    SaveData = storedCar(store);
    if (SceneCheckv == PlayMode::RaceTrack) OutChk = scene().find(fmt::format("Toggle{}", TireChk))->get<Toggle>();
    skidmarks = scene().find<SkidMarks>();
    lastEmitter = scene().find<TyreParticleEmitter>();
}

void WheelSkidmarks::onStep() {
    const std::optional<WheelHit> ground = wheel_col->groundHit();
    const WheelHit hit = ground.value_or(WheelHit{});
    wheelSlipAmount = std::abs(hit.sidewaysSlip);
    wheelSlipAmount2 = std::abs(hit.forwardSlip);
    totalSlip = lerp(totalSlip, (wheelSlipAmount2 + wheelSlipAmount) / 2, frameTime() * kSlipSmoothing);
    if (ground && SceneCheckv == PlayMode::RaceTrack) followTrack(hit);

    const bool slipping = wheelSlipAmount > startSlipValue || wheelSlipAmount2 > startSlipValue2;
    const float speed = RGBDY->speed();
    if (slipping && speed > kSlideSpeed) {
        const Vec3 position = hit.point + RGBDY->velocity() * (kLookAhead * frameTime());
        if (skidmarks) {
            lastSkidmark =
                skidmarks->add(position, hit.normal, kPressure, wheelSlipAmount / 2, kMarkWidth, lastSkidmark);
        }
        smoke(hit, position);
    } else {
        lastSkidmark = -1;
    }
    screech(slipping && speed > kScreechSpeed);
}

void WheelSkidmarks::followTrack(const WheelHit& hit) {
    OutChk->setOn(hit.collider->object().tag != tags::kOutStreet);
}

void WheelSkidmarks::smoke(const WheelHit& hit, Vec3 position) {
    lastParticleTime = -1;
    if (!(wheelSlipAmount * kSmokeShare > startSlipValue && Tsmokechk == 1 && TSmoke->value() >= kLeastSmoke)) return;
    if (!lastEmitter) return;
    const Vec3 velocity = projectOnPlane(RGBDY->velocityAt(hit.point), hit.normal);
    localVelocity = tireSlip = Vec2(dot(hit.sidewaysDirection, velocity), dot(hit.forwardDirection, velocity)) / 2.0f;
    const float pressure = clamp01(hit.force * kPressurePerNewton);
    const Vec3 from = position + object().up() * kSmokeLift + random_.insideUnitBall() * kSmokeJitter;
    const Vec3 tread = object().forward() * (tireSlip.y * kTreadShare);
    lastParticleTime = lastEmitter->emit(from, velocity, tread, pressure, kSmokeIntensity, -1);
}

void WheelSkidmarks::screech(bool sliding) {
    AudioSource& audio = *audioSource;
    if (!sliding) {
        audio.volume = 0;
        if (audio.isPlaying()) audio.stop();
        return;
    }
    if (!audio.isPlaying()) {
        audio.volume = 0;
        audio.play();
    }
    audio.volume = audioVolume * clamp01(totalSlip - kQuietSlip);
    audio.pitch = lerp(1, kDeepestPitch, audio.volume);
}

}  // namespace kb
