#pragma once

#include <cstdint>

#include "engine/math/bounds.h"
#include "engine/render/texture.h"

namespace kb {

enum class Background {
    Sky,
    Plain,  ///< The camera's `backgroundColor`.
    Keep,   ///< Whatever cameras of lower depth have drawn.
};

/// What a camera sees and where it puts the picture.
struct Lens {
    float fieldOfView = 60;         ///< Degrees, from bottom to top.
    float orthographicSize = 0;     ///< Above 0 there is no perspective, and this is half the height seen, in metres.
    float nearClip = 0.3f;          ///< metres
    float farClip = 500;            ///< metres; the fog closes in to hide it.
    std::uint32_t layerMask = ~0u;  ///< Bit n shows the objects on layer n.
    Rect viewport{{0, 0}, {1, 1}};  ///< The part of the screen or target that it fills, from the bottom left.
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    TexturePtr target;  ///< Null is the screen; otherwise from Texture::renderTarget().
};

/// A lens at a place: all that is needed to draw one picture.
struct View : Lens {
    Pose pose;

    /// The viewport in pixels, on the target if there is one.
    Rect pixels(glm::ivec2 screenSize) const;
    Mat4 projection(glm::ivec2 screenSize) const;
    Mat4 worldToClip(glm::ivec2 screenSize) const;
};

}  // namespace kb
