#pragma once

#include <string_view>

#include "engine/render/picture.h"
#include "engine/ui/text_layout.h"

namespace kb {

class Assets;

/// Writes over a picture, for a generated texture. The box and the style are in pixels, from the bottom left.
void drawText(Assets& assets, Picture& picture, std::string_view text, const Rect& box, const TextStyle& style);

}  // namespace kb
