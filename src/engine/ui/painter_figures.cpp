// Shapes and letters, rasterised at the size they have on the screen.

#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace kb {
namespace {

constexpr float kLargestFigure = 256;      // pixels; anything larger is magnified
constexpr float kLargestFineText = 36;     // pixels an em; up to here, sizes and positions go by parts of a pixel
constexpr float kPlainFillArea = 96 * 96;  // pixels; from here, saving the texture look-ups is worth another batch
constexpr float kSteps = 4;                // into which a pixel is divided for sizes, widths and positions

enum class Figure : std::uint64_t { Corner, Letter, BoldLetter };

float quantised(float pixels) {
    return std::round(pixels * kSteps) / kSteps;
}

/// The lengths are quantised and at most the largest figure's; `shift` is under a pixel.
std::uint64_t figureKey(Figure figure, float size, float width, char32_t letter = 0, float shift = 0) {
    const auto steps = [](float pixels) { return static_cast<std::uint64_t>(pixels * kSteps); };
    return static_cast<std::uint64_t>(figure) << 60 | steps(size) << 48 | steps(width) << 36 | steps(shift) << 32 |
           letter;
}

/// The bottom left corner of a rounded rectangle, reaching `extent` pixels in and on into its straight edges.
Coverage drawCorner(int extent, float radius, float ringWidth) {
    constexpr int kOverrun = 2;  // so that filtering at the inner edge finds more of the same
    const int side = extent + kOverrun;
    Coverage corner{.size = {side, side}};
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 out = radius - (Vec2(x, y) + 0.5f);
            const float depth = radius - length(glm::max(out, 0.0f)) - std::min(std::max(out.x, out.y), 0.0f);
            const float hole = ringWidth > 0 ? clamp01(depth - ringWidth + 0.5f) : 0;
            corner.values.push_back(static_cast<std::uint8_t>(std::lround(255 * (clamp01(depth + 0.5f) - hole))));
        }
    }
    return corner;
}

}  // namespace

void Painter::shape(const Rect& area, const Shape& shape) {
    const ScreenMap& map = state_.map;
    Rect edges = area;
    if (map.upright()) {
        // The size is rounded apart from the place, so that a circle stays round and a moving shape does not wobble.
        const Vec2 corner = glm::round(map.toScreen(area.min));
        const Vec2 size = glm::max(glm::round(area.size() * map.scale()), 1.0f);
        edges = {map.toLocal(corner), map.toLocal(corner + size)};
    }
    if (area.size().x <= 0 || area.size().y <= 0) return;

    const Color fill = shape.fill.a > 0 ? lerp(shape.fill, kWhite, state_.glow) : shape.fill;
    if (shape.radius <= 0 && map.upright()) {
        quad(nullptr, edges, {}, fill);
    } else {
        roundedRect(edges, shape.radius * map.scale(), 0, fill);
    }
    if (shape.outlineWidth > 0) {
        const float width = std::max(std::round(shape.outlineWidth * map.scale()), 1.0f);
        roundedRect(edges, shape.radius * map.scale(), width, shape.outline);
    }
}

void Painter::roundedRect(const Rect& area, float radius, float ringWidth, Color color) {
    if (color.a <= 0) return;
    float scale = state_.map.scale();
    const float halfSide = std::min(area.size().x, area.size().y) * scale / 2;
    const float reduction = std::min(kLargestFigure / std::min(std::max({radius, ringWidth, 1.0f}), halfSide), 1.0f);
    scale *= reduction;
    radius = quantised(std::min(radius, halfSide) * reduction);
    ringWidth = quantised(std::min(ringWidth, halfSide) * reduction);

    const int extent = static_cast<int>(std::ceil(std::max(radius, ringWidth))) + 1;
    const Atlas::Tile& tile = atlas_.tile(figureKey(Figure::Corner, radius, ringWidth),
                                          [&] { return drawCorner(extent, radius, ringWidth); });
    const auto uvAt = [&](Vec2 pixel) { return pointIn(tile.uv, (pixel - tile.pixels.min) / tile.pixels.size()); };

    // One corner serves for all four, mirrored; the edges between them stretch its last row and column. A pixel's
    // clear margin smooths the outside when the shape is turned.
    const Vec2 reach = glm::min(Vec2(static_cast<float>(extent)), area.size() * scale / 2.0f);
    const Rect outer = grown(area, 1 / scale);
    Rect middle{area.min + reach / scale, area.max - reach / scale};
    middle.max = glm::mix(middle.max, middle.min, glm::lessThan(middle.size() * scale, Vec2(0.01f)));
    const Vec2 outside = uvAt({-1, -1});
    const Vec2 inside = uvAt(reach);

    const bool solid = ringWidth == 0;
    const bool large = middle.size().x * middle.size().y * square(scale) >= kPlainFillArea;
    nineSlice(tile.page, {outer.min, middle.min, middle.max, outer.max}, {outside, inside, inside, outside}, color,
              solid && !large);
    if (solid && large) quad(nullptr, middle, {}, color);
}

void Painter::text(Font& font, const TextLayout& layout, const TextStyle& style) {
    for (const TextStyle::Coat& coat : style.coats()) {
        letters(font, layout, style.bold, coat.offset * layout.size, coat.spread, coat.color);
    }
}

void Painter::letters(Font& font, const TextLayout& layout, bool bold, Vec2 offset, float spread, Color color) {
    const ScreenMap& map = state_.map;
    const float onScreen = layout.size * map.scale();
    if (color.a <= 0 || onScreen < 1) return;
    const bool fine = onScreen <= kLargestFineText;
    const bool snapped = map.upright() && onScreen <= kLargestFigure;

    Font::Raster raster{.hinted = true};
    raster.size = fine ? std::round(onScreen * 2) / 2 : std::round(std::min(onScreen, kLargestFigure));
    raster.spread = quantised(spread * raster.size);
    const float unitsAPixel = snapped ? 1 / map.scale() : layout.size / raster.size;
    // At least a pixel, or a small text would hide its own shadow.
    const Vec2 wholeOffset = glm::sign(offset) * glm::max(glm::round(glm::abs(offset) * map.scale()), 1.0f);

    for (const TextLayout::Letter& letter : layout.letters) {
        Vec2 origin = letter.origin + offset;
        if (snapped) {
            const Vec2 pixel = map.toScreen(letter.origin) + wholeOffset;
            const float x = fine ? quantised(pixel.x) : std::round(pixel.x);
            raster.shift = x - std::floor(x);
            origin = map.toLocal({std::floor(x), std::round(pixel.y)});
        }
        const std::uint64_t key = figureKey(bold ? Figure::BoldLetter : Figure::Letter, raster.size, raster.spread,
                                            letter.code, raster.shift);
        const Atlas::Tile& tile = atlas_.tile(key, [&] { return font.rasterise(letter.code, raster); });
        quad(tile.page, {origin + tile.pixels.min * unitsAPixel, origin + tile.pixels.max * unitsAPixel}, tile.uv,
             color);
    }
}

}  // namespace kb
