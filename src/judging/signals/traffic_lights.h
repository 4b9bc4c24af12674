#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "judging/signals/signal.h"

namespace kb {

/// Goes round a fixed cycle of phases, showing one lamp object in each. Lights enabled together run in step.
class TrafficLight : public Signal {
protected:
    struct Phase {
        float value;
        float seconds;
        const Ref<Object>* lamp = nullptr;  ///< A field of the light.
    };

    TrafficLight(std::vector<Phase> cycle, Ends ends, float firstPhase)
        : Signal(firstPhase), cycle_(std::move(cycle)), ends_(ends) {}

    /// Lights the lamp of that phase for that long, from now. It leaves `vPos` alone.
    void begin(float phase, float seconds) {
        startTimer(seconds);
        show(phase);
    }

private:
    void show(float phase);
    void onFrame() override;
    virtual void onNewPhase() {}

    std::vector<Phase> cycle_;
    Ends ends_;
};

/// The general light: straight on, then the left turn, then red while the crossing road has its two turns.
class SignLightAniILBAN : public TrafficLight {
public:
    Ref<Object> Ilban_G;
    Ref<Object> Ilban_R_Y;
    Ref<Object> Ilban_R_Left;
    Ref<Object> Ilban_Y;
    Ref<Object> Ilban_R;

    SignLightAniILBAN();

private:
    void onEnable() override { begin(GeneralPhase::kGreen, 20); }
};

/// Gives one arm of a crossing the road to itself.
class SimultaneousLight : public TrafficLight {
public:
    Ref<Object> Dongsi_Left_G;
    Ref<Object> Ilban_Y;
    Ref<Object> Ilban_R;

protected:
    SimultaneousLight(float firstRed, Ends ends);

private:
    void onEnable() override { begin(SimultaneousPhase::kRed, firstRed_); }

    float firstRed_;  // seconds
};

/// Follows the general light's turn.
class SignLightAniDONGSI1 : public SimultaneousLight {
public:
    SignLightAniDONGSI1() : SimultaneousLight(48, Ends::BelowZero) {}
};

/// Follows that one in turn.
class SignLightAniDONGSI2 : public SimultaneousLight {
public:
    SignLightAniDONGSI2() : SimultaneousLight(72, Ends::AtZero) {}
};

/// Lets the stem of a T-junction turn left.
class SignLightAni_3Way_L : public TrafficLight {
public:
    Ref<Object> HidenSignLeft_R_Left;
    Ref<Object> HidenSignLeft_Y;
    Ref<Object> HidenSignLeft_R;

    SignLightAni_3Way_L();

private:
    void onEnable() override { begin(vPos = TeePhase::kGo, 20); }
};

/// The through road of a T-junction.
class SignLightAni_3Way_L2 : public TrafficLight {
public:
    Ref<Object> HidenSignLeft_G;
    Ref<Object> HidenSignLeft_Y;
    Ref<Object> HidenSignLeft_R;

    SignLightAni_3Way_L2();

private:
    void onEnable() override { begin(vPos = TeePhase::kRed, 24); }
};

/// The course's light. It has no lamp objects: its own renderer shows the row of a texture that starts at `vPos`.
class SignLightAniDONGSI_Ginung : public TrafficLight {
public:
    SignLightAniDONGSI_Ginung();

private:
    void onStart() override { WalkR = object().get<MeshRenderer>(); }
    void onNewPhase() override { WalkR->ownMaterial().setTextureOffset("_MainTex", {0, vPos}); }

    Ref<MeshRenderer> WalkR;
};

}  // namespace kb
