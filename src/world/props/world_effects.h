#pragma once
// Things that move or scroll by themselves: lamps that sweep, arrows that run, markers that bob, a fan.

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

}  // namespace kb
