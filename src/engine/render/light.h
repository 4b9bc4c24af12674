#pragma once

#include "engine/math/color.h"
#include "engine/render/roster.h"

namespace kb {

enum class LightKind {
    Point,
    Spot,  ///< Along its object's z axis.
    /// Takes over from the environment's sun, shining along its object's z axis. As its intensity falls from 1 to 0.1
    /// the environment turns to night.
    Sun,
};

/// Lights lit surfaces, while it is enabled. Only the few lamps nearest the camera count, and each is costly: a row of
/// street lamps is better made of Glow and light pool decals.
class Light : public Rostered<Light> {
public:
    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1;
    float range = 10;      ///< metres
    float spotAngle = 60;  ///< Degrees, from edge to edge.

    Light() = default;
    explicit Light(LightKind lightKind) : kind(lightKind) {}
};

/// A halo round a lamp: a soft spot of light that faces the camera. Hundreds cost little.
class Glow : public Rostered<Glow> {
public:
    Color color;               ///< Its alpha is its strength.
    float size = 1;            ///< Metres across.
    bool directional = false;  ///< Seen only from the side to which its object's z axis points.

    Glow() = default;
    Glow(Color glowColor, float diameter) : color(glowColor), size(diameter) {}
};

}  // namespace kb
