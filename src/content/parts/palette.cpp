/*
 * Lays out one swatch per palette colour in a centred row; clicks go out through `choose`, while
 * each ring polls the store, so the two never touch directly.
 */
#include "content/parts/palette.h"

#include <fmt/core.h>

#include "content/menus/menu_kit.h"
#include "engine/game.h"

namespace kb {

Image& addPalette(UiParent parent, const Place& place, const Shape& shape, const std::function<int()>& car,
                  const std::function<void(int)>& choose) {
    constexpr Vec2 kSwatchSize{42, 42};
    Image& panel = addPanel(parent, "Palette", place, shape);
    for (int no = 0; no < kSwatchCount; ++no) {
        // Centred on the panel: of 5 swatches, number 0 would lie at (0 - 2) * 53 = -106 and
        // number 4 at +106.
        const Vec2 centre((no - (kSwatchCount - 1) / 2.0f) * kSwatchPitch, 0);
        Image& swatch = addShape(panel, fmt::format("Swatch{}", no), around(kMiddle, centre, kSwatchSize),
                                 {kPalette[no], Shape::kRound, kWhite.withAlpha(0.3f), 1.5f});
        if (no == kFactorySwatch) addIcon(swatch, "Icon", inset(9), menus::art(panel, "icons/factory_paint"));
        Image& ring = addShape(swatch, "Chosen", inset(-6), {kClear, Shape::kRound, theme::kAccent, 3});
        menus::showWhile(ring.object(), [&panel, car, no] { return storedSwatch(panel.game().store(), car()) == no; });

        auto& button = swatch.object().add<Button>();
        button.touchMargin = 5;
        // `choose` is captured by copy, since clicks come after this call has returned.
        button.onClick.add(panel, [choose, no] { choose(no); });
    }
    return panel;
}

}  // namespace kb
