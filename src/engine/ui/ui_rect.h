#pragma once

#include <array>
#include <optional>

#include "engine/scene/object.h"
#include "engine/ui/screen_map.h"

namespace kb {

/// Gives an object under a canvas an anchored rectangle. The object's own place is the pivot, so its local position,
/// rotation and scale work as on any object, and its position in the world is in screen pixels.
class UiRect : public Component, private PoseWatcher {
public:
    /// It takes its object because layout cannot wait for the object to become active. See addRect.
    UiRect(Object& owner, const Place& place);
    ~UiRect() override;

    Place place() const;
    void setPlace(const Place& place);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// These two keep the anchored position, and so move the rectangle.
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return place_.pivot; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    /// In the object's own space.
    Rect rect() const { return {-place_.pivot * size_, (1.0f - place_.pivot) * size_}; }
    /// Null on a canvas, and under a plain object, which counts as a point.
    UiRect* parentRect() const;

    ScreenMap screenMap() const { return ScreenMap(owner_.matrix()); }
    /// The upright box round it, in pixels.
    Rect screenRect() const { return screenMap().toScreen(rect()); }
    /// The pixel at that fraction of the rectangle.
    Vec2 screenPoint(Vec2 fraction = kMiddle) const { return screenMap().toScreen(pointIn(rect(), fraction)); }
    /// A pixel in the object's own space. There is none while the rectangle is edge-on.
    std::optional<Vec2> localPoint(Vec2 pixel) const;
    bool contains(Vec2 pixel, float margin = 0) const;

private:
    void onMoved() override {}
    void onReparented() override;
    /// The part of the parent between the anchors.
    Rect anchorSpan() const;

    Object& owner_;
    Place place_;
    Vec2 size_{0, 0};
    Vec2 anchorPoint_{0, 0};  ///< In the parent's space: where the anchored position counts from.
};

}  // namespace kb
