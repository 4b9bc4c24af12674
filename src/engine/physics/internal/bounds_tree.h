#pragma once

#include <type_traits>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/math/bounds.h"
#include "engine/physics/internal/bullet_math.h"

namespace kb {

inline Bounds widened(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

inline bool intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

/// Finds items by where they are.
template <class Item>
class BoundsTree {
public:
    using Leaf = btDbvtNode;

    Leaf* insert(Item& item, const Bounds& bounds) {
        ++insertedSinceBalance_;
        return tree_.insert(volume(bounds), &item);
    }
    void move(Leaf* leaf, const Bounds& bounds) {
        constexpr float kSlack = 0.5f;  // metres that it may move on before the tree changes again
        btDbvtVolume needed = volume(bounds);
        tree_.update(leaf, needed, kSlack);
    }
    void remove(Leaf* leaf) { tree_.remove(leaf); }

    /// Items that come row by row, as a street is built, make a lopsided tree. This rebuilds it after many have come.
    void balance() {
        constexpr int kFew = 32;
        constexpr int kBruteForceLeaves = 4;
        if (insertedSinceBalance_ < std::max(kFew, tree_.m_leaves / 2)) return;
        tree_.optimizeTopDown(kBruteForceLeaves);
        insertedSinceBalance_ = 0;
    }

    /// Visits the items in every branch whose bounds `wanted` accepts, in the same order each time while the tree
    /// stays as it is. The visitor may also take the bounds that the tree keeps for the item, which contain its own.
    template <class Wanted, class Visitor>
    void search(const Wanted& wanted, const Visitor& visitor) const {
        if (tree_.m_root) search(*tree_.m_root, wanted, visitor);
    }

private:
    static btDbvtVolume volume(const Bounds& bounds) {
        return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
    }

    template <class Wanted, class Visitor>
    static void search(const btDbvtNode& node, const Wanted& wanted, const Visitor& visitor) {
        const Bounds bounds{fromBullet(node.volume.Mins()), fromBullet(node.volume.Maxs())};
        if (!wanted(bounds)) return;
        if (node.isleaf()) {
            if constexpr (std::is_invocable_v<Visitor, Item&, const Bounds&>) {
                return visitor(*static_cast<Item*>(node.data), bounds);
            } else {
                return visitor(*static_cast<Item*>(node.data));
            }
        }
        search(*node.childs[0], wanted, visitor);
        search(*node.childs[1], wanted, visitor);
    }

    btDbvt tree_;
    int insertedSinceBalance_ = 0;
};

}  // namespace kb
