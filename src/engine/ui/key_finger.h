#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/control.h"

namespace kb {

class UiStack;

/// Lets keys work the control on its object as a further finger, which comes down through the ordinary hit test: not
/// while the control is hidden, disabled or covered. While a key is that finger, components do not see it as a key.
/// Points are fractions of the control's rectangle.
class KeyFinger : public Component {
public:
    /// What is printed on its keys, for a hint: "B", or "← →".
    std::string label() const;

protected:
    explicit KeyFinger(std::vector<Key> keys) : keys_(std::move(keys)) {}

    Key key(int index = 0) const { return keys_[index]; }
    bool isHeld(Key key) const;
    bool anyHeld() const;
    UiRect& rect() const { return *object().get<UiRect>(); }

private:
    friend class UiSystem;

    /// Whether the keys ask for the finger to come down.
    virtual bool wanted() const { return anyHeld(); }
    /// Starts the gesture afresh and gives the pixel at which it begins.
    virtual Vec2 start() = 0;
    /// The finger's next pixel, or none to lift it.
    virtual std::optional<Vec2> next(float seconds) = 0;

    void onCreate() override;
    void onDisable() override { cancel(); }

    bool down() const { return down_; }
    bool sharesKeyWith(const KeyFinger& other) const;
    int id() const { return kFirstKeyFinger + static_cast<int>(key()); }
    void tryToPress(const UiStack& stack);
    void advance();
    void cancel();
    void claimKeys();

    std::vector<Key> keys_;
    bool down_ = false;
};

/// Presses a button when the key goes down, and lifts when it comes up.
class KeyPress : public KeyFinger {
public:
    explicit KeyPress(Key key, Vec2 point = kMiddle) : KeyFinger({key}), point_(point) {}

private:
    bool wanted() const override;
    Vec2 start() override { return rect().screenPoint(point_); }
    std::optional<Vec2> next(float seconds) override;

    Vec2 point_;
};

/// For pedals: a press that also begins if the key is already held when the control comes within reach.
class KeyHold : public KeyPress {
public:
    using KeyPress::KeyPress;

private:
    bool wanted() const override { return anyHeld(); }
};

/// Draws a finger along a path and lifts it at the end, however short the key press. It rests a frame on each point.
class KeyStroke : public KeyFinger {
public:
    float speed = 6;  ///< Widths of the control a second.

    KeyStroke(Key key, std::vector<Vec2> path) : KeyFinger({key}), path_(std::move(path)) {}

private:
    bool wanted() const override;
    Vec2 start() override;
    std::optional<Vec2> next(float seconds) override;

    List<Vec2> path_;
    Vec2 point_{0, 0};
    int goal_ = 0;
};

/// Circles the control's middle at a steady rate while one of two keys is held. With both held, it holds still.
class KeyCircle : public KeyFinger {
public:
    float rate;  ///< Degrees a second.

    KeyCircle(Key anticlockwise, Key clockwise, float degreesASecond = 270)
        : KeyFinger({anticlockwise, clockwise}), rate(degreesASecond) {}

private:
    Vec2 start() override;
    std::optional<Vec2> next(float seconds) override;
    Vec2 pixel() const;

    float angle_ = 0;  ///< Clockwise from the top of the screen, however the control itself is turned.
};

/// Pushes a finger from a starting point for as long as any of its keys is held.
class KeyPush : public KeyFinger {
public:
    struct Push {
        Key key;
        Vec2 reach;  ///< From the start to where this key alone takes the finger. Those held together add up.
    };

    /// `seconds` is how long the longest push takes.
    KeyPush(Vec2 from, std::vector<Push> pushes, float seconds);

private:
    Vec2 start() override;
    std::optional<Vec2> next(float seconds) override;

    Vec2 from_;
    std::vector<Push> pushes_;
    float speed_ = 0;
    Vec2 point_{0, 0};
};

/// The labels of all keys on the object, for a hint; empty if it has none.
std::string keysOf(const Object& control);

}  // namespace kb
