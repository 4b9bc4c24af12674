/*
 * Updates the listed animators each frame and drops those with nothing left to do, until `wake`
 * lists them again. An update takes a transition, advances the time and raises the events passed,
 * poses, follows curves and travel, places the limbs and last tries the transitions at the clip's
 * end. Events may enter another state in the midst of this, which a changed `entryCount_` reveals.
 * States are referred to by pointer, which the deque keeps valid while more are added at its end.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace kb {

/// Updates the animators that have something to do.
class AnimatorSystem : public SceneSystem {
public:
    explicit AnimatorSystem(Scene& /*scene*/) {}

    void add(Animator& animator) {
        // `listed_` keeps an animator from standing in the list twice, and so from being updated
        // twice a frame.
        if (!std::exchange(animator.listed_, true)) animators_.emplace_back(animator);
    }

    void animate() override {
        // By index, because an animator's events may wake others.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < animators_.size(); ++i) {
            // A plain pointer, since the list may grow and move its elements during the update.
            // One woken meanwhile is appended and still gets its turn this frame.
            Animator* animator = animators_[i].get();
            if (animator && animator->running()) animator->guarded("animation", [&] { animator->update(); });
        }
        std::erase_if(animators_, [](const Ref<Animator>& animator) {
            if (!animator) return true;
            // Cleared along with the removal, or `add` would refuse the animator when it next
            // wakes. One disabled while busy is dropped too, and `onEnable` brings it back.
            animator->listed_ = animator->busy_ && animator->running();
            return !animator->listed_;
        });
    }

private:
    std::vector<Ref<Animator>> animators_;
};

Animator& Animator::addState(std::string_view name, AnimationClip clip, std::string_view speedParameter) {
    states_.push_back({std::string(name), {}, std::string(speedParameter), {}});
    // Must come before the clip is moved into the state.
    learn(clip);
    states_.back().motions.push_back({0, std::move(clip), {}});
    return *this;
}

Animator& Animator::addBlendState(std::string_view name, std::string_view parameter,
                                  std::vector<std::pair<float, AnimationClip>> clips) {
    // A state needs at least one motion, because `State::clip` takes the first without asking.
    if (clips.empty()) clips.emplace_back();
    states_.push_back({std::string(name), {}, {}, std::string(parameter)});
    for (auto& [at, clip] : clips) {
        learn(clip);
        states_.back().motions.push_back({at, std::move(clip), {}});
    }
    return *this;
}

void Animator::learn(const AnimationClip& clip) {
    travels_ = travels_ || !clip.travel_.empty();
    for (const auto& [parameter, curve] : clip.curves_) {
        if (std::ranges::find(curveNames_, parameter) == curveNames_.end()) curveNames_.push_back(parameter);
    }
}

Animator& Animator::addDefaultState(std::string_view name, AnimationClip clip) {
    addState(name, std::move(clip));
    default_ = &states_.back();
    enter(default_);
    return *this;
}

Animator& Animator::addTransition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                                  float fade) {
    transitions_.push_back({std::string(from), std::string(to), std::move(conditions), false, fade});
    return *this;
}

Animator& Animator::addTransitionAtEnd(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                                       float fade) {
    addTransition(from, to, std::move(conditions), fade);
    transitions_.back().atEnd = true;
    return *this;
}

Animator& Animator::setHumanoid(const Humanoid& humanoid) {
    humanoid_ = humanoid;
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        const Object& bone = *humanoid_.bones[i];
        // The pose at the time of this call counts as built, so call it before anything has moved
        // the bones. Each bone must exist.
        builtBones_[i] = {bone.localPosition(), bone.localRotation()};
    }
    human_ = true;
    wake();
    return *this;
}

// Lasts only for the current limb placement: `placeLimbs` overwrites every goal before it asks the
// placers, so set it from `onLimbPlacement`. The weights, in contrast, stay until they are
// changed.
void Animator::setLimbGoal(Limb limb, Vec3 position, Quat rotation) {
    LimbGoal& goal = limbs_[static_cast<std::size_t>(limb)];
    goal.position = position;
    goal.rotation = rotation;
}

void Animator::setLimbWeights(Limb limb, float position, float rotation) {
    LimbGoal& goal = limbs_[static_cast<std::size_t>(limb)];
    goal.positionWeight = clamp01(position);
    goal.rotationWeight = clamp01(rotation);
}

void Animator::play(std::string_view name) {
    if (!current_ || current_->name != name) restart(name);
}

void Animator::restart(std::string_view name, float progress) {
    // A progress of 0.25 in a clip of 4 s enters at 1 s.
    if (State* state = findState(name)) enter(state, clamp01(progress) * state->clip().length());
}

void Animator::crossFade(std::string_view name, float seconds) {
    if (current_ && current_->name == name) return;
    if (State* state = findState(name)) enter(state, 0, seconds);
}

void Animator::reset() {
    parameters_.clear();
    enter(default_);
    restoreTargets();
}

bool Animator::hasState(std::string_view name) const {
    return std::ranges::find(states_, name, &State::name) != states_.end();
}

std::string_view Animator::state() const {
    return current_ ? std::string_view(current_->name) : std::string_view();
}

float Animator::progress() const {
    return current_ ? inverseLerp(0, current_->clip().length(), time_) : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    // Setting the same value every frame thus does not keep a resting animator awake.
    if (getFloat(name) == value) return;
    // Only the value changes, so a name once used as a trigger remains one, and setting it to 0
    // withdraws it.
    parameters_[std::string(name)].value = value;
    wake();
}

void Animator::setTrigger(std::string_view name) {
    parameters_[std::string(name)] = {.value = 1, .trigger = true};
    wake();
}

float Animator::getFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::onDisable() {
    // Disabling the component alone keeps its place in the clip; only an inactive object sends it
    // back to the default state.
    if (default_ && !object().activeInScene()) enter(default_);
}

Animator::State* Animator::findState(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found != states_.end()) return &*found;
    recordMiss("play", fmt::format("no state \"{}\"", name));
    return nullptr;
}

void Animator::enter(State* state, float time, float fade) {
    // Taken before `current_` and `time_` are overwritten. Entering a state during a fade forgets
    // the older one: the new fade starts from the state that was coming in.
    fade_ = fade > 0 && current_ && state ? Fade{current_, time_, fade} : Fade{};
    current_ = state;
    time_ = time;
    atEntry_ = true;
    ++entryCount_;
    wake();
}

void Animator::wake() {
    busy_ = true;
    if (running()) scene().system<AnimatorSystem>().add(*this);
}

void Animator::update() {
    // Assumes rest; the steps below, and `wake` from within them, set it again if another frame is
    // needed.
    busy_ = human_;
    delta_ = kZero;
    // Before time advances, so that a parameter set since the last update acts in this one.
    takeTransition(false);
    if (human_) {
        for (std::size_t i = 0; i < kBoneCount; ++i)
            humanoid_.bones[i]->setLocalPosition(builtBones_[i].position).setLocalRotation(builtBones_[i].rotation);
    }
    if (!current_) return placeLimbs();

    const Clock& clock = game().clock();
    const float frameTime = unscaledTime ? clock.unscaledFrameTime() : clock.frameTime();
    const float rate = rateOf(*current_);
    const unsigned entry = entryCount_;
    const bool ended = advance(rate * frameTime);
    // An event has entered another state, so `rate` and `ended` belong to the old one. The new
    // state starts with the next update, for which `enter` has set `busy_`.
    if (entryCount_ != entry) return;

    const AnimationClip& clip = current_->clip();
    // Room in the direction of play: at 2 s of a 2 s clip, rate 1 has none and the animator may
    // rest, while rate -1 has. `atEntry_` is still set if no time has passed, as in a pause, and
    // then the entry's events are still due.
    const bool roomToMove = clip.loops_ || (rate > 0 ? time_ < clip.length() : time_ > 0);
    if (rate != 0 && (roomToMove || atEntry_)) busy_ = true;
    if (fade_.state) {
        // The fade runs on frame time, whatever the states' speeds. The state giving way plays on
        // at its own rate but raises no events.
        fade_.elapsed += frameTime;
        const AnimationClip& before = fade_.state->clip();
        fade_.time += rateOf(*fade_.state) * frameTime;
        // Flooring wraps both ways: with a length of 2 s, 2.3 becomes 0.3 and -0.25 becomes 1.75.
        fade_.time = before.loops_ && before.length() > 0
                         ? fade_.time - std::floor(fade_.time / before.length()) * before.length()
                         : std::clamp(fade_.time, 0.0f, before.length());
        if (fade_.elapsed >= fade_.seconds) fade_ = {};
        busy_ = true;
    }
    if (withinPoseRange()) {
        pose(*current_, time_);
    } else {
        busy_ = true;  // so that it poses again on coming within range, even if its clip has ended meanwhile
    }
    follow();
    placeLimbs();
    // Last, so that the end of the clip has been posed, and skipped if a call above has already
    // changed the state. A loop gets here at each wrap.
    if (ended && entryCount_ == entry) takeTransition(true);
}

bool Animator::withinPoseRange() {
    if (std::isinf(poseRange)) return true;
    const Ref<Camera> camera = Camera::main(scene());
    return !camera || distance(camera->object().position(), object().position()) <= poseRange;
}

float Animator::rateOf(State& state) {
    const float rate = state.speedParameter.empty() ? 1 : getFloat(state.speedParameter);
    if (state.motions.size() == 1) return rate;
    const Mix mix = mixOf(state);
    const float length =
        mix.high ? lerp(mix.low->clip.length(), mix.high->clip.length(), mix.share) : mix.low->clip.length();
    // Clips of 1 s and 2 s mixed half and half last 1.5 s, so the first clip's time runs at 1 /
    // 1.5 = 0.67 of the rate.
    return length > 0 ? rate * state.clip().length() / length : rate;
}

void Animator::placeLimbs() {
    if (!human_) return;
    // A goal that nobody sets this frame is where the animation has put the limb's end.
    for (std::size_t i = 0; i < kLimbCount; ++i) {
        const Object& end = *humanoid_[bonesOf(static_cast<Limb>(i)).end];
        limbs_[i].position = end.position();
        limbs_[i].rotation = end.rotation();
    }
    const auto askToPlace = [&](Component& component) {
        auto* placer = dynamic_cast<LimbPlacer*>(&component);
        if (placer && component.running()) component.guarded("limb placement", [&] { placer->onLimbPlacement(*this); });
    };
    // Placers on the object itself come first, so one in `limbPlacers` can overrule their goals.
    for (const auto& component : object().components()) askToPlace(*component);
    for (const Ref<Component>& component : limbPlacers) askToPlace(*component);
    for (std::size_t i = 0; i < kLimbCount; ++i) {
        const LimbGoal& goal = limbs_[i];
        if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) continue;
        const LimbBones bones = bonesOf(static_cast<Limb>(i));
        Object& upper = *humanoid_[bones.upper];
        const Object* hangsFrom = upper.parent();
        // The bend is given in the axes of the upper bone's parent, so it turns with the body.
        const Vec3 bend = hangsFrom ? hangsFrom->directionToWorld(humanoid_.bends[i]) : humanoid_.bends[i];
        placeLimb(upper, *humanoid_[bones.middle], *humanoid_[bones.end], goal, bend);
    }
}

bool Animator::advance(float seconds) {
    const float length = current_->clip().length();
    const bool loops = current_->clip().loops_ && length > 0;
    // Leaves `atEntry_` set, so that events at the entry time wait for the first real step.
    if (seconds == 0) return !loops && time_ >= length;

    const float from = time_;
    const float unbounded = from + seconds;
    const float reached = std::clamp(unbounded, 0.0f, length);
    const bool wraps = loops && reached != unbounded;
    // At 1.9 s of a 2 s loop, a step of 0.3 gives 2.2: `reached` is 2 and the time becomes 0.2.
    time_ = wraps ? unbounded - std::floor(unbounded / length) * length : reached;

    const unsigned entry = entryCount_;
    raiseEvents(from, reached, std::exchange(atEntry_, false));
    // The rest of the step, from the opposite end: 0 when playing forwards, `length` when
    // backwards. That end counts as passed, for play has only now come to it.
    if (wraps && entryCount_ == entry) raiseEvents(length - reached, time_, true);
    return wraps || (!loops && reached >= length);
}

void Animator::raiseEvents(float from, float to, bool includingFrom) {
    const AnimationClip& clip = current_->clip();
    const unsigned entry = entryCount_;
    // In a reversed clip forward play gives falling key times, so the events are walked from last
    // to first.
    from = clip.keyTime(from);
    to = clip.keyTime(to);
    const std::size_t count = clip.events_.size();
    for (std::size_t i = 0; i < count && entryCount_ == entry; ++i) {
        const auto& [time, call, message] = clip.events_[from <= to ? i : count - 1 - i];
        // The end of a step is included and its start is not, so an event at 1.0 is raised by the
        // step 0.9 to 1.0 and not again by 1.0 to 1.1.
        const bool passed = time == from ? includingFrom : time >= std::min(from, to) && time <= std::max(from, to);
        if (!passed) continue;
        if (message.empty()) {
            guarded("animation event", call);
        } else {
            onMessage.raise(message);
        }
    }
}

void Animator::takeTransition(bool atEnd) {
    // The first match in the order added wins, and at most one is taken per call. `kAnyState` does
    // not lead a state back into itself.
    for (const Transition& transition : transitions_) {
        const bool leadsOut = transition.from == kAnyState ? transition.to != state() : transition.from == state();
        if (transition.atEnd != atEnd || !leadsOut) continue;
        if (!std::ranges::all_of(transition.conditions, [this](const Condition& test) { return holds(test); }))
            continue;
        // Only now that all the conditions hold, so a transition that fails on another condition
        // leaves its triggers set.
        for (const Condition& condition : transition.conditions) {
            const auto found = parameters_.find(condition.parameter);
            if (found != parameters_.end() && found->second.trigger) found->second.value = 0;
        }
        if (State* state = findState(transition.to)) enter(state, 0, transition.fade);
        return;
    }
}

bool Animator::holds(const Condition& condition) const {
    const float value = getFloat(condition.parameter);
    switch (condition.test) {
        case Condition::Set: return value != 0;
        case Condition::Unset: return value == 0;
        // An exact comparison, which suits values from `setInt` better than computed floats.
        case Condition::Equals: return value == condition.value;
        case Condition::Above: return value > condition.value;
        case Condition::Below: return value < condition.value;
    }
    return false;
}

}  // namespace kb
