#pragma once
// Things that move or scroll by themselves: lamps that sweep, arrows that run, markers that bob, a fan, waves on a
// beach.

#include "engine/render/mesh_renderer.h"

namespace kb {

/// Sweeps a lamp's texture across it, again and again.
class TailLightAni : public Component {
public:
    float scrollSpeed = 1;
    float offset = 1;

private:
    void onEnable() override;
    void onFrame() override;
    Ref<MeshRenderer> rend;
};

/// Runs a texture along its strip: arrows that lead the way.
class WayAni : public Component {
public:
    float mytimerSign = 0;

private:
    void onStart() override { WalkR = object().get<MeshRenderer>(); }
    void onFrame() override;
    Ref<MeshRenderer> WalkR;
};

/// A marker that rises 60 m and falls back again, at 120 m a second.
class PointAni : public Component {
public:
    int Waynum = 1;  ///< 1 rising, 2 falling; anything else keeps it still.

private:
    static constexpr float kRise = 60, kSpeed = 120;

    void onStart() override;
    void onFrame() override;
    float WayMin = 0, WayMax = 0;
};

/// Turns a fan's blades about their x axis.
class BigPanPlay : public Component {
public:
    Ref<Object> pan;
    float x = 0;  ///< Degrees.
    float y = 0;
    float speedpan = 1;  ///< Degrees a second.

private:
    void onFrame() override;
};

/// A strip of surf along a shore: its foam runs up the beach and back, narrowing and widening, shows while the wave
/// advances and fades while it recedes, over slow ripples that drift across the water.
class WaveAnimation : public Component {
public:
    List<Ref<Object>> siblings;  ///< Drawn exactly when this strip is.
    int index = 0;               ///< Which of the renderer's materials; also the strip's phase in its textures.
    float offset = 0;            ///< Its phase, in wave cycles.
    float slideMin = -0.1f, slideMax = 0.4f, slideSpeed = 0.5f, slideSharpness = 1;
    float scaleMin = 1, scaleMax = 0.4f, scaleSpeed = 0.5f, scaleSharpness = 0.5f;
    float fadeSpeed = 1;
    Vec3 baseScroll{0.1f, 0, 0.3547f};  ///< How fast the ripples drift, in repeats a second.
    float baseRotation = 0;             ///< Degrees.
    Vec3 baseScale{10, 10, 10};         ///< Metres to a repeat of the ripples.

private:
    void onStart() override;
    void onFrame() override;
    void showIfSupported();

    Material* theMaterial = nullptr;
    float slide = 0, slideInertia = 0, scale = 0, scaleInertia = 0, lastSlide = 0, fade = 1;
    Vec3 basePos = kZero;
    Vec2 texScale{1, 1};
    Color color, fadeColor;
};

}  // namespace kb
