/*
 * Turns touches, the mouse pointer and the wheel into the events of controls. Each finger that
 * presses a control gets a grip, which records the control that owns it and the one that would
 * receive its drag. In each dispatch hovering is settled first, then the fingers already down move
 * or let go, then new ones press, and last the wheel turns.
 */
#include "engine/ui/fingers.h"

#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace kb {
namespace {

// Scaled by the canvas: at a scale of 1.5 the finger may stray 15 pixels.
constexpr float kTapSlop = 10;  // canvas units that a finger may stray and still be tapping

/// The nearest usable control, from `start` upwards, that passes the test.
template <class Test>
Control* findUpwards(Control* start, Test test) {
    for (const Object* object = start ? &start->object() : nullptr; object; object = object->parent()) {
        Control* control = object->tryGet<Control>();
        // A control that is not usable is passed over and the search goes on above it.
        if (control && test(*control) && isUsable(*control)) return control;
    }
    return nullptr;
}

/// The control at that pixel, usable or not.
Control* anyControlAt(UiSystem& ui, Vec2 pixel) {
    const UiStack stack = ui.stack();
    const UiStack::Layer* layer = stack.layerAt(pixel);
    return layer ? layer->control : nullptr;
}

}  // namespace

void Fingers::dispatch() {
    hover();
    // Fingers already down come first, so that a control which one of them leaves is free for a new one.
    for (auto& [id, grip] : grips_) {
        const Touch* touch = input_.touch(id);
        if (!touch || touch->phase == TouchPhase::Cancelled || (grip.owner && !isUsable(*grip.owner))) {
            release(grip, TouchPhase::Cancelled);
            continue;
        }
        // Moving comes before letting go, so that a finger which does both in one frame is
        // released at its last position.
        if (touch->delta != Vec2(0)) move(grip, *touch);
        if (touch->phase == TouchPhase::Ended) release(grip, TouchPhase::Ended);
    }
    // A grip with only a dragger is kept: a finger put down on a disabled button can still drag
    // the scroll view round it.
    std::erase_if(grips_, [](const auto& entry) { return !entry.second.owner && !entry.second.dragger; });

    for (const Touch& touch : input_.touches()) {
        if (touch.phase == TouchPhase::Began) press(touch);
    }

    if (const float notches = input_.wheelNotches(); notches != 0) {
        Control* view = findUpwards(anyControlAt(ui_, input_.pointerPosition()),
                                    [](Control& control) { return dynamic_cast<ScrollView*>(&control) != nullptr; });
        if (view) view->guarded("wheel", [&] { static_cast<ScrollView*>(view)->rollWheel(notches); });
    }
}

void Fingers::press(const Touch& touch) {
    Control* control = anyControlAt(ui_, touch.position);
    // A second finger on a held control gets no grip, so it stays without effect until it is put
    // down again.
    if (!control || control->held_) return;
    if (const Canvas* canvas = control->object().tryGetAbove<Canvas>(); canvas && !canvas->takesFingers) return;

    Grip& grip = grips_[touch.id];
    grip.last = touch;
    grip.dragger = findUpwards(control, [](const Control& above) { return above.takesDrags(); });
    if (auto* view = dynamic_cast<ScrollView*>(grip.dragger.get())) view->stop();
    if (isUsable(*control)) take(grip, *control, touch);
}

void Fingers::take(Grip& grip, Control& control, const Touch& touch) {
    grip.owner = control;
    // Set before the callbacks, so that held() is already true in them.
    control.held_ = true;
    control.guarded("press", [&] { control.pressed(touch); });
    control.onDown.raise(touch);
}

void Fingers::move(Grip& grip, Touch touch) {
    // Recorded even if nothing takes drags, because release reads the position from here.
    grip.last = touch;
    if (!grip.dragger) return;
    Control& dragger = *grip.dragger;
    const Canvas* canvas = dragger.object().tryGetAbove<Canvas>();
    // Once set it stays set, so a finger that strays and comes back no longer counts as tapping.
    grip.strayed |= distance(touch.position, touch.start) > kTapSlop * (canvas ? canvas->scale() : 1);

    if (grip.owner != grip.dragger) {
        if (!grip.strayed || dragger.held_ || !isUsable(dragger)) return;
        // The first owner gets its onUp with a cancelled touch and no click. As release also
        // empties the dragger, it is put back before the finger is taken.
        release(grip, TouchPhase::Cancelled);
        grip.dragger = dragger;
        take(grip, dragger, touch);
    }
    // A control that owns the finger and takes drags itself starts at the first movement, without
    // waiting for it to stray.
    if (!std::exchange(grip.dragging, true)) dragger.onDragBegin.raise(touch);
    dragger.guarded("drag", [&] { dragger.dragged(touch); });
    dragger.onDrag.raise(touch);
}

void Fingers::release(Grip& grip, TouchPhase phase) {
    // The grip is emptied before any event, so that releasing it again raises nothing.
    Control* control = std::exchange(grip.owner, nullptr).get();
    grip.dragger = nullptr;
    if (!control) return;

    Touch touch = grip.last;
    touch.phase = phase;
    touch.delta = {0, 0};
    // Decided before the events, which may change what lies under the finger. A drag that never
    // strayed still clicks, after its onDragEnd.
    const bool isClick = phase == TouchPhase::Ended && !(grip.dragging && grip.strayed) &&
                         ui_.stack().controlAt(touch.position) == control;
    control->held_ = false;
    control->onUp.raise(touch);
    if (grip.dragging) control->onDragEnd.raise(touch);
    if (!isClick) return;
    control->guarded("click", [&] { control->clicked(); });
    control->onClick.raise(touch);
}

void Fingers::hover() {
    const Touch pointer{.id = kMouseFinger, .phase = TouchPhase::Moved, .position = input_.pointerPosition()};
    const bool moved = std::exchange(pointer_, pointer.position) != pointer.position;
    Control* over = hovered_.get();
    if (!input_.hasPointer() || (over && !isUsable(*over))) {
        over = nullptr;
    } else if (moved || input_.pressed(Key::MouseLeft)) {
        over = ui_.stack().controlAt(pointer.position);
    }

    Control* left = std::exchange(hovered_, over).get();
    if (left == over) return;
    if (left) {
        left->hovered_ = false;
        left->onExit.raise(pointer);
    }
    if (over) {
        over->hovered_ = true;
        over->onEnter.raise(pointer);
    }
}

}  // namespace kb
