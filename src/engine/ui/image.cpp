#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace kb {
namespace {

using HalfPlane = Painter::HalfPlane;

HalfPlane straightFill(const Rect& area, Fill fill, float amount) {
    constexpr Vec2 kGrowth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // in the order of Fill
    const Vec2 growth = kGrowth[static_cast<int>(fill)];
    return {pointIn(area, kMiddle + growth * (amount - 0.5f)), -growth};
}

/// The wedge between two fractions of a turn from the top, at most half a turn apart.
std::vector<HalfPlane> wedge(const Rect& area, Fill fill, float from, float to) {
    const float side = fill == Fill::Clockwise ? 1 : -1;
    const auto onwards = [side](float turn) {
        return Vec2(side * std::cos(2 * kPi * turn), -std::sin(2 * kPi * turn));
    };
    return {{area.center(), onwards(from)}, {area.center(), -onwards(to)}};
}

}  // namespace

void Image::paint(Painter& painter, const Rect& area) {
    const auto paintWithin = [&](std::vector<HalfPlane> window) {
        painter.setWindow(std::move(window));
        paintWhole(painter, area);
    };
    if (fillAmount <= 0) return;
    if (fillAmount >= 1) {
        paintWhole(painter, area);
    } else if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        paintWithin(wedge(area, fill, 0, std::min(fillAmount, 0.5f)));
        if (fillAmount > 0.5f) paintWithin(wedge(area, fill, 0.5f, fillAmount));
    } else {
        paintWithin({straightFill(area, fill, fillAmount)});
    }
}

void Image::paintWhole(Painter& painter, const Rect& area) const {
    if (shape || !sprite.texture) painter.shape(area, shape.value_or(Shape{}));
    if (sprite.texture) paintSprite(painter, grown(area, -spriteMargin));
}

void Image::paintSprite(Painter& painter, Rect area) const {
    if (preserveAspect) {
        const Vec2 ratio = area.size() / sprite.size();
        const Vec2 reach = sprite.size() * std::min(ratio.x, ratio.y) / 2.0f;
        area = {area.center() - reach, area.center() + reach};
    }
    Rect uv = sprite.uv;
    if (mirrored) std::swap(uv.min.x, uv.max.x);
    if (sprite.border <= 0) return painter.quad(sprite.texture, area, uv, kWhite);

    const Rect middle = grown(area, -std::min({sprite.border, area.size().x / 2, area.size().y / 2}));
    const Vec2 uvBorder = uv.size() * sprite.border / sprite.size();
    painter.nineSlice(sprite.texture, {area.min, middle.min, middle.max, area.max},
                      {uv.min, uv.min + uvBorder, uv.max - uvBorder, uv.max}, kWhite, true);
}

}  // namespace kb
