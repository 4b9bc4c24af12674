/*
 * Turns held keys into the path of a finger over a control. start() gives the first screen point,
 * and next() gives the point after some more seconds, or nothing once the gesture is over. start()
 * must run first, because it resets the progress that next() carries on from. Progress is kept
 * relative to the control and mapped to the screen at each step.
 */
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/ui/key_finger.h"

namespace kb {
namespace {

// Returns `to` itself once it is within one step, which KeyStroke::next needs for its exact
// comparison.
Vec2 stepTowards(Vec2 from, Vec2 to, float maxStep) {
    return distance(from, to) <= maxStep ? to : from + normalized(to - from) * maxStep;
}

std::vector<Key> keysIn(const std::vector<KeyPush::Push>& pushes) {
    std::vector<Key> keys;
    keys.reserve(pushes.size());
    for (const KeyPush::Push& push : pushes) keys.push_back(push.key);
    return keys;
}

}  // namespace

bool KeyPress::wanted() const {
    return game().input().pressed(key());
}

std::optional<Vec2> KeyPress::next(float /*seconds*/) {
    return anyHeld() ? std::optional(start()) : std::nullopt;
}

bool KeyStroke::wanted() const {
    // A key pressed during another stroke gets its turn afterwards; once claimed, it does not repeat.
    return game().input().held(key());
}

Vec2 KeyStroke::start() {
    point_ = path_[0];
    goal_ = 1;
    return rect().screenPoint(point_);
}

// A call passes at most one waypoint and drops the rest of its step there. The last point is
// returned once; the call after it ends the stroke, even if the key is still down.
std::optional<Vec2> KeyStroke::next(float seconds) {
    if (!path_.has(goal_)) return std::nullopt;
    point_ = stepTowards(point_, path_[goal_], speed * seconds);
    if (point_ == path_[goal_]) ++goal_;
    return rect().screenPoint(point_);
}

Vec2 KeyCircle::start() {
    angle_ = 0;
    return pixel();
}

std::optional<Vec2> KeyCircle::next(float seconds) {
    if (!anyHeld()) return std::nullopt;
    // The difference is -1, 0 or 1, so holding both keys keeps the angle still.
    angle_ += static_cast<float>(isHeld(key(1)) - isHeld(key(0))) * rate * seconds;
    return pixel();
}

Vec2 KeyCircle::pixel() const {
    constexpr float kRadius = 0.4f;  // of the control's smaller side, which stays on it however it turns
    const UiRect& area = rect();
    const float radius = kRadius * std::min(area.size().x, area.size().y) * area.screenMap().scale();
    return area.screenPoint() + radius * Vec2(std::sin(radians(angle_)), std::cos(radians(angle_)));
}

// The base is initialised before the members, so keysIn reads `pushes` before it is moved from.
KeyPush::KeyPush(Vec2 from, std::vector<Push> pushes, float seconds)
    : KeyFinger(keysIn(pushes)), from_(from), pushes_(std::move(pushes)) {
    for (const Push& push : pushes_) speed_ = std::max(speed_, length(push.reach) / seconds);
}

Vec2 KeyPush::start() {
    point_ = from_;
    return rect().screenPoint(point_);
}

std::optional<Vec2> KeyPush::next(float seconds) {
    if (!anyHeld()) return std::nullopt;
    // The goal is worked out afresh from the held keys, so opposite reaches cancel out and
    // releasing one of several keys draws the finger back at the same speed.
    Vec2 goal = from_;
    for (const Push& push : pushes_) {
        if (isHeld(push.key)) goal += push.reach;
    }
    point_ = stepTowards(point_, goal, speed_ * seconds);
    return rect().screenPoint(point_);
}

}  // namespace kb
