#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace kb {

const Animator::Target& Animator::target(const std::string& path) {
    const auto [entry, isNew] = targets_.try_emplace(path);
    if (!isNew) return entry->second;
    if (const Ref<Object> found = path.empty() ? object() : object().find(path)) {
        entry->second = {
            found, {found->localPosition(), found->localRotation()}, found->localScale(), found->activeSelf()};
    } else {
        recordMiss("animation", fmt::format("no object \"{}\"", path));
    }
    return entry->second;
}

void Animator::pose(State& state, float time) {
    const AnimationClip& clip = state.clip;
    time = clip.keyTime(time);
    for (std::size_t i = 0; i < clip.objectTracks_.size(); ++i) {
        const AnimationClip::ObjectTrack& track = clip.objectTracks_[i];
        if (i == state.targets.size()) state.targets.push_back(&target(track.path));
        if (state.targets[i]->object) apply(*state.targets[i], track.channel, valueAt(track.curve, time));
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
        for (std::size_t i = 0; i < state.targets.size(); ++i) {
            const Target& built = *state.targets[i];
            if (!built.object) continue;
            switch (state.clip.objectTracks_[i].channel) {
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

}  // namespace kb
