#pragma once

#include <cstdint>
#include <utility>

namespace kb {

/// Numbers a scene's bodies and colliders in the order they were switched on. Whatever has an order follows these, so
/// that runs repeat; and a number is never used again, so it safely names something that may be gone.
using ProxyId = std::uint64_t;
/// The lower first.
using IdPair = std::pair<ProxyId, ProxyId>;

inline IdPair pairOf(ProxyId a, ProxyId b) {
    return a < b ? IdPair(a, b) : IdPair(b, a);
}

}  // namespace kb
