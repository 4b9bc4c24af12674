#include "engine/ui/canvas.h"

#include "engine/game.h"

namespace kb {

void Canvas::setReferenceSize(Vec2 size) {
    referenceSize_ = size;
    layOut();
}

void Canvas::setMatch(std::optional<float> match) {
    match_ = match;
    layOut();
}

void Canvas::followScreen() {
    if (screenSize_ == game().screenSize()) return;
    if (refitOnResize) match_.reset();
    layOut();
}

void Canvas::layOut() {
    screenSize_ = game().screenSize();
    const Vec2 screen = glm::max(screenSize_, 1);  // a minimised window may have no size
    const Vec2 ratio = screen / referenceSize_;
    // Blended geometrically, so that twice as wide and half as high cancel out at a match of one half.
    const float factor =
        match_ ? std::pow(ratio.x, 1 - *match_) * std::pow(ratio.y, *match_) : std::min(ratio.x, ratio.y);
    object().setLocalScale(Vec3(factor));
    object().get<UiRect>()->setPlace(around(kBottomLeft, screen / 2.0f, screen / factor));
}

}  // namespace kb
