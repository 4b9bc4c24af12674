#pragma once

#include "engine/input/touch.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kb {

/// One painted part of a vehicle, as the paint wave sees it: the part's first material whose name begins with "Body".
class ColorItem : public Component {
public:
    void SetMainColor(Color color) { body().setColor("_MainColor", color); }
    void SetTargetColor(Color color) { body().setColor("_TargetColor", color); }
    void SetOffset(float offset) { body().setNumber("_WaveOffset", offset); }
    void SetStartPoint(Vec3 position) { body().setVector("_StartPos", position); }

    const MaterialPtr& material() const { return material_; }

private:
    void onCreate() override;
    Material& body() const;

    MaterialPtr material_;
    int i = 0;  ///< The slot after the one found.
};

/// Sweeps the colour of a paint-wheel tap over its vehicle as a wave from the start point. Every vehicle that has one
/// takes on the colour to come, but only while the component is enabled (the showroom enables it for the vehicle on
/// show) does a tap start the wave.
class CarBodyColor : public Component {
public:
    static constexpr float kLead = 4.1f;     // seconds, added to the wave's time in its curve
    static constexpr float kRunTime = 1.3f;  // seconds

    // The wave's front lies this far from the start point: startOffset + b³ (endOffset - startOffset), b = (t + 4.1) /
    // duration, for the 1.3 s that it runs.
    float startOffset = -5.5f;  ///< metres
    float endOffset = 50;       ///< metres
    float duration = 2.5f;      ///< seconds
    Ref<Object> Thisone;        ///< The wave runs only while it is set.
    /// Where the wave starts, taken when it starts; the turntable carries it round with the vehicle.
    Ref<Object> startPoint;

    void ClickColorWheelEvent(Color color, const Touch& eventData);

    bool waving() const { return waves_ > 0; }
    int count() const { return static_cast<int>(items.size()); }

private:
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

    Routine TweenOffset();
    void settle();

    Ref<Object> cacheTransform;
    List<Ref<ColorItem>> items;
    Color targetColor;
    float i2 = 0;    ///< Seconds since the wave started.
    int waves_ = 0;  ///< Routines running; a tap during a wave starts another.
};

}  // namespace kb
