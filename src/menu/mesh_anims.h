#pragma once

// Groups of bars, arcs and 3D texts that grow in and shrink away together, and the component that plays them as the
// orbit camera enters and leaves its angle windows.

#include "menu/mesh_shapes.h"

namespace kb {

/// Hides its members at start; each plays in and out with a random time and delay of its own, drawn afresh each time.
class MeshAnimBase : public Component {
public:
    float minDuration = 0.3f, maxDuration = 0.7f;  // seconds
    float minDelay = 0, maxDelay = 0.1f;           // seconds
    bool animAtStart = false;                      ///< Plays in as soon as it starts (arcs only).

    /// In when `forward`, else out. A tween still running goes on beside the new one.
    virtual void StartAnimation(bool /*forward*/) {}

protected:
    /// A time and a delay for one member.
    std::pair<float, float> timing();
};

/// Bars, which grow along their length.
class RectMeshAnim : public MeshAnimBase {
public:
    void StartAnimation(bool forward) override;

private:
    void onStart() override;
    void SetBeginState();

    std::vector<Ref<RectMesh>> rectMeshes;
    std::vector<float> lengths;
    int count = 0;
};

/// Arcs, which open from 0 degrees.
class RingMeshAnim : public MeshAnimBase {
public:
    void StartAnimation(bool forward) override;
    /// Closes, then opens again.
    void StartAnimToAndBack();

private:
    void onStart() override;
    void SetBeginState();
    void PlayForwardAnimation() { StartAnimation(true); }

    std::vector<Ref<RingMesh>> ringMeshes;
    std::vector<float> endAngles;
    int count = 0;
};

/// 3D texts, which scale up from nothing.
class TextMeshAnim : public MeshAnimBase {
public:
    void StartAnimation(bool forward) override;

private:
    void onStart() override;
    void SetBeginState();

    std::vector<Ref<Object>> textTf;
    std::vector<Vec3> scales;
    int count = 0;
};

/// Plays the groups under `leftRoot` while the orbit camera is inside its first angle window, and those under
/// `rightRoot` while it is inside its second.
class MeshAnimManager : public Component {
public:
    Ref<Object> leftRoot;   ///< May be left unset.
    Ref<Object> rightRoot;  ///< May be left unset.

    void CameraReachAngle(int angleType, bool reach);

private:
    void onStart() override;
    void onDestroy() override;

    std::vector<Ref<MeshAnimBase>> leftMeshAnims, rightMeshAnims;
    bool subscribed_ = false;
};

}  // namespace kb
