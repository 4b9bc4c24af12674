#pragma once

#include "engine/math/color.h"

namespace kb {

class Scene;

/// The light, sky and air of a scene. The defaults are a clear day.
struct Environment {
    Vec3 toSun{-0.48f, 0.72f, -0.5f};  ///< By night, to the moon.
    Color sunColor{0.47f, 0.43f, 0.32f};
    Color skyLight{0.70f, 0.74f, 0.83f};     ///< Falls on whatever faces up, in sun or shade.
    Color groundLight{0.63f, 0.62f, 0.62f};  ///< Falls on whatever faces down.

    Color zenith = rgb(0x2F7FE0);
    Color horizon = rgb(0xCFE5F5);  ///< Also the colour of the fog.
    Color ground = rgb(0x46484E);   ///< As glossy things reflect it.
    Color clouds = kWhite;          ///< Alpha 0 is a clear sky.
    Color hills = rgb(0x6F9FBC);    ///< The far ridges all round the horizon; alpha 0 is none.
    float stars = 0;                ///< Their brightness, 0..1.

    float fogStart = 60;  ///< metres
    float fogEnd = 480;   ///< metres; a nearer far clip draws both in.

    bool indoors = false;  ///< Glossy things reflect a studio's soft boxes instead of sky and skyline.

    static Environment day() { return {}; }
    static Environment night();
    static Environment studio();

    bool operator==(const Environment&) const = default;
};

Environment lerp(const Environment& from, const Environment& to, float t);

/// The scene's own, to read or to assign.
Environment& environmentOf(Scene& scene);
/// The same with the effect of a running Light of kind Sun.
Environment effectiveEnvironment(Scene& scene);

}  // namespace kb
