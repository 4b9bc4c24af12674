#pragma once

#include <array>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/atlas.h"
#include "engine/ui/screen_map.h"

namespace kb {

struct Shape;
struct TextLayout;
struct TextStyle;

/// Turns what graphics draw, in their own space, into as few batches of an overlay as it can.
class Painter {
public:
    /// How and where the next graphic is drawn.
    struct State {
        ScreenMap map;
        Rect clip;
        Color tint;
        float glow = 0;  ///< How far the fill of a shape is lightened, 0..1.
    };
    struct HalfPlane {
        Vec2 point;
        Vec2 inwards;
    };
    /// The four lines, along x and y, that cut a rectangle into nine.
    using Slices = std::array<Vec2, 4>;

    /// Letters and the corners of shapes are rasterised into `atlas`.
    Painter(Overlay& overlay, Atlas& atlas) : overlay_(overlay), atlas_(atlas), firstBatch_(overlay.batches.size()) {}

    void begin(const State& state);
    /// Until the next begin, draws only what lies in all of the half-planes.
    void setWindow(std::vector<HalfPlane> window) { window_ = std::move(window); }

    /// Without a texture it draws plain colour.
    void quad(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color);
    void nineSlice(const TexturePtr& texture, const Slices& area, const Slices& uv, Color color, bool withMiddle);
    void shape(const Rect& area, const Shape& shape);
    void text(Font& font, const TextLayout& layout, const TextStyle& style);

private:
    /// In pixels: the corners' radius, and the width of the ring that is drawn, or 0 to draw all inside too.
    void roundedRect(const Rect& area, float radius, float ringWidth, Color color);
    void letters(Font& font, const TextLayout& layout, bool bold, Vec2 offset, float spread, Color color);
    std::vector<Overlay::Corner>& batchFor(const TexturePtr& texture, const Rect& bounds);

    Overlay& overlay_;
    Atlas& atlas_;
    State state_;
    std::vector<HalfPlane> window_;
    std::size_t firstBatch_;
    std::vector<std::vector<Rect>> covered_;  ///< For each batch from the first: boxes round what it draws.
    std::size_t lastBatch_ = 0;
    bool sameGraphic_ = false;  ///< Whether the running graphic has drawn into that batch.
};

}  // namespace kb
