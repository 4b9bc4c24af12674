/*
 * Draws words in an object's rectangle, and lays them out again only when the words in the current
 * language, the rectangle or the style differ from the last layout. Painting and the overflow test
 * both go through layout(), which keeps the font and the placed letters.
 */
#include "engine/ui/text.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/platform/locale.h"
#include "engine/ui/font.h"
#include "engine/ui/painter.h"

namespace kb {

std::string Words::in(const Locale& locale) const {
    return isTerm ? locale.text(value) : value;
}

std::string Text::text() const {
    return words_.in(game().locale());
}

const TextLayout& Text::layout() {
    Setting wanted{text(), rect().rect(), style};
    if (font_ && wanted == setting_) return layout_;

    setting_ = std::move(wanted);
    font_ = Font::shared(game().assets(), style.bold);
    layout_ = layOutText(*font_, setting_.text, setting_.box, style);
    for (const TextLayout::Letter& letter : layout_.letters) {
        if (!font_->has(letter.code)) {
            recordMiss("layout", fmt::format("the font has no U+{:04X}", static_cast<unsigned>(letter.code)));
        }
    }
    return layout_;
}

void Text::paint(Painter& painter, const Rect& /*area*/) {
    // Has to come first: font_ is null until the first layout has fetched it.
    layout();
    painter.text(*font_, layout_, style);
}

}  // namespace kb
