#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace kb {

class Locale;

/// What a text says: a literal as it stands, or the term of a text that follows the language.
struct Words {
    std::string value;
    bool isTerm = false;

    Words() = default;
    Words(std::string literal) : value(std::move(literal)) {}
    Words(const char* literal) : value(literal) {}

    std::string in(const Locale& locale) const;
};

inline Words term(std::string name) {
    Words words(std::move(name));
    words.isTerm = true;
    return words;
}

/// Words set in the object's rectangle. Changing them costs nothing until they are drawn or measured.
class Text : public Graphic {
public:
    TextStyle style;

    /// In the current language.
    std::string text() const;
    void setText(Words words) { words_ = std::move(words); }

    const TextLayout& layout();
    /// Whether it is too large for its rectangle, even wrapped and shrunk as far as its style allows.
    bool overflows() { return layout().overflows; }

    void paint(Painter& painter, const Rect& area) override;

private:
    /// All that a layout depends on.
    struct Setting {
        std::string text;
        Rect box;
        TextStyle style;
        bool operator==(const Setting&) const = default;
    };

    Words words_;
    Setting setting_;
    TextLayout layout_;
    std::shared_ptr<Font> font_;
};

}  // namespace kb
