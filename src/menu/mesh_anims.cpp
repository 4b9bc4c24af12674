/*
 * Plays groups of shapes in and out by tweening each member between zero and the size it had at
 * the start. A group first records those full sizes, then collapses its members, and later forward
 * plays aim at the records. The manager collects the groups below its two roots and passes each
 * camera window event on to one side.
 */
#include "menu/mesh_anims.h"

#include "common/event_center.h"
#include "engine/game.h"
#include "engine/ui/text_mesh.h"

namespace kb {
namespace {

template <class T>
std::vector<Ref<T>> activeBelow(Object& root) {
    std::vector<Ref<T>> found;
    for (T* match : root.getAllBelow<T>()) {
        // Members that are inactive at this moment are left out for good, since the groups collect
        // only once, in onStart.
        if (match->object().activeInScene()) found.emplace_back(match);
    }
    return found;
}

}  // namespace

// With the default ranges a member finishes between 0.3 and 0.8 seconds after the call.
std::pair<float, float> MeshAnimBase::timing() {
    Random& random = game().random();
    const float duration = random.range(minDuration, maxDuration);
    return {duration, random.range(minDelay, maxDelay)};
}

void RectMeshAnim::onStart() {
    rectMeshes = activeBelow<RectMesh>(object());
    count = static_cast<int>(rectMeshes.size());
    // Must run before SetBeginState, which sets each length to 0; read afterwards, the targets
    // would all be 0. Entry i belongs to bar i.
    for (const Ref<RectMesh>& bar : rectMeshes) lengths.push_back(bar->length());
    SetBeginState();
}

void RectMeshAnim::SetBeginState() {
    for (const Ref<RectMesh>& bar : rectMeshes) bar->setLength(0);
}

void RectMeshAnim::StartAnimation(bool forward) {
    for (int i = 0; i < count; ++i) {
        const auto [duration, delay] = timing();
        rectMeshes[i]->DoLength(forward ? lengths[i] : 0, duration, delay);
    }
}

void RingMeshAnim::onStart() {
    ringMeshes = activeBelow<RingMesh>(object());
    count = static_cast<int>(ringMeshes.size());
    for (const Ref<RingMesh>& ring : ringMeshes) endAngles.push_back(ring->AngleEnd());
    SetBeginState();
    if (animAtStart) StartAnimation(true);
}

void RingMeshAnim::SetBeginState() {
    for (const Ref<RingMesh>& ring : ringMeshes) {
        // The begin angle is not recorded, so an arc set up from 30 to 90 degrees opens from 0 to
        // 90.
        ring->setAngleBegin(0);
        ring->setAngleEnd(0);
    }
}

void RingMeshAnim::StartAnimation(bool forward) {
    for (int i = 0; i < count; ++i) {
        const auto [duration, delay] = timing();
        ringMeshes[i]->DoEndAngle(forward ? endAngles[i] : 0, duration, delay);
    }
}

void RingMeshAnim::StartAnimToAndBack() {
    StartAnimation(false);
    // Waits out the slowest possible closing, 0.7 + 0.1 = 0.8 seconds by default, so that no arc
    // starts to open while another is still closing.
    callAfter("PlayForwardAnimation", maxDuration + maxDelay, &RingMeshAnim::PlayForwardAnimation);
}

void TextMeshAnim::onStart() {
    for (const Ref<TextMesh>& text : activeBelow<TextMesh>(object())) {
        textTf.emplace_back(text->object());
        scales.push_back(text->object().localScale());
    }
    count = static_cast<int>(textTf.size());
    SetBeginState();
}

void TextMeshAnim::SetBeginState() {
    for (const Ref<Object>& text : textTf) text->setLocalScale(kZero);
}

void TextMeshAnim::StartAnimation(bool forward) {
    for (int i = 0; i < count; ++i) {
        const auto [duration, delay] = timing();
        tweenLocalScale(*textTf[i], forward ? scales[i] : kZero, duration).after(delay);
    }
}

void MeshAnimManager::onStart() {
    if (leftRoot) leftMeshAnims = activeBelow<MeshAnimBase>(*leftRoot);
    if (rightRoot) rightMeshAnims = activeBelow<MeshAnimBase>(*rightRoot);
    CameraEvent::CameraReachAngleEvent.add(*this, &MeshAnimManager::CameraReachAngle);
    subscribed_ = true;
}

void MeshAnimManager::onDestroy() {
    // The flag skips the removal for a manager destroyed before its onStart had subscribed it.
    if (subscribed_) CameraEvent::CameraReachAngleEvent.remove(*this, &MeshAnimManager::CameraReachAngle);
}

void MeshAnimManager::CameraReachAngle(int angleType, bool reach) {
    // Without this test, a third camera window would play the right-hand groups too.
    if (angleType != 0 && angleType != 1) return;
    for (const Ref<MeshAnimBase>& group : angleType == 0 ? leftMeshAnims : rightMeshAnims) {
        group->StartAnimation(reach);
    }
}

}  // namespace kb
