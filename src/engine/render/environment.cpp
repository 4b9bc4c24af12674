/*
 * Holds one Environment for each scene and derives from it the one to draw with.
 * effectiveEnvironment works on a copy, so a sun's effect never builds up in the scene's own
 * settings from call to call. The sun's intensity blends that copy towards the night preset
 * through lerp.
 */
#include "engine/render/environment.h"

#include "engine/render/light.h"

namespace kb {
namespace {

// The intensity of a sun at which the scene is wholly night.
constexpr float kNightIntensity = 0.1f;

struct SceneEnvironment : SceneSystem, Environment {
    explicit SceneEnvironment(Scene&) {}
};

}  // namespace

Environment Environment::night() {
    return {.toSun{0.45f, 0.5f, 0.74f},
            .sunColor{0.07f, 0.09f, 0.14f},
            .skyLight{0.30f, 0.33f, 0.45f},
            .groundLight{0.29f, 0.26f, 0.28f},
            .zenith = rgb(0x050A1E),
            .horizon = rgb(0x232C4E),
            .ground = rgb(0x0B0C12),
            .clouds = rgb(0x323A5C, 0.55f),
            .hills = rgb(0x10162E),
            .stars = 1,
            .fogStart = 40,
            .fogEnd = 420};
}

Environment Environment::studio() {
    return {.toSun{-0.3f, 0.85f, -0.43f},
            .sunColor{0.42f, 0.41f, 0.39f},
            .skyLight{0.66f, 0.67f, 0.70f},
            .groundLight{0.36f, 0.37f, 0.41f},
            .zenith = rgb(0x0C0F16),
            .horizon = rgb(0x2B3342),
            .ground = rgb(0x14171D),
            .clouds = kClear,
            .hills = kClear,
            .fogStart = 12,
            .fogEnd = 40,
            .indoors = true};
}

Environment lerp(const Environment& from, const Environment& to, float t) {
    // Starting from a copy leaves `indoors` as it is in `from`; a new field of Environment does
    // the same until it is listed below.
    Environment mix = from;
    for (Color Environment::*color :
         {&Environment::sunColor, &Environment::skyLight, &Environment::groundLight, &Environment::zenith,
          &Environment::horizon, &Environment::ground, &Environment::clouds, &Environment::hills}) {
        mix.*color = lerp(from.*color, to.*color, t);
    }
    for (float Environment::*number : {&Environment::stars, &Environment::fogStart, &Environment::fogEnd}) {
        mix.*number = lerp(from.*number, to.*number, t);
    }
    mix.toSun = lerp(from.toSun, to.toSun, t);
    return mix;
}

Environment& environmentOf(Scene& scene) {
    return scene.system<SceneEnvironment>();
}

Environment effectiveEnvironment(Scene& scene) {
    Environment environment = environmentOf(scene);
    // The first running sun decides; any others are ignored.
    for (const Light* light : Light::runningIn(scene)) {
        if (light->kind != LightKind::Sun) continue;
        environment.toSun = -light->object().forward();
        // The height of the sun over the horizon as a sine: 0 at -0.05 and below, 1 from 0.1 up,
        // and 0.5 at 0.025.
        const float risen = smoothstep(-0.05f, 0.1f, environment.toSun.y);
        environment.sunColor = (environment.sunColor * light->color).shaded(risen);
        // Intensity 1 leaves the day as it is, 0.55 is halfway and 0.1 is full night. Blending
        // comes after the sun's colour is applied, so at full night the moon keeps its own colour
        // and direction.
        environment = lerp(environment, Environment::night(), inverseLerp(1, kNightIntensity, light->intensity));
        break;
    }
    // A blend of two directions is shorter than 1, and the presets are only roughly of that
    // length.
    environment.toSun = normalized(environment.toSun);
    return environment;
}

}  // namespace kb
