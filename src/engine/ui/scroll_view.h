#pragma once

#include "engine/ui/control.h"

namespace kb {

/// A window onto a larger child, which fingers drag and fling and the mouse wheel rolls. It runs on unscaled time.
class ScrollView : public Control {
public:
    Ref<UiRect> content;  ///< Code may move it too.
    Ref<UiRect> thumb;    ///< Spans the part of its parent's height that is in view. May be left unset.
    bool horizontal = false;
    bool vertical = true;
    bool bounded = true;  ///< Keeps the content from leaving a gap at either end.
    bool inertia = true;

    /// Moves the content by that many units, as far as it may go.
    void scrollBy(Vec2 step);
    void rollWheel(float notches);
    void stop() { velocity_ = {0, 0}; }

private:
    void onFrame() override;
    void onDisable() override { stop(); }
    bool takesDrags() const override { return true; }
    void dragged(const Touch& touch) override;
    /// In this object's space.
    Rect contentBounds() const;
    void showThumb();

    Vec2 velocity_{0, 0};   ///< Units a second.
    Vec2 draggedBy_{0, 0};  ///< In this frame.
};

}  // namespace kb
