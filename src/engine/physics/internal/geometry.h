#pragma once

#include "engine/render/mesh.h"

namespace kb {

/// A collider's shape in metres, about its centre.
struct Geometry {
    enum class Kind {
        Box,
        Capsule,  ///< Along y. A sphere is one that is no higher than it is wide.
        Disc,     ///< About x.
        Hull,
        Triangles,
    };

    Kind kind = Kind::Box;
    Vec3 halfSize = kZero;  ///< Of the first three kinds.
    MeshPtr mesh;           ///< Of the last two, with what follows.
    unsigned meshVersion = 0;
    Vec3 meshScale = kOne;

    bool operator==(const Geometry&) const = default;
};

}  // namespace kb
