/*
 * Paints text into the pixels of a picture. Each visible coat covers all letters before the next
 * begins, so one letter's shadow cannot fall on its neighbour's face.
 */
#include "engine/ui/text_picture.h"

#include "engine/ui/font.h"

namespace kb {
namespace {

/// `origin` is in pixels from the bottom left.
void stamp(Picture& picture, const Coverage& figure, glm::ivec2 origin, Color ink) {
    const int left = origin.x + figure.offset.x;
    // Rows count from the top but origins from the bottom: in a picture 100 high, a figure 12 high
    // with its lower edge at 18 starts at row 70.
    const int top = picture.height - (origin.y + figure.offset.y + figure.size.y);
    for (int y = std::max(0, -top); y < std::min(figure.size.y, picture.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(figure.size.x, picture.width - left); ++x) {
            const float cover = ink.a * static_cast<float>(figure.values[y * figure.size.x + x]) / 255;
            if (cover == 0) continue;
            Rgba8& pixel = picture.at(left + x, top + y);
            const float alpha = lerp(pixel.color().a, 1, cover);
            // Dividing by the new alpha keeps the colour of a transparent pixel out of the mix:
            // there the weight is 1, while on an opaque pixel it is just cover.
            pixel = lerp(pixel.color(), ink, cover / alpha).withAlpha(alpha);
        }
    }
}

}  // namespace

void drawText(Assets& assets, Picture& picture, std::string_view text, const Rect& box, const TextStyle& style) {
    const std::shared_ptr<Font> font = Font::shared(assets, style.bold);
    const TextLayout layout = layOutText(*font, text, box, style);
    for (const TextStyle::Coat& coat : style.coats()) {
        if (coat.color.a <= 0) continue;
        for (const TextLayout::Letter& letter : layout.letters) {
            const Vec2 origin = letter.origin + coat.offset * layout.size;
            // The whole part places the figure and the fraction goes to the rasteriser, so letters
            // keep their spacing: 10.3 gives column 10 and 0.3.
            const float column = std::floor(origin.x);
            stamp(picture, font->rasterise(letter.code, {layout.size, origin.x - column, coat.spread * layout.size}),
                  {column, std::round(origin.y)}, coat.color);
        }
    }
}

}  // namespace kb
