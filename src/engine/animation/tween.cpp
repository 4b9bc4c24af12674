/*
 * Runs timed value changes as objects owned by a per-scene system. The helper functions wrap a
 * getter and a setter into a `begin` function, and Tween::start hands the new tween to the system,
 * which advances it on each animate call. The first advance past the delay calls `begin` to read
 * the start value and get the setter used from then on. Finished and killed tweens are only
 * marked, and are removed at the end of animate.
 */
#include "engine/animation/tween.h"

#include "engine/game.h"
#include "engine/scene/scene.h"

namespace kb {

/// Owns a scene's tweens and advances them in the order they were started.
class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene) : game_(scene.game()) {}

    // The reference stays good while the list grows, since the tween itself lives on the heap.
    Tween& add(std::unique_ptr<Tween> tween) { return *tweens_.emplace_back(std::move(tween)); }

    // Only marks the tweens, so a callback may call this while animate is walking the list.
    void kill(const Object& target) {
        for (const auto& tween : tweens_) {
            if (tween->target_.get() == &target) tween->kill();
        }
    }

    void animate() override {
        const Clock& clock = game_.clock();
        // By index, since a callback may start others; those wait for the next frame.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
            Tween& tween = *tweens_[i];
            // Must come before advance, because the getters and setters hold plain references or
            // pointers to the target.
            if (!tween.target_) tween.kill();
            if (!tween.alive()) continue;
            game_.guarded("tween",
                          [&] { tween.advance(tween.unscaled_ ? clock.unscaledFrameTime() : clock.frameTime()); });
        }
        std::erase_if(tweens_, [](const auto& tween) { return !tween->alive(); });
    }

private:
    Game& game_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

namespace {

// Unlike lerp these do not clamp, since an easing may overshoot.
template <class T>
T blend(T from, T to, float t) {
    return from + (to - from) * t;
}
// Chosen over the template for rotations, which need to turn along an arc rather than mix by
// component.
Quat blend(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}

template <class T, class Get, class Set>
Tween& tweenValue(Object& target, Get get, Set set, T to, float duration) {
    return Tween::start(target, duration, [get, set, to]() -> Tween::Apply {
        // At exactly 1 the setter gets `to` itself, as the sum in blend could miss it by a
        // rounding error.
        return [set, from = get(), to](float t) { set(t == 1 ? to : blend(from, to, t)); };
    });
}

template <class T>
Tween& tweenProperty(Object& target, T (Object::*get)() const, Object& (Object::*set)(T), T to, float duration) {
    return tweenValue(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

}  // namespace

Tween::Tween(Object& target, float duration, std::function<Apply()> begin)
    : target_(target), begin_(std::move(begin)), duration_(duration) {}

Tween& Tween::start(Object& target, float duration, std::function<Apply()> begin) {
    std::unique_ptr<Tween> tween(new Tween(target, duration, std::move(begin)));
    return target.scene().system<TweenSystem>().add(std::move(tween));
}

Tween& Tween::after(float delay) {
    delay_ = delay;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::loops(int count, LoopStyle style) {
    // Zero and negative counts other than kForever become one loop.
    loopCount_ = count == kForever ? count : std::max(count, 1);
    loopStyle_ = style;
    return *this;
}

Tween& Tween::unscaled() {
    unscaled_ = true;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

void Tween::advance(float seconds) {
    elapsed_ += seconds;
    // A step of no time, as from a stopped clock, sets nothing and does not read the start value.
    if (seconds == 0 || elapsed_ < delay_) return;

    // With a delay of 0.1 s and a duration of 0.5 s, 1.3 s elapsed makes 2.4 loops: loop 2,
    // counted from 0, at t = 0.4.
    const double loopsDone = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 0;
    const bool complete = duration_ <= 0 || (loopCount_ != kForever && loopsDone >= loopCount_);
    // On completion the last loop is held at its end instead of starting another. A Yoyo of two
    // loops ends in loop 1, which runs backwards, so it finishes on the start value.
    const int loop = complete ? loopCount_ - 1 : static_cast<int>(loopsDone);
    const float t = complete ? 1 : static_cast<float>(loopsDone - loop);
    const bool backwards = loopStyle_ == LoopStyle::Yoyo && loop % 2 == 1;

    // Comes before the calls below, so the tween is already over when its setter and onComplete_
    // run, and does not run again if one of them throws.
    if (complete) expire();
    if (!apply_) apply_ = begin_();
    apply_(eased(ease_, backwards ? 1 - t : t));
    if (complete && onComplete_) onComplete_();
}

Tween& tweenFloat(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration) {
    return tweenValue(target, std::move(get), std::move(set), to, duration);
}

Tween& tweenPosition(Object& target, Vec3 to, float duration) {
    return tweenProperty(target, &Object::position, &Object::setPosition, to, duration);
}

Tween& tweenLocalCoordinate(Object& target, int axis, float to, float duration) {
    const auto get = [&target, axis] { return target.localPosition()[axis]; };
    const auto set = [&target, axis](float value) {
        // Reads the whole position afresh at each step, so changes made to the other two axes in
        // the meantime are kept.
        Vec3 position = target.localPosition();
        position[axis] = value;
        target.setLocalPosition(position);
    };
    return tweenValue(target, get, set, to, duration);
}

Tween& tweenLocalRotation(Object& target, Quat to, float duration) {
    return tweenProperty(target, &Object::localRotation, &Object::setLocalRotation, to, duration);
}

Tween& tweenLocalScale(Object& target, Vec3 to, float duration) {
    return tweenProperty(target, &Object::localScale, &Object::setLocalScale, to, duration);
}

void killTweens(Object& target) {
    target.scene().system<TweenSystem>().kill(target);
}

}  // namespace kb
