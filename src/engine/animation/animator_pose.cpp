/*
 * Turns clip curves into the places, rotations, scales and active flags of objects, and into named
 * parameters and root travel. A lone motion with no fade is written straight to its objects;
 * otherwise each state is sampled into an array of local poses, the arrays are mixed, and the
 * result is written at the end. Both ways share targets_, which records each object as it was when
 * first looked up. Relative channels, mixing and restoreTargets all start from that record.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"

#include <algorithm>
#include "engine/scene/object.h"

namespace kb {

const Animator::Target& Animator::target(const std::string& path) {
    // A path that finds nothing keeps its empty entry, so the miss is recorded once and not
    // searched for again. Motions keep pointers to these entries, so an entry must stay where it
    // is.
    const auto [entry, isNew] = targets_.try_emplace(path);
    if (!isNew) return entry->second;
    if (const Ref<Object> found = path.empty() ? object() : object().find(path)) {
        // The size already counts the new entry, so the third path looked up gets index 2, its
        // slot in the pose arrays.
        entry->second = {found,
                         {found->localPosition(), found->localRotation()},
                         found->localScale(),
                         found->activeSelf(),
                         targets_.size() - 1};
    } else {
        recordMiss("animation", fmt::format("no object \"{}\"", path));
    }
    return entry->second;
}

void Animator::pose(State& state, float time) {
    if (!fade_.state && state.motions.size() == 1) {
        Motion& motion = state.motions.front();
        const AnimationClip& clip = motion.clip;
        time = clip.keyTime(time);
        for (std::size_t i = 0; i < clip.objectTracks_.size(); ++i) {
            const AnimationClip::ObjectTrack& track = clip.objectTracks_[i];
            // Targets are added in track order, so targets[i] belongs to objectTracks_[i];
            // restoreTargets relies on this too.
            if (i == motion.targets.size()) motion.targets.push_back(&target(track.path));
            if (motion.targets[i]->object) apply(*motion.targets[i], track.channel, valueAt(track.curve, time));
        }
        for (const auto& [set, curve] : clip.valueTracks_) set(valueAt(curve, time));
        return;
    }

    // The state giving way first, since it may find targets that the other does not know.
    if (fade_.state) sample(*fade_.state, fade_.time, fading_);
    sample(state, time, locals_);
    if (fade_.state) {
        const float share = fade_.elapsed / fade_.seconds;  // of the state that takes over
        for (std::size_t i = 0; i < fading_.size(); ++i) {
            const Local& before = fading_[i];
            Local& after = locals_[i];
            if (!before.moved && !before.turned) continue;
            after.position = lerp(before.position, after.position, share);
            after.rotation = slerp(before.rotation, after.rotation, share);
            // A target that only the old state moved must still be written: its position is now a
            // mix with the built one, and it glides back there as the share grows.
            after.moved = after.moved || before.moved;
            after.turned = after.turned || before.turned;
        }
    }
    for (const auto& [path, built] : targets_) {
        if (!built.object || built.index >= locals_.size()) continue;
        const Local& local = locals_[built.index];
        if (local.moved) built.object->setLocalPosition(local.position);
        if (local.turned) built.object->setLocalRotation(local.rotation);
    }
}

void Animator::sample(State& state, float time, std::vector<Local>& locals) {
    // Every target starts as it was built, so that a channel that one clip leaves alone mixes with that.
    for (Motion& motion : state.motions) {
        // Lookups come before the arrays are sized, since each may add a target whose index would
        // lie past their end.
        for (std::size_t i = motion.targets.size(); i < motion.clip.objectTracks_.size(); ++i)
            motion.targets.push_back(&target(motion.clip.objectTracks_[i].path));
    }
    locals.assign(targets_.size(), {});
    for (const auto& [path, built] : targets_) locals[built.index] = {built.pose.position, built.pose.rotation};

    const Mix mix = mixOf(state);
    sample(*mix.low, timeIn(state, *mix.low, time), locals);
    if (!mix.high) return;
    std::vector<Local> high(locals.size());
    for (const auto& [path, built] : targets_) high[built.index] = {built.pose.position, built.pose.rotation};
    // Scale, Active and value tracks bypass the arrays and are written at once, so where both
    // clips drive the same one, the high clip's value stands whatever the share.
    sample(*mix.high, timeIn(state, *mix.high, time), high);
    for (std::size_t i = 0; i < locals.size(); ++i) {
        locals[i].position = lerp(locals[i].position, high[i].position, mix.share);
        locals[i].rotation = slerp(locals[i].rotation, high[i].rotation, mix.share);
        locals[i].moved = locals[i].moved || high[i].moved;
        locals[i].turned = locals[i].turned || high[i].turned;
    }
}

// Keeps blended clips in step by reading each at the same fraction of its length: 0.5 s into a
// state clip of 2 s, a motion of 1 s is read at 0.25 s. The lower bound avoids dividing by a zero
// length.
float Animator::timeIn(const State& state, const Motion& motion, float time) {
    return time * motion.clip.length() / std::max(state.clip().length(), 1e-6f);
}

// Needs at least one motion, sorted by rising `at`. With motions at 0, 2 and 6, a value of 3 gives
// those at 2 and 6 with a share of 0.25; a value beyond either end gives that end alone. The high
// one lies strictly above the value, so the gap divided by is not zero.
Animator::Mix Animator::mixOf(State& state) {
    std::vector<Motion>& motions = state.motions;
    const float value = state.blendParameter.empty() ? motions.front().at : getFloat(state.blendParameter);
    const auto next = std::ranges::find_if(motions, [&](const Motion& motion) { return motion.at > value; });
    if (next == motions.begin()) return {&motions.front(), nullptr, 0};
    if (next == motions.end()) return {&motions.back(), nullptr, 0};
    return {&*(next - 1), &*next, inverseLerp((next - 1)->at, next->at, value)};
}

void Animator::follow() {
    if (curveNames_.empty() && !travels_) return;
    // The weighted curve values are summed from zero. This also creates the parameters, and the
    // lookup in take is unchecked, so curveNames_ must hold every curve name of the clips.
    for (const std::string& name : curveNames_) parameters_[name].value = 0;
    Vec3 travel = kZero;
    const auto take = [&](State& state, float time, float weight) {
        const Mix mix = mixOf(state);
        const auto one = [&](Motion& motion, float motionTime, float share) {
            const AnimationClip& clip = motion.clip;
            for (const auto& [name, curve] : clip.curves_)
                parameters_.find(name)->second.value += share * valueAt(curve, clip.keyTime(motionTime));
            if (!clip.travel_.empty()) travel += travelSince(motion, motionTime) * share;
        };
        one(*mix.low, timeIn(state, *mix.low, time), weight * (1 - mix.share));
        if (mix.high) one(*mix.high, timeIn(state, *mix.high, time), weight * mix.share);
    };
    // A state fading out of itself is taken once at full weight, since both sides share their
    // motions and a second travelSince would measure from the time the first had just stored.
    const float share = fade_.state && fade_.state != current_ ? fade_.elapsed / fade_.seconds : 1;
    if (share < 1) take(*fade_.state, fade_.time, 1 - share);
    take(*current_, time_, share);
    delta_ = object().pointToWorld(travel) - object().position();
    if (delta_ == kZero) return;
    if (applyRootMotion) object().setPosition(object().position() + delta_);
    const auto askToMove = [&](Component& component) {
        auto* taker = dynamic_cast<MotionTaker*>(&component);
        if (taker && component.running()) component.guarded("root motion", [&] { taker->onAnimatorMove(*this); });
    };
    for (const auto& component : object().components()) askToMove(*component);
}

/// Across a loop's end the travel goes on from the start, as a walk does.
Vec3 Animator::travelSince(Motion& motion, float time) {
    const AnimationClip& clip = motion.clip;
    const Curve<Vec3>& curve = clip.travel_;
    const float now = clip.keyTime(time);
    const float before = std::exchange(motion.travelTime, now);
    // The first reading under a new entryCount_ only stores the time, as the previous one belongs
    // to an earlier entry.
    if (std::exchange(motion.travelEntry, entryCount_) != entryCount_) return kZero;
    const float length = clip.length();
    const Vec3 lap = valueAt(curve, length) - valueAt(curve, 0);
    Vec3 moved = valueAt(curve, now) - valueAt(curve, before);
    // A jump of over half the clip counts as a wrap. In a 2 s clip travelling 1 m per second, 1.9
    // s to 0.1 s gives -1.8 m, and the 2 m lap makes it 0.2 m. The next line handles time running
    // backwards.
    if (clip.loops_ && now < before - length / 2) moved += lap;
    if (clip.loops_ && now > before + length / 2) moved -= lap;
    return moved;
}

// Every track must have its target by now, which the overload for states ensures. For an object
// built at x = 2, a value of 1 gives x = 1 through Position but 3 through Move.
void Animator::sample(Motion& motion, float time, std::vector<Local>& locals) {
    using enum AnimationClip::Channel;
    const AnimationClip& clip = motion.clip;
    time = clip.keyTime(time);
    for (std::size_t i = 0; i < clip.objectTracks_.size(); ++i) {
        const Target& built = *motion.targets[i];
        if (!built.object) continue;
        const AnimationClip::ObjectTrack& track = clip.objectTracks_[i];
        const Vec3 value = valueAt(track.curve, time);
        Local& local = locals[built.index];
        switch (track.channel) {
            case Position: local.position = value, local.moved = true; break;
            case Move: local.position = built.pose.position + value, local.moved = true; break;
            case Rotation: local.rotation = euler(value), local.turned = true; break;
            case Turn: local.rotation = built.pose.rotation * euler(value), local.turned = true; break;
            case Scale:
            case Active: apply(built, track.channel, value); break;
        }
    }
    for (const auto& [set, curve] : clip.valueTracks_) set(valueAt(curve, time));
}

void Animator::apply(const Target& target, AnimationClip::Channel channel, Vec3 value) {
    using enum AnimationClip::Channel;
    Object& object = *target.object;
    switch (channel) {
        case Position: object.setLocalPosition(value); break;
        case Rotation: object.setLocalRotation(euler(value)); break;
        case Scale: object.setLocalScale(value); break;
        case Move: object.setLocalPosition(target.pose.position + value); break;
        case Turn: object.setLocalRotation(target.pose.rotation * euler(value)); break;
        // Any non-zero component means active, so a curve from 0 to 1 switches the object on as
        // soon as its blend leaves 0.
        case Active: object.setActive(value != kZero); break;
    }
}

// Only what a clip has changed is put back: other code may own the rest of an object's place.
void Animator::restoreTargets() {
    using enum AnimationClip::Channel;
    for (const State& state : states_) {
        for (const Motion& motion : state.motions) {
            // Bounded by the targets looked up, not by the tracks: a track without a target has
            // not been applied yet.
            for (std::size_t i = 0; i < motion.targets.size(); ++i) {
                const Target& built = *motion.targets[i];
                if (!built.object) continue;
                switch (motion.clip.objectTracks_[i].channel) {
                    case Position:
                    case Move: built.object->setLocalPosition(built.pose.position); break;
                    case Rotation:
                    case Turn: built.object->setLocalRotation(built.pose.rotation); break;
                    case Scale: built.object->setLocalScale(built.scale); break;
                    case Active: built.object->setActive(built.active); break;
                }
            }
        }
    }
}

}  // namespace kb
