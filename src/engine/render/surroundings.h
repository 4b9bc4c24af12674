#pragma once

#include "engine/render/environment.h"
#include "engine/render/picture.h"

namespace kb {

/// What glossy things reflect. Straight up is the middle of the picture and straight down the rim of the circle within
/// it, and equal areas are equal solid angles. The four channels are not a colour but amounts of the four colours of
/// surroundingsPalette(), so the picture serves by day and by night.
Picture makeSurroundings(bool indoors);
/// Its columns are the horizon, the zenith, the ground and the highlights, in linear light.
Mat4 surroundingsPalette(const Environment& environment);

}  // namespace kb
