/*
 * Keeps an object's rectangle in step with its parent's. The anchors mark out a span of the
 * parent, the pivot picks the anchor point in that span, and the object's local position is that
 * point plus the anchored position. A changed rectangle sets its children's places again, and so
 * on down the tree.
 */
#include "engine/ui/ui_rect.h"

namespace kb {

UiRect::UiRect(Object& owner, const Place& place) : owner_(owner) {
    owner_.addWatcher(*this);
    setPlace(place);
}

UiRect::~UiRect() {
    owner_.removeWatcher(*this);
}

Place UiRect::place() const {
    Place current = place_;
    current.position = anchoredPosition();
    return current;
}

void UiRect::setPlace(const Place& place) {
    const Rect before = rect();
    place_ = place;
    const Rect span = anchorSpan();
    anchorPoint_ = pointIn(span, place_.pivot);
    // The size adds to the span: anchors across a parent 200 wide with a size of -20 give 180.
    size_ = span.size() + place_.size;
    setAnchoredPosition(place_.position);

    // Children depend on this rectangle in its own space, so a mere move stops here. Each child's
    // place() is read before its anchor point changes, which keeps a position it was given
    // directly.
    if (rect() == before) return;
    for (const auto& child : owner_.children()) {
        if (UiRect* inner = child->tryGet<UiRect>()) inner->setPlace(inner->place());
    }
}

Vec2 UiRect::anchoredPosition() const {
    // What was set is given back to the last bit, unless the object has since been moved directly.
    const Vec2 local(owner_.localPosition());
    return local == anchorPoint_ + place_.position ? place_.position : local - anchorPoint_;
}

void UiRect::setAnchoredPosition(Vec2 position) {
    place_.position = position;
    owner_.setLocalPosition({anchorPoint_ + position, 0});
}

void UiRect::setAnchors(Vec2 min, Vec2 max) {
    setPlace({min, max, place_.pivot, anchoredPosition(), place_.size});
}

void UiRect::setSize(Vec2 size) {
    Place resized = place();
    // Takes off the span that setPlace will add again, so that size() becomes what was asked for.
    resized.size = size - anchorSpan().size();
    setPlace(resized);
}

UiRect* UiRect::parentRect() const {
    return owner_.parent() ? owner_.parent()->tryGet<UiRect>() : nullptr;
}

std::optional<Vec2> UiRect::localPoint(Vec2 pixel) const {
    const ScreenMap map = screenMap();
    return map.edgeOn() ? std::nullopt : std::optional(map.toLocal(pixel));
}

bool UiRect::contains(Vec2 pixel, float margin) const {
    const std::optional<Vec2> point = localPoint(pixel);
    // An edge-on rectangle has no local point and so contains nothing. The margin is in the
    // object's own units and scales with it.
    return point && grown(rect(), margin).contains(*point);
}

void UiRect::onReparented() {
    // The object has kept its place on the screen; the rectangle keeps its size too.
    const Rect span = anchorSpan();
    anchorPoint_ = pointIn(span, place_.pivot);
    // place_.position stays as it was; anchoredPosition() works out a new one when it no longer
    // matches the local position.
    place_.size = size_ - span.size();
}

Rect UiRect::anchorSpan() const {
    const UiRect* parent = parentRect();
    const Rect area = parent ? parent->rect() : Rect{};
    return {pointIn(area, place_.anchorMin), pointIn(area, place_.anchorMax)};
}

}  // namespace kb
