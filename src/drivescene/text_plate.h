#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kb {

/// Keeps a plate behind a text that others write: as large as the words, and gone while there are none.
class TextPlate : public Component {
public:
    Ref<Text> text;
    Ref<Image> plate;      ///< Drawn before the text, and anchored as its words are aligned.
    Vec2 padding{20, 10};  ///< Units on each side.

private:
    void onAfterFrame() override {
        const std::string words = text->enabled() ? text->text() : "";
        if (words == shown_) return;
        shown_ = words;
        plate->setEnabled(!words.empty());
        if (!words.empty()) plate->rect().setSize(text->layout().extent + 2.0f * padding);
    }
    void onCreate() override { plate->setEnabled(false); }

    std::string shown_;
};

}  // namespace kb
