#pragma once

#include <functional>

#include "common/paint.h"
#include "engine/ui/widgets.h"

namespace kb {

inline constexpr float kSwatchPitch = 53;
inline constexpr Vec2 kPaletteSize{kSwatchCount * kSwatchPitch + 28, 76};

/// A row of colour buttons, "Palette/Swatch0" and on, with a ring round the one that is stored for `car()`.
Image& addPalette(UiParent parent, const Place& place, const Shape& shape, const std::function<int()>& car,
                  const std::function<void(int)>& choose);

}  // namespace kb
