/*
 * Builds a clip by chained calls, each of which stores its part and returns the clip itself.
 * Whatever has a time also stretches `length_` through `lasting`, and an empty curve is ignored,
 * so a stored curve has at least one keyframe. The events are kept sorted as they come in.
 */
#include "engine/animation/animation_clip.h"

namespace kb {

AnimationClip& AnimationClip::position(std::string_view path, Curve<Vec3> curve) {
    return addTrack(path, Channel::Position, std::move(curve));
}

AnimationClip& AnimationClip::rotation(std::string_view path, Curve<Vec3> curve) {
    return addTrack(path, Channel::Rotation, std::move(curve));
}

AnimationClip& AnimationClip::scale(std::string_view path, Curve<Vec3> curve) {
    return addTrack(path, Channel::Scale, std::move(curve));
}

AnimationClip& AnimationClip::move(std::string_view path, Curve<Vec3> curve) {
    return addTrack(path, Channel::Move, std::move(curve));
}

AnimationClip& AnimationClip::turn(std::string_view path, Curve<Vec3> curve) {
    return addTrack(path, Channel::Turn, std::move(curve));
}

AnimationClip& AnimationClip::active(std::string_view path, const Curve<bool>& curve) {
    Curve<Vec3> steps;
    // Stored as all ones or all zeros with a step between, so that switching can share the track
    // type of the other channels.
    for (const Keyframe<bool>& key : curve) steps.push_back({key.time, key.value ? kOne : kZero, Ease::Step});
    return addTrack(path, Channel::Active, std::move(steps));
}

AnimationClip& AnimationClip::value(std::function<void(float)> set, Curve<float> curve) {
    if (curve.empty()) return *this;
    // Read before the curve is moved from on the next line.
    lasting(curve.back().time);
    valueTracks_.push_back({std::move(set), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::function<void()> call) {
    // The upper bound puts an event after those of the same time, so they are called in the order
    // added, or the opposite order when play runs backwards.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, std::move(call), {}});
    return lasting(time);
}

AnimationClip& AnimationClip::message(float time, std::string name) {
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, {}, std::move(name)});
    return lasting(time);
}

AnimationClip& AnimationClip::curve(std::string_view parameter, Curve<float> curve) {
    if (curve.empty()) return *this;
    lasting(curve.back().time);
    curves_.push_back({std::string(parameter), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::travel(Curve<Vec3> curve) {
    if (curve.empty()) return *this;
    lasting(curve.back().time);
    // Replaces an earlier travel, while the length only ever grows.
    travel_ = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::loop() {
    loops_ = true;
    return *this;
}

AnimationClip& AnimationClip::lasting(float seconds) {
    length_ = std::max(length_, seconds);
    return *this;
}

AnimationClip AnimationClip::reversed() const {
    AnimationClip copy = *this;
    // The keyframes stay as they are and only the reading of time flips: in a clip of 2 s, play
    // time 0.5 reads key time 1.5. Reversing twice gives the first movement back.
    copy.reversed_ = !reversed_;
    return copy;
}

AnimationClip& AnimationClip::addTrack(std::string_view path, Channel channel, Curve<Vec3> curve) {
    if (curve.empty()) return *this;
    lasting(curve.back().time);
    objectTracks_.push_back({std::string(path), channel, std::move(curve)});
    return *this;
}

}  // namespace kb
