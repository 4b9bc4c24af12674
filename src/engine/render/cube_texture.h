#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/render/gpu_copy.h"

namespace kb {

/// A texture read by direction: six square faces, along +x, -x, +y, -y, +z and -z, of what a point of a scene sees.
/// The renderer draws them the first time that it draws the scene after the texture is made, and only the GPU holds
/// them, so nothing of the game depends on them.
class CubeTexture {
public:
    /// What to draw.
    struct Capture {
        Vec3 point = kZero;
        int side = 128;                 ///< Pixels along a face's edge.
        float nearClip = 0.1f;          ///< metres
        float farClip = 100;            ///< metres
        std::uint32_t layerMask = ~0u;  ///< As a camera's.
        Color background = kBlack;
    };

    /// The scene round the point.
    static std::shared_ptr<CubeTexture> ofScene(const Capture& capture) {
        return std::shared_ptr<CubeTexture>(new CubeTexture(capture, {}, 0));
    }
    /// Another cube, each direction the mean of those within about `spread` degrees of it, for surfaces that reflect
    /// dimly. Its faces are `side` pixels.
    static std::shared_ptr<CubeTexture> blurredCopy(std::shared_ptr<const CubeTexture> source, float spread,
                                                    int side = 16) {
        Capture capture = source->capture();
        capture.side = side;
        return std::shared_ptr<CubeTexture>(new CubeTexture(capture, std::move(source), spread));
    }

    const Capture& capture() const { return capture_; }
    /// Null if the scene is drawn into it.
    const std::shared_ptr<const CubeTexture>& source() const { return source_; }
    float spread() const { return spread_; }  ///< degrees
    GpuSlot& gpu() const { return gpu_; }

private:
    CubeTexture(const Capture& capture, std::shared_ptr<const CubeTexture> source, float spread)
        : capture_(capture), source_(std::move(source)), spread_(spread) {}

    Capture capture_;
    std::shared_ptr<const CubeTexture> source_;
    float spread_;
    mutable GpuSlot gpu_;
};

using CubeTexturePtr = std::shared_ptr<CubeTexture>;

}  // namespace kb
