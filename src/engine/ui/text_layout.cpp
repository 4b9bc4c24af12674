/*
 * Turns UTF-8 into placed letters: it decodes the text, breaks it into lines, shrinks it until the
 * block fits or the least size is reached, then aligns each line and places its letters. Breaking
 * works in ems, so trying a smaller size only means dividing the box by it and breaking again.
 * Positions grow upwards, so later lines have a smaller y.
 */
#include "engine/ui/text_layout.h"

#include <bit>
#include <limits>
#include <string>

#include "engine/ui/font.h"

namespace kb {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Ems from the top of a line. It centres capitals, digits and Hangul, whose middle is 0.35 above the baseline.
constexpr float kBaseline = 0.85f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 1e-3f;  // ems; rounding must not push out a text that fits exactly

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = U'?';
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        // For U+D55C, bytes ED 95 9C, the lead has three ones, the mask 0x0f leaves 0xD, and the
        // two following bytes add six bits each: 0xD, 0x355, 0xD55C.
        const int length = std::countl_one(lead);  // of the sequence; 0 for ASCII
        char32_t code = lead & 0x7f >> length;
        int taken = 1;
        for (; taken < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++taken) {
            code = code << 6 | (text[i++] & 0x3f);
        }
        // A stray continuation byte has length 1 and a sequence cut short has taken < length; each
        // gives one '?'. The byte that broke the sequence is not consumed, so it is decoded as a
        // lead of its own.
        const bool sound = length == 0 || (length >= 2 && length <= 4 && taken == length);
        if (code != U'\r') letters += sound ? code : kReplacement;
    }
    return letters;
}

/// The distance in ems from the letter's origin to the next one's.
float stride(Font& font, std::u32string_view text, std::size_t i) {
    return font.advance(text[i]) + (i + 1 < text.size() ? font.kerning(text[i], text[i + 1]) : 0);
}

/// A text as lines, measured in ems.
struct Block {
    struct Line {
        std::u32string_view letters;
        float width = 0;
    };
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;

    void add(Font& font, std::u32string_view letters) {
        // Trailing spaces must not count in the width, or a wrapped line would sit off centre. For
        // a line of spaces alone, npos + 1 wraps to 0 and leaves it empty.
        Line line{letters.substr(0, letters.find_last_not_of(U' ') + 1)};
        for (std::size_t i = 0; i < line.letters.size(); ++i) line.width += stride(font, line.letters, i);
        width = std::max(width, line.width);
        lines.push_back(line);
    }
    // The first line takes 1 em and each further one the spacing: three lines at 1.3 take 3.6.
    // There must be at least one line, which breakLines sees to.
    float height(float spacing) const { return 1 + static_cast<float>(lines.size() - 1) * spacing; }
};

// Greedy: a letter that would pass maxWidth sends the scan back to the start of its word. With
// letters 1 wide and a limit of 5, "abc defg" fails at 'e' and goes on from 'd'. A space never
// causes a break, and i > lineStart gives every wrapped line at least one letter, so the loop
// ends.
Block breakLines(Font& font, std::u32string_view text, float maxWidth) {
    Block block;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    float pen = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        block.add(font, text.substr(lineStart, end - lineStart));
        lineStart = wordStart = next;
        pen = 0;
        return next;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == U'\n') {
            i = endLine(i, i + 1);
        } else if (text[i] != U' ' && i > lineStart && pen + font.advance(text[i]) > maxWidth) {
            // The word began the line and still does not fit, so it is cut here. The flag makes
            // layOutText try a smaller size before it accepts the cut.
            block.splitsWord |= wordStart == lineStart;
            const std::size_t end = wordStart == lineStart ? i : wordStart;
            i = endLine(end, end);
        } else {
            pen += stride(font, text, i);
            // "well-known" may break after its hyphen, while "-5" stays whole.
            const bool hyphen = text[i] == U'-' && i > wordStart;  // not a minus sign
            if (text[i] == U' ' || hyphen) wordStart = i + 1;
            ++i;
        }
    }
    // Runs even when nothing is left, so a text ending in a newline gets an empty last line.
    endLine(text.size(), text.size());
    return block;
}

}  // namespace

std::array<TextStyle::Coat, 3> TextStyle::coats() const {
    constexpr float kOutlineWidth = 0.07f;
    constexpr Vec2 kShadowOffset{0.03f, -0.07f};
    // The shadow spreads as far as the outline, to match the outlined letters.
    const float spread = outline.a > 0 ? kOutlineWidth : 0;
    return {{{shadow, kShadowOffset, spread}, {outline, {0, 0}, spread}, {color}}};
}

TextLayout layOutText(Font& font, std::string_view text, const Rect& box, const TextStyle& style) {
    const std::u32string letters = decodeUtf8(text);
    if (letters.empty() || style.size <= 0) return {};
    const Vec2 room(box.size().x > 0 ? box.size().x : kUnlimited, box.size().y > 0 ? box.size().y : kUnlimited);
    const float leastSize = style.size * std::max(style.shrinkTo, 0.05f);

    TextLayout layout{.size = style.size};
    Block block;
    while (true) {
        const Vec2 ems = room / layout.size + kSlack;
        block = breakLines(font, letters, style.wraps ? ems.x : kUnlimited);
        layout.overflows = block.width > ems.x || block.height(style.lineSpacing) > ems.y;
        // A size of 24 with shrinkTo 0.7 tries 24, 22.8, 21.66 and so on, ending at 16.8. There a
        // cut word is accepted, and overflows tells only whether the block fits.
        if (!(layout.overflows || block.splitsWord) || layout.size <= leastSize) break;
        layout.size = std::max(layout.size * kShrinkStep, leastSize);
    }
    layout.lineCount = static_cast<int>(block.lines.size());
    layout.extent = Vec2(block.width, block.height(style.lineSpacing)) * layout.size;

    const Vec2 anchor = pointIn(box, style.align);
    // Starts at the top of the block and goes down to the first baseline. With align.y at 1 the
    // top lies on the anchor, with 0 the bottom does.
    Vec2 pen(0, anchor.y + layout.extent.y * (1 - style.align.y) - kBaseline * layout.size);
    for (const Block::Line& line : block.lines) {
        pen.x = anchor.x - line.width * layout.size * style.align.x;
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            if (line.letters[i] != U' ') layout.letters.push_back({line.letters[i], pen});
            pen.x += stride(font, line.letters, i) * layout.size;
        }
        pen.y -= style.lineSpacing * layout.size;
    }
    return layout;
}

}  // namespace kb
