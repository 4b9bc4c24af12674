#include <fmt/core.h>

#include "engine/animation/animator.h"

#include <algorithm>
#include "engine/scene/object.h"

namespace kb {

const Animator::Target& Animator::target(const std::string& path) {
    const auto [entry, isNew] = targets_.try_emplace(path);
    if (!isNew) return entry->second;
    if (const Ref<Object> found = path.empty() ? object() : object().find(path)) {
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
        for (std::size_t i = motion.targets.size(); i < motion.clip.objectTracks_.size(); ++i)
            motion.targets.push_back(&target(motion.clip.objectTracks_[i].path));
    }
    locals.assign(targets_.size(), {});
    for (const auto& [path, built] : targets_) locals[built.index] = {built.pose.position, built.pose.rotation};

    std::vector<Motion>& motions = state.motions;
    const float value = state.blendParameter.empty() ? motions.front().at : getFloat(state.blendParameter);
    const auto next = std::ranges::find_if(motions, [&](const Motion& motion) { return motion.at > value; });
    if (next == motions.begin() || next == motions.end()) {
        sample(next == motions.end() ? motions.back() : motions.front(), time, locals);
        return;
    }
    Motion& low = *(next - 1);
    sample(low, time, locals);
    std::vector<Local> high(locals.size());
    for (const auto& [path, built] : targets_) high[built.index] = {built.pose.position, built.pose.rotation};
    sample(*next, time * next->clip.length() / std::max(state.clip().length(), 1e-6f), high);
    const float share = inverseLerp(low.at, next->at, value);
    for (std::size_t i = 0; i < locals.size(); ++i) {
        locals[i].position = lerp(locals[i].position, high[i].position, share);
        locals[i].rotation = slerp(locals[i].rotation, high[i].rotation, share);
        locals[i].moved = locals[i].moved || high[i].moved;
        locals[i].turned = locals[i].turned || high[i].turned;
    }
}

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
        case Active: object.setActive(value != kZero); break;
    }
}

// Only what a clip has changed is put back: other code may own the rest of an object's place.
void Animator::restoreTargets() {
    using enum AnimationClip::Channel;
    for (const State& state : states_) {
        for (const Motion& motion : state.motions) {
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
