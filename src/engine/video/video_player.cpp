/*
 * Keeps the playing time and asks the VideoFeed in every frame for what has come due. The delivery
 * decides the state: with a frame still to come it plays, otherwise it has failed, ended or must
 * wait. Sounds go to the stream ahead of the picture but stay in `sounds_` until due, so they can
 * be queued again after a pause.
 */
#include "engine/video/video_player.h"

#include "engine/game.h"
#include "engine/video/video_feed.h"

namespace kb {
namespace {

constexpr float kSoundLead = 0.3f;  // seconds

}  // namespace

// Defined here because deleting the feed needs the whole VideoFeed, which the header only
// declares.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::onCreate() {
    stream_ = object().add<AudioStream>();
}

void VideoPlayer::play(const std::string& source) {
    stop();
    feed_ = std::make_unique<VideoFeed>(source, patience);
    state_ = State::Waiting;
}

void VideoPlayer::stop() {
    hush();
    sounds_.clear();
    feed_.reset();
    texture_.reset();
    state_ = State::Stopped;
    time_ = duration_ = 0;
}

void VideoPlayer::seek(float seconds) {
    if (!feed_) return;
    hush();
    sounds_.clear();
    // The duration is 0 until it is known, and so is the target until then.
    time_ = std::clamp(seconds, 0.0f, duration_);
    feed_->seek(time_);
    state_ = State::Waiting;
}

void VideoPlayer::onFrame() {
    if (state_ != State::Waiting && state_ != State::Playing) return;
    // Time stands still while waiting, so playback resumes where it stalled.
    if (state_ == State::Playing) time_ += game().clock().unscaledFrameTime();

    VideoFeed::Delivery delivery = feed_->take(time_);
    duration_ = delivery.duration;
    if (delivery.frame) show(std::move(delivery.frame->picture));
    std::ranges::move(delivery.sounds, std::back_inserter(sounds_));

    // Checked before failure and end, so that whatever has been read is still played.
    if (delivery.nextFrame) {
        // A source that could not seek goes on from somewhere else.
        if (state_ == State::Waiting && !delivery.frame) time_ = *delivery.nextFrame;
        state_ = State::Playing;
        feedSound();
    } else if (delivery.failed || (delivery.finished && !texture_)) {
        // Comes first, as it sets the state to Stopped.
        stop();
        state_ = State::Failed;
        onFailure.raise();
    } else if (delivery.finished) {
        time_ = std::max(time_, duration_);
        state_ = State::Ended;
        onEnd.raise();
    } else {
        hush();
        state_ = State::Waiting;
    }
}

void VideoPlayer::show(Picture picture) {
    // Pictures of one size reuse the texture.
    if (texture_ && texture_->width() == picture.width && texture_->height() == picture.height) {
        texture_->edit() = std::move(picture);
        return;
    }
    texture_ = std::make_shared<Texture>(std::move(picture));
    texture_->repeats = texture_->mipmapped = false;
}

void VideoPlayer::feedSound() {
    // At time 2.0 this queues sounds that start before 2.3; the loop below then drops those that
    // started before 2.0. The queued ones are always at the front, so the count must shrink with
    // each one dropped.
    for (; queuedSounds_ < sounds_.size() && sounds_[queuedSounds_].time < time_ + kSoundLead; ++queuedSounds_) {
        const VideoSound& sound = sounds_[queuedSounds_];
        if (!sound.samples.empty()) stream_->push(sound.samples, VideoSound::kChannels, VideoSound::kRate);
    }
    for (; queuedSounds_ > 0 && sounds_.front().time < time_; --queuedSounds_) sounds_.pop_front();
}

void VideoPlayer::hush() {
    if (stream_) stream_->clear();
    queuedSounds_ = 0;
}

}  // namespace kb
