#pragma once

#include <functional>

#include "engine/animation/easing.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace kb {

class Object;

enum class LoopStyle {
    Restart,
    Yoyo,  ///< Every second loop runs backwards.
};

/// One value on its way to another:
///
///     tweenLocalScale(object(), kOne, 0.3f).after(0.1f).ease(Ease::BackOut).onComplete([this] { ready(); });
///
/// It takes its start value when its delay ends, goes on while its target is inactive, and dies with it. To kill it
/// later keep a `Ref<Tween>`, which empties when the tween is over.
class Tween : public Referable {
public:
    static constexpr int kForever = -1;

    /// Sets the value that lies the given share of the way along.
    using Apply = std::function<void(float)>;

    /// `begin` reads the start value. The scene owns the tween.
    static Tween& start(Object& target, float duration, std::function<Apply()> begin);

    Tween& after(float delay);
    /// QuadOut unless chosen.
    Tween& ease(Ease ease);
    /// There and back is two loops.
    Tween& loops(int count, LoopStyle style = LoopStyle::Restart);
    /// Goes on while the game is paused.
    Tween& unscaled();
    Tween& onComplete(std::function<void()> call);

    /// Leaves the value where it is, and does not count as completing.
    void kill() { expire(); }

private:
    friend class TweenSystem;

    Tween(Object& target, float duration, std::function<Apply()> begin);
    void advance(float seconds);

    Ref<Object> target_;
    std::function<Apply()> begin_;
    Apply apply_;
    std::function<void()> onComplete_;
    float duration_;
    float delay_ = 0;
    double elapsed_ = 0;
    Ease ease_ = Ease::QuadOut;
    int loopCount_ = 1;
    LoopStyle loopStyle_ = LoopStyle::Restart;
    bool unscaled_ = false;
};

/// Any value through a getter and a setter; the tween lives no longer than `target`.
Tween& tweenFloat(Object& target, std::function<float()> get, std::function<void(float)> set, float to, float duration);

Tween& tweenPosition(Object& target, Vec3 to, float duration);
/// One coordinate (0 is x, 1 y, 2 z), leaving the other two to tweens of their own.
Tween& tweenLocalCoordinate(Object& target, int axis, float to, float duration);
/// By the shortest way.
Tween& tweenLocalRotation(Object& target, Quat to, float duration);
Tween& tweenLocalScale(Object& target, Vec3 to, float duration);

void killTweens(Object& target);

}  // namespace kb
