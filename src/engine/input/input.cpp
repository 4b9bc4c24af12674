/*
 * Turns events that may come at any time into a state that changes once a frame. Key and finger
 * events wait in a queue, while mouse motion, wheel and tilt gather in fed_. beginFrame clears the
 * marks of the frame before, applies the queue, takes over the gathered values and last of all
 * works out the pointer. The left mouse button travels as a finger, and the state of MouseLeft is
 * then derived from the touches.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace kb {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;
constexpr float kArrowRate = 3;  // of the full range, a second

}  // namespace

const Touch* Input::touch(int id) const {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found == touches_.end() ? nullptr : &*found;
}

float Input::axis(Axis axis) const {
    switch (axis) {
        case Axis::Horizontal: return arrows_.x;
        case Axis::Vertical: return arrows_.y;
        case Axis::MouseX: return motion_.x * kAxisPerPixel;
        case Axis::MouseY: return motion_.y * kAxisPerPixel;
        case Axis::MouseScrollWheel: return wheel_ * kAxisPerNotch;
    }
    return 0;
}

void Input::keyDown(Key key) {
    if (key == Key::MouseLeft) {
        // The press lands at the last position fed, so a move has to be fed before the press that
        // belongs to it.
        fingerDown(kMouseFinger, fed_.mouse);
    } else if (key != Key::None) {
        queue_.push_back({Action::KeyDown, static_cast<int>(key)});
    }
}

void Input::keyUp(Key key) {
    if (key == Key::MouseLeft) {
        fingerUp(kMouseFinger, fed_.mouse);
    } else {
        queue_.push_back({Action::KeyUp, static_cast<int>(key)});
    }
}

void Input::mouseMove(Vec2 position) {
    // The first position only sets a starting point. Moves to x = 100 and then 130 count as 30
    // pixels of motion, not 130.
    if (std::exchange(fed_.mouseSeen, true)) fed_.motion += position - fed_.mouse;
    fed_.mouse = position;
    // Queued even while the button is up; applyToFinger drops moves of a finger that is not down.
    fingerMove(kMouseFinger, position);
}

void Input::releaseAll() {
    // Waiting changes are dropped first, or a queued press could take effect after the releases
    // below. These are queued themselves and show once the queue is next applied.
    queue_.clear();
    fed_.mouseSeen = false;
    for (const Touch& touch : touches_) fingerCancel(touch.id);
    for (int key = 0; key < kKeyCount; ++key) {
        if (keys_[key].held) keyUp(static_cast<Key>(key));
    }
}

void Input::beginFrame(float seconds) {
    // The axes lag the keys by a frame, so that a key which gets claimed never moves them.
    easeArrowAxes(seconds);

    // Clearing the marks and removing lifted touches must come before applyQueued, which makes a
    // second change to the same key or finger wait while they stand.
    for (KeyState& key : keys_) key.changed = false;
    std::erase_if(touches_, [](const Touch& touch) { return touch.lifted(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
    applyQueued();

    motion_ = std::exchange(fed_.motion, {0, 0});
    wheel_ = std::exchange(fed_.wheel, 0);
    tilt_ = fed_.tilt;
    // Comes after motion_ is set, because it adds the fingers' travel to it.
    followPointer();
}

void Input::applyQueued() {
    for (const Change& change : std::exchange(queue_, {})) {
        // Keeps the order for each key or finger. When down, up, down arrive in one frame, the
        // first is applied and the up must wait; the second down would then pass for a repeat and
        // be lost if it did not wait too. Finger ids and key numbers can coincide, so the kind is
        // compared as well.
        const bool behindAnother = std::ranges::any_of(queue_, [&](const Change& waiting) {
            return waiting.source == change.source && waiting.ofKey() == change.ofKey();
        });
        const bool applied = !behindAnother && (change.ofKey() ? applyToKey(static_cast<Key>(change.source),
                                                                            change.action == Action::KeyDown)
                                                               : applyToFinger(change));
        if (!applied) queue_.push_back(change);
    }
}

bool Input::applyToKey(Key key, bool held) {
    KeyState& current = state(key);
    if (current.held == held) return true;
    if (current.changed) return false;
    // A claim lasts through the release, which therefore goes unreported, and ends with the next
    // press.
    current = {.held = held, .changed = true, .claimed = current.claimed && !held};
    return true;
}

bool Input::applyToFinger(const Change& change) {
    const auto touch = std::ranges::find(touches_, change.source, &Touch::id);
    if (touch == touches_.end()) {
        if (change.action == Action::FingerDown) {
            touches_.push_back({.id = change.source, .position = change.position, .start = change.position});
        }
        return true;
    }
    // In its first frame a finger stays as it came down, so even its moves wait for the next one.
    if (touch->phase == TouchPhase::Began || touch->lifted()) return false;

    if (change.action == Action::FingerCancel || change.action == Action::FingerDown) {
        touch->phase = TouchPhase::Cancelled;
        // The second press stays queued while the old touch shows as cancelled, and starts a new
        // touch once that has been removed.
        return change.action == Action::FingerCancel;  // coming down twice means that a lift was lost
    }
    if (change.position != touch->position) touch->phase = TouchPhase::Moved;
    if (change.action == Action::FingerUp) touch->phase = TouchPhase::Ended;
    // Several moves in one frame add up, and a lift brings its own last step with it.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    return true;
}

void Input::easeArrowAxes(float seconds) {
    const auto ease = [&](float& value, Key negative, Key positive) {
        const float target = static_cast<float>(held(positive) - held(negative));
        // Turning round starts from zero at once: at 0.8 with only Left held, a frame of 0.1
        // seconds gives -0.3. Opposite keys held together make the target 0.
        value = moveTowards(value * target < 0 ? 0 : value, target, kArrowRate * seconds);
    };
    ease(arrows_.x, Key::Left, Key::Right);
    ease(arrows_.y, Key::Down, Key::Up);
}

void Input::followPointer() {
    if (fed_.mouseSeen) pointer_ = fed_.mouse;
    bool down = false;
    int fingers = 0;
    Vec2 travel{0, 0};
    for (const Touch& touch : touches_) {
        if (touch.fromKey()) continue;
        down |= !touch.lifted();
        // The mouse's own travel is already in motion_ and would count twice.
        if (touch.id == kMouseFinger) continue;
        if (fingers++ == 0) pointer_ = touch.position;
        travel += touch.delta;
    }
    // The mean, so two fingers that each move 10 pixels give 10 and not 20.
    if (fingers > 0) motion_ += travel / static_cast<float>(fingers);
    applyToKey(Key::MouseLeft, down);
}

}  // namespace kb
