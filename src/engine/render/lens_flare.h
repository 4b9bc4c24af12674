#pragma once

#include "engine/math/color.h"
#include "engine/render/roster.h"

namespace kb {

/// A bright lamp seen against the lens: a glow on the lamp, and a few ghost discs along the line from it through the
/// middle of the screen, added to the picture after the world. It is not drawn while its object is behind the main
/// camera or hidden behind something.
class LensFlare : public Rostered<LensFlare> {
public:
    Color color = rgb(0xfff1d6);
    float brightness = 1;  ///< 0 hides it; above 1 it grows.
    float size = 0.16f;    ///< Across the glow at brightness 1, as a share of the screen's height.
};

}  // namespace kb
