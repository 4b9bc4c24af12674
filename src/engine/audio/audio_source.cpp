/*
 * Turns a source's fields into channel settings each frame and hands them to its playbacks. Both
 * play() and playOneShot() go through begin(), which enters the source in the audio's sounding
 * list; Audio then calls update() until nothing is left playing. Position alters only gain,
 * direction and doppler, none of which moves a playback's clock.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/playback.h"
#include "engine/game.h"
#include "engine/scene/object.h"

namespace kb {

namespace {

constexpr float kSpeedOfSound = 343;        // metres per second
constexpr float kFastestRecession = 170;    // metres per second; anything faster is a jump, not a movement
constexpr float kDopplerSmoothing = 0.06f;  // seconds
constexpr float kFadeFrom = 0.6f;           // of the maximum distance

}  // namespace

AudioSource::AudioSource(SharedClip initialClip) : clip(std::move(initialClip)) {}

AudioSource::~AudioSource() = default;

void AudioSource::play() {
    playback_ = begin(clip);
}

void AudioSource::playOneShot(SharedClip shot, float volumeScale) {
    if (auto playback = begin(std::move(shot))) oneShots_.push_back({std::move(playback), volumeScale});
}

void AudioSource::stop() {
    playback_.reset();
    oneShots_.clear();
}

float AudioSource::time() const {
    return playback_ ? playback_->time() : 0;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

// Not running(): a neighbour's onEnable may play this source just before its own.
bool AudioSource::mayPlay() const {
    return enabled() && object().activeInScene();
}

std::unique_ptr<Playback> AudioSource::begin(SharedClip sound) {
    if (!sound || !mayPlay()) return nullptr;
    Audio& audio = game().audio();
    // The exchange keeps a source from being listed twice. A fresh entry also forgets the last
    // listener, so that distance covered while silent is not taken for speed.
    if (!std::exchange(listed_, true)) {
        audio.sounding_.emplace_back(this);
        lastListener_ = nullptr;
    }
    return std::make_unique<Playback>(audio.mixer_.get(), std::move(sound));
}

void AudioSource::update(float seconds) {
    if (!mayPlay()) stop();
    const Audio& audio = game().audio();
    ChannelSettings settings{.gain = mute ? 0 : clamp01(volume) * audio.volume(),
                             .pitch = std::max(0.0f, pitch),
                             .paused = audio.paused() && !ignoreListenerPause};
    if (audio.mixer_ && audio.listener() && spatialBlend > 0) place(*audio.listener(), settings);

    for (const OneShot& shot : oneShots_) {
        ChannelSettings scaled = settings;
        scaled.gain *= clamp01(shot.volumeScale);
        shot.playback->advance(seconds, scaled);
    }
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.playback->finished(); });

    // Set only after the one-shots have advanced, so they never loop and can finish.
    settings.loop = loop;
    if (playback_) playback_->advance(seconds, settings);
    if (playback_ && playback_->finished()) playback_.reset();
    listed_ = isPlaying();
}

void AudioSource::place(const AudioListener& listener, ChannelSettings& settings) {
    const Vec3 offset = object().drawnPosition() - listener.object().drawnPosition();
    const float distance = length(offset);
    // With minDistance 5, a source 20 metres off gets 5 / 20 = 0.25. With maxDistance 100, the
    // smoothstep below starts to take more away at 60 and leaves nothing at 100.
    const float falloff = distance > minDistance ? minDistance / distance : 1;
    settings.gain *= lerp(1, falloff * (1 - smoothstep(kFadeFrom * maxDistance, maxDistance, distance)), spatialBlend);

    // A source right beside the listener drifts to the middle instead of leaping from ear to ear.
    const float definition = spatialBlend * smoothstep(0, minDistance, distance);
    settings.direction = lerp(kForward, listener.object().directionToLocal(normalized(offset)), definition);

    const float seconds = frameTime();
    const float recession = seconds > 0 ? (distance - lastDistance_) / seconds : 0;
    // With another listener the stored distance means nothing, so the speed restarts from 0; a
    // jump keeps the former speed instead.
    if (std::exchange(lastListener_, &listener) != &listener) {
        recession_ = 0;
    } else if (std::abs(recession) < kFastestRecession) {
        recession_ = lerp(recession_, recession, seconds / kDopplerSmoothing);
    }
    lastDistance_ = distance;
    // The floor keeps the divisor at 343 - 170 = 173 or more, so doppler stays positive and below
    // 2. Receding at 34.3 gives 343 / 377.3, about 0.91.
    const float heard = std::max(recession_ * dopplerLevel * clamp01(spatialBlend), -kFastestRecession);
    settings.doppler = kSpeedOfSound / (kSpeedOfSound + heard);
}

}  // namespace kb
