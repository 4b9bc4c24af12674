#pragma once

#include <memory>

#include "engine/render/gpu_copy.h"
#include "engine/render/picture.h"

namespace kb {

/// A picture that can be drawn. Texture coordinates run from the bottom left (0, 0) to the top right (1, 1).
class Texture {
public:
    bool repeats = true;  ///< On meshes; the interface never repeats a picture.
    bool mipmapped = true;
    /// Whether the pixels stay once the GPU has them: only for a picture that is edited bit by bit. Others are let go
    /// then, since the GPU is all that reads them; their size stays.
    bool keepsPicture = false;

    explicit Texture(Picture picture) : picture_(std::move(picture)) {}

    /// A texture for a camera to draw into. It is black until then, and picture() never shows what was drawn.
    static std::shared_ptr<Texture> renderTarget(int columns, int rows) {
        auto target = std::make_shared<Texture>(Picture(columns, rows, kBlack));
        target->repeats = target->mipmapped = false;
        return target;
    }

    int width() const { return picture_.width; }
    int height() const { return picture_.height; }
    const Picture& picture() const { return picture_; }
    /// Changes show from the next draw on.
    Picture& edit() {
        ++version_;
        return picture_;
    }

    unsigned version() const { return version_; }
    GpuSlot& gpu() const { return gpu_; }
    /// Called by the device once it holds a copy.
    void sent() const {
        if (keepsPicture) return;
        picture_.pixels.clear();
        picture_.pixels.shrink_to_fit();
    }

private:
    mutable Picture picture_;
    unsigned version_ = 1;
    mutable GpuSlot gpu_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace kb
