#pragma once

#include <array>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/scene/ref.h"

namespace kb {

enum class Axis {
    Horizontal,        ///< Left and Right, easing between -1 and 1.
    Vertical,          ///< Down and Up.
    MouseX,            ///< This frame's movement of the mouse or of the fingers, 0.1 a pixel.
    MouseY,            ///< Upwards is positive.
    MouseScrollWheel,  ///< 0.1 a notch, away from the player.
};

/// Fingers, mouse, keys and tilt. Positions are pixels from the bottom left of the screen.
///
/// What is fed in shows from the next frame on. A finger or key goes down or up at most once a frame and the rest waits
/// its turn, so even the shortest tap is seen pressed in one frame and released in the next.
class Input {
public:
    // For components

    /// In the order they came down. The mouse is one of them while its left button is down.
    const List<Touch>& touches() const { return touches_; }
    /// Null if that finger is not on the screen.
    const Touch* touch(int id) const;

    /// MouseLeft also counts as held while any finger is on a touch screen.
    bool held(Key key) const { return state(key).held && !state(key).claimed; }
    bool pressed(Key key) const { return state(key).changed && held(key); }
    bool released(Key key) const { return state(key).changed && !state(key).held && !state(key).claimed; }
    float axis(Axis axis) const;
    /// The mouse, or the oldest finger on a touch screen.
    Vec2 pointerPosition() const { return pointer_; }
    /// False while there is neither a mouse nor a finger.
    bool hasPointer() const { return fed_.mouseSeen || held(Key::MouseLeft); }
    float wheelNotches() const { return wheel_; }
    /// The device's acceleration in g; x is positive when its right edge dips.
    Vec3 tilt() const { return tilt_; }
    bool hasTouchScreen() const { return hasTouchScreen_; }

    // For the platform and the test harness

    void fingerDown(int id, Vec2 position) { queue_.push_back({Action::FingerDown, id, position}); }
    void fingerMove(int id, Vec2 position) { queue_.push_back({Action::FingerMove, id, position}); }
    void fingerUp(int id, Vec2 position) { queue_.push_back({Action::FingerUp, id, position}); }
    /// Lifts the finger without it counting as a click.
    void fingerCancel(int id) { queue_.push_back({Action::FingerCancel, id}); }
    /// Also for the mouse's buttons. Repeats of a held key are ignored.
    void keyDown(Key key);
    void keyUp(Key key);
    void mouseMove(Vec2 position);
    void mouseWheel(float notches) { fed_.wheel += notches; }
    void setTilt(Vec3 acceleration) { fed_.tilt = acceleration; }
    void setHasTouchScreen(bool has) { hasTouchScreen_ = has; }
    /// For when the window loses the focus, and so will not hear of what is let go.
    void releaseAll();

    // For the engine

    void beginFrame(float seconds);
    /// Lets what has been fed since the frame began show in this frame still.
    void applyQueued();
    /// Hides a held key from components until it is next pressed, because it is standing in for a finger.
    void claim(Key key) { state(key).claimed = true; }
    bool heldAndClaimed(Key key) const { return state(key).held && state(key).claimed; }

private:
    enum class Action { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp };
    struct Change {
        Action action;
        int source;  ///< A finger's id or a key.
        Vec2 position{0, 0};

        bool ofKey() const { return action >= Action::KeyDown; }
    };
    struct KeyState {
        bool held = false;
        bool changed = false;  ///< In this frame.
        bool claimed = false;
    };
    /// What has been fed and needs no queue.
    struct Fed {
        Vec2 mouse{0, 0};
        bool mouseSeen = false;
        Vec2 motion{0, 0};
        float wheel = 0;
        Vec3 tilt{0, 0, -1};
    };

    KeyState& state(Key key) { return keys_[static_cast<int>(key)]; }
    const KeyState& state(Key key) const { return keys_[static_cast<int>(key)]; }
    /// These two return false if the change must wait for the next frame.
    bool applyToKey(Key key, bool held);
    bool applyToFinger(const Change& change);
    void easeArrowAxes(float seconds);
    void followPointer();

    std::vector<Change> queue_;
    Fed fed_;
    List<Touch> touches_;
    std::array<KeyState, kKeyCount> keys_{};
    Vec2 arrows_{0, 0};
    Vec2 pointer_{0, 0};
    Vec2 motion_{0, 0};
    float wheel_ = 0;
    Vec3 tilt_ = fed_.tilt;
    bool hasTouchScreen_ = false;
};

}  // namespace kb
