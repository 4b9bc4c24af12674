#pragma once

#include <array>
#include <cstdint>

#include "engine/math/math.h"

namespace kb {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask layerMask(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

/// Which layers meet which, in contacts, in triggers and as ground under a wheel. At first all meet all.
class LayerMatrix {
public:
    bool meets(int a, int b) const { return (apart_[a] & layerMask(b)) == 0; }
    LayerMask metBy(int layer) const { return ~apart_[layer]; }

    /// Applies to every pair of one layer from each set, both ways round.
    void set(LayerMask first, LayerMask second, bool meet) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            const LayerMask others = (first & layerMask(layer) ? second : 0) | (second & layerMask(layer) ? first : 0);
            apart_[layer] = meet ? apart_[layer] & ~others : apart_[layer] | others;
        }
    }

private:
    std::array<LayerMask, kLayerCount> apart_{};
};

/// What the physics of all scenes has in common.
struct PhysicsSettings {
    Vec3 gravity{0, -9.81f, 0};  ///< m/s²
    LayerMatrix layers;
    LayerMask zoneLayers = 0;  ///< Rays pass through the triggers on these.
};

}  // namespace kb
