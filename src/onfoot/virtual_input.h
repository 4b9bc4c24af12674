#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"

namespace kb {

class AnimatorMovement;
class Character;
class Image;
class InputManager;

/// The value that the stick multiplies its own by, for the character's movement: pushed fully forward, it walks.
inline constexpr float kStickSpeed = 1.522809f;

/// The on-screen touch stick: a background with its knob as the first child. Held, it writes the character's movement
/// values; a second tap within `doubleClickDelay` of the first runs instead of walking.
class VirtualAnalog : public Component {
public:
    Ref<InputManager> IpManager;
    Ref<AnimatorMovement> AniMove;
    std::string inputXAxis, inputYAxis;  ///< The axis names that it answers to.
    bool invertX = false, invertY = false;
    float dead = 0.02f;  ///< Of the stick's length, under which its axes read 0.
    float sensitivity = 1;
    std::string buttonName;     ///< Pressed while running.
    Color pressColor = kWhite;  ///< Of the knob while running.
    Color releaseColor = kWhite;
    Ref<Image> bg, joystick;
    Vec2 stickPosition{0, 0};  ///< −1..1 on each axis, times the sensitivity.
    bool pressed = false;
    float doubleClickTimer = 0;  ///< Game time of the last press, seconds.
    float doubleClickDelay = 0.4f;
    static constexpr int kFree = -100;
    int id = kFree;  ///< Of the finger that holds it.

    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    bool GetButton(const std::string& name) const { return name == buttonName && pressed; }
    static float GetRaw(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }
    int GetId() const { return id; }

private:
    void onStart() override;
    void OnPointerDown(const Touch& touch);
    void OnDrag(const Touch& touch);
    void OnPointerUp();
};

/// An on-screen button that jumps the moment it is pressed, and tells for one frame when it went down or up.
class VirtualButton : public Component {
public:
    Ref<Character> character;
    std::string inputName;
    Color pressColor = kWhite;
    Ref<Image> button;
    Color releaseColor = kWhite;
    bool pressed = false, pressedDown = false, pressedUp = false;
    int frames = 0;  ///< Held for so many frames.

    bool Get() const { return pressed; }
    bool GetRaw() const { return pressed; }
    bool GetDown() const { return pressedDown; }
    bool GetUp() const { return pressedUp; }

private:
    void onStart() override;
    void onFrame() override;
    void OnPointerDown();
    void OnPointerUp();
};

/// The scene's on-screen sticks and buttons by name, for whatever reads them as axes and buttons: `VirtualInput::of
/// (scene)`. A control registered again under a name replaces the one before; one that is gone answers as none.
class VirtualInput final : public SceneSystem {
public:
    explicit VirtualInput(Scene& /*scene*/) {}
    static VirtualInput& of(Scene& scene) { return scene.system<VirtualInput>(); }

    void AddAxis(const std::string& name, VirtualAnalog& analog) { analogs[name] = Ref(&analog); }
    void AddButton(const std::string& name, VirtualButton& button) { buttons[name] = Ref(&button); }
    bool RemoveAxis(const std::string& name) { return analogs.erase(name) > 0; }
    bool RemoveButton(const std::string& name) { return buttons.erase(name) > 0; }

    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    bool GetKey(const std::string& name) const { return GetButton(name); }
    bool GetKeyDown(const std::string& name) const { return GetButtonDown(name); }
    bool GetKeyUp(const std::string& name) const { return GetButtonUp(name); }
    /// The finger ids of the sticks being held, as decimal texts, once for each name a stick has.
    std::vector<std::string> GetActiveAnalogs() const;

private:
    const VirtualAnalog* analog(const std::string& name) const;
    const VirtualButton* button(const std::string& name) const;

    std::map<std::string, Ref<VirtualAnalog>, std::less<>> analogs;
    std::map<std::string, Ref<VirtualButton>, std::less<>> buttons;
};

}  // namespace kb
