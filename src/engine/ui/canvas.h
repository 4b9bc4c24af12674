#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

namespace kb {

/// The root of a tree of interface: a rectangle as large as the screen, scaled so that one layout suits every screen.
/// Canvases do not nest, and any object above one must stay at the origin. See addCanvas.
class Canvas : public Component {
public:
    static constexpr Vec2 kUsualSize{1280, 720};

    int sortOrder = 0;          ///< Higher is on top; equals stack in the order they were made.
    bool refitOnResize = true;  ///< Drops the match when the screen's size changes, as it was chosen for the old one.
    bool takesFingers = true;   ///< False lets no new finger or key press its controls; those held stay held.

    Vec2 referenceSize() const { return referenceSize_; }
    void setReferenceSize(Vec2 size);
    std::optional<float> match() const { return match_; }
    /// At 0 the screen is as many units wide as the reference size, at 1 as many high. Without a match the canvas
    /// takes whichever of the two keeps all of the reference size on the screen.
    void setMatch(std::optional<float> match);
    /// Pixels a unit.
    float scale() const { return object().localScale().x; }

    /// Lays the canvas out again if the screen's size has changed.
    void followScreen();

private:
    void layOut();

    Vec2 referenceSize_ = kUsualSize;
    std::optional<float> match_;
    glm::ivec2 screenSize_{0, 0};
};

/// Fades or locks everything on and under its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;   ///< False disables the controls.
    bool blocksFingers = true;  ///< False lets fingers through to what lies behind.
};

/// Nothing on or under its object is drawn or pressed outside the upright box round the object's rectangle.
class Clip : public Component {};

}  // namespace kb
