#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_rect.h"

namespace kb {

class Painter;

/// Something drawn in its object's rectangle: over its parent and its earlier siblings, under its children.
class Graphic : public Component {
public:
    Color color;                 ///< Multiplies all that it draws.
    bool blocksFingers = false;  ///< Even at alpha 0. A finger that it stops goes to the nearest control above it.

    UiRect& rect() const { return *object().get<UiRect>(); }
    virtual void paint(Painter& painter, const Rect& area) = 0;
};

}  // namespace kb
