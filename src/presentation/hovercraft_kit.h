#pragma once

// The rest of the hover kit: a chase camera of its own, on-screen hold buttons that drive a hovercraft directly, an
// animator feed, a turning tower and a maker of one-off sounds. The driving scenes use the car's own controls.

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/control.h"

namespace kb {

class Ovra_HovercraftController;

/// Trails a hovercraft, banking with its drift and widening its view with speed.
class Ovra_HovercraftCamera : public Component {
public:
    Ref<Ovra_HovercraftController> player;  ///< Found at the start if the scene leaves it unset.
    float distance = 6;                     ///< m behind
    float height = 2;                       ///< m above
    float heightOffset = 0.75f;
    float heightDamping = 5;
    float rotationDamping = 5;
    bool useSmoothRotation = true;
    float minimumFOV = 50;  ///< Degrees, at a standstill,
    float maximumFOV = 80;  ///< and from 150 km/h.
    float tiltAngle = 0;    ///< Degrees.

private:
    void onStart() override;
    void onFrame() override;
    void onStep() override;

    Ref<Camera> camera;
};

/// A button held down: its input rises to 1 while it is pressed and falls back to 0 when it is let go.
class HoldInput : public Component {
public:
    float sensitivity = 3;  ///< A second.
    float input = 0;        ///< 0..1
    bool pressing = false;

private:
    void onFrame() override;
};

/// Listens to the control on its own object.
class Ovra_HovercraftUIButton : public HoldInput {
private:
    void onStart() override;
};

/// Pressed and released by whoever holds it.
class Ovra_HovercraftNGUIButton : public HoldInput {
public:
    void OnPress(bool pressed) { pressing = pressed; }
};

/// Feeds four hold buttons into every hovercraft whose controller takes its inputs from the screen.
class Ovra_HovercraftMobileButtons : public Component {
public:
    Ref<HoldInput> gasButton, reverseButton, leftButton, rightButton;

private:
    void onStart() override { listControllers(); }
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void listControllers();

    std::vector<Ref<Ovra_HovercraftController>> controllers;
};

/// Gives the animator on its object the hovercraft's steering as its float "steer".
class Ovra_HovercraftAnimator : public Component {
public:
    Ref<Ovra_HovercraftController> controller;

private:
    void onStart() override { animator = object().get<Animator>(); }
    void onFrame() override;

    Ref<Animator> animator;
};

/// Turns its object slowly about its own vertical axis.
class Ovra_FlyingTower : public Component {
public:
    float rotatespeed = 0.2f;  ///< Degrees a second.

private:
    void onFrame() override;
};

/// Makes one-off positional sounds.
class Ovra_CreateAudioSource : public Component {
public:
    /// A child of `parent` by that name, where it stands, with a fully positional source. If asked, it plays at once,
    /// and the child goes when the clip is over (at once without a clip).
    AudioSource& NewAudioSource(Object& parent, std::string_view name, float minDistance, float volume, SharedClip clip,
                                bool loop, bool playNow, bool destroyAfterFinished);
};

}  // namespace kb
