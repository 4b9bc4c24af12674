#pragma once

#include <memory>

namespace kb {

/// The renderer's copy of a mesh or a texture. It is made at the first draw, so a game that never draws has none, and
/// it goes with its original.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// Holds a GpuCopy for its original. Copying the original does not copy this.
struct GpuSlot {
    std::unique_ptr<GpuCopy> copy;

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        copy.reset();
        return *this;
    }
};

}  // namespace kb
