#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/place.h"

namespace kb {

class Font;

/// Lengths are in the units of what the text is on: canvas units, pixels of a picture, or metres.
struct TextStyle {
    float size = 24;  ///< The em, about the height of a Hangul syllable.
    bool bold = false;
    Vec2 align = kMiddle;
    Color color = kWhite;
    bool wraps = true;         ///< Between words, in Korean as in English.
    float shrinkTo = 0.7f;     ///< The least fraction of its size that it may shrink to in order to fit.
    float lineSpacing = 1.3f;  ///< Ems.
    Color outline = kClear;
    Color shadow = kClear;

    /// One pass over all the letters. Lengths are in ems.
    struct Coat {
        Color color;
        Vec2 offset{0, 0};
        float spread = 0;
    };
    /// The shadow, the outline and the letters themselves, in the order they are drawn.
    std::array<Coat, 3> coats() const;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and set in a box.
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 origin;  ///< Its left end on the baseline.
    };

    std::vector<Letter> letters;  ///< Without the spaces.
    float size = 0;               ///< The em, after shrinking.
    int lineCount = 0;
    Vec2 extent{0, 0};
    bool overflows = false;
};

/// `text` is UTF-8. Along an axis on which the box has no size, the text is only aligned to it and takes what room it
/// needs.
TextLayout layOutText(Font& font, std::string_view text, const Rect& box, const TextStyle& style);

}  // namespace kb
