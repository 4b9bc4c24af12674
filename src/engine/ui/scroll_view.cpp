/*
 * Moves a content rectangle by drags, by the wheel and by a fling that dies away, all through
 * scrollBy, which applies the axis switches and the bounds. dragged() moves the content at once
 * and records the distance in draggedBy_; onFrame() turns that into a velocity while held and lets
 * it carry the content on after release.
 */
#include "engine/ui/scroll_view.h"

#include "engine/game.h"

namespace kb {
namespace {

constexpr float kFriction = 3;         // a second: a fling carries on for a third of its speed
constexpr float kFingerTracking = 20;  // a second: how quickly the velocity follows the finger's
constexpr float kRestSpeed = 5;        // units a second
constexpr float kWheelStep = 60;       // units a notch

}  // namespace

void ScrollView::scrollBy(Vec2 step) {
    step *= Vec2(horizontal, vertical);
    if (bounded) {
        // Content smaller than the view rests at its left and top.
        const Rect view = rect().rect();
        const Rect inner = contentBounds();
        // A view from 0 to 100 with content from -200 to 100 allows y steps from 0 to 200, so -60
        // becomes 0 and 250 becomes 200.
        const Vec2 least = view.max - inner.max;
        const Vec2 most = view.min - inner.min;
        const Vec2 allowed(std::min(std::max(step.x, least.x), most.x), std::max(std::min(step.y, most.y), least.y));
        // Only the axis that met a limit loses its speed.
        velocity_ *= Vec2(glm::equal(allowed, step));
        // The limits can demand a move where the step was 0, so the switches are applied again.
        step = allowed * Vec2(horizontal, vertical);
    }
    if (step != Vec2(0)) content->setAnchoredPosition(content->anchoredPosition() + step);
}

void ScrollView::rollWheel(float notches) {
    stop();
    scrollBy((vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * kWheelStep);
}

void ScrollView::onFrame() {
    const float seconds = game().clock().unscaledFrameTime();
    // Cleared each frame, so a finger held still counts as no travel.
    const Vec2 travel = std::exchange(draggedBy_, {0, 0});
    if (!held()) {
        velocity_ *= inertia && length(velocity_) > kRestSpeed ? std::exp(-kFriction * seconds) : 0;
        // Runs at zero velocity too, which brings bounded content back within its limits after
        // code has moved or resized it.
        scrollBy(velocity_ * seconds);
    } else if (seconds > 0) {
        velocity_ = lerp(velocity_, travel / seconds, kFingerTracking * seconds);
    }
    if (thumb) showThumb();
}

void ScrollView::dragged(const Touch& touch) {
    const std::optional<Vec2> from = rect().localPoint(touch.position - touch.delta);
    const std::optional<Vec2> to = rect().localPoint(touch.position);
    if (!from || !to) return;
    draggedBy_ = *to - *from;
    scrollBy(draggedBy_);
}

// Applies just the content's own local transform, so the content must be a direct child of this
// object.
Rect ScrollView::contentBounds() const {
    const Object& inner = content->object();
    return ScreenMap(compose(inner.localPosition(), inner.localRotation(), inner.localScale()))
        .toScreen(content->rect());
}

void ScrollView::showThumb() {
    const Rect view = rect().rect();
    const Rect inner = contentBounds();
    thumb->object().setActive(inner.size().y > view.size().y);
    // Content from -200 to 100 in a view from 0 to 100 puts the thumb between two thirds and 1.
    thumb->setAnchors({0, inverseLerp(inner.min.y, inner.max.y, view.min.y)},
                      {1, inverseLerp(inner.min.y, inner.max.y, view.max.y)});
}

}  // namespace kb
