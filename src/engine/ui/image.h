#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace kb {

/// A texture, or a part of one, for an Image.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    float border = 0;  ///< Texels along each edge that do not stretch (nine-slice); each is drawn one unit wide.

    Sprite() = default;
    Sprite(TexturePtr picture, Rect part = {{0, 0}, {1, 1}}) : texture(std::move(picture)), uv(part) {}

    /// In texels.
    Vec2 size() const { return texture ? Vec2(texture->width(), texture->height()) * uv.size() : Vec2(0); }
    bool operator==(const Sprite&) const = default;
};

/// A rounded rectangle that is sharp at any size. Its colours are its own, so it keeps its translucency when code sets
/// the image's alpha to 1.
struct Shape {
    static constexpr float kRound = 1e6f;  ///< The radius that makes a circle or a capsule.

    Color fill = kWhite;
    float radius = 0;  ///< Units.
    Color outline = kClear;
    float outlineWidth = 0;  ///< Units, inwards from the edge.

    Shape rounded(float newRadius = kRound) const { return {fill, newRadius, outline, outlineWidth}; }
};

/// The way in which a partly filled image grows. The two turning ones start at the top.
enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

/// A shape, a sprite, or a sprite on a shape; with neither, a plain rectangle of its colour.
class Image : public Graphic {
public:
    std::optional<Shape> shape;
    Sprite sprite;
    float spriteMargin = 0;       ///< Units between the rectangle and the sprite.
    bool preserveAspect = false;  ///< Fits the sprite inside the rectangle instead of stretching it.
    bool mirrored = false;        ///< Swaps the sprite's left and right.
    float fillAmount = 1;         ///< How much is drawn, 0..1.
    Fill fill = Fill::Rightwards;

    void paint(Painter& painter, const Rect& area) override;

private:
    void paintWhole(Painter& painter, const Rect& area) const;
    void paintSprite(Painter& painter, Rect area) const;
};

}  // namespace kb
