#include "engine/render/surroundings.h"

#include "engine/math/random.h"

namespace kb {
namespace {

constexpr int kSize = 256;  // pixels
constexpr Color kHorizon{1, 0, 0, 0}, kZenith{0, 1, 0, 0}, kGround{0, 0, 1, 0}, kHighlight{0, 0, 0, 1};
constexpr float kSkyGain = 1.15f;  // a real sky is brighter than a screen can show
constexpr float kCloudGain = 6;
constexpr float kSoftBoxGain = 7;
constexpr Vec4 kTownLights{1.1f, 0.9f, 0.7f, 0};  // stand in for the clouds by night

/// 1 within `reach` of 0, with a soft edge.
float within(float value, float reach, float softness) {
    return smoothstep(reach + softness, reach - softness, std::abs(value));
}

/// Sky and clouds over a skyline of blocks, whose dark band draws the horizon line along a car's flank.
Color outdoors(Vec3 direction) {
    constexpr int kBlocks = 22;
    Random block(static_cast<int>((std::atan2(direction.x, direction.z) / (2 * kPi) + 0.5f) * kBlocks) % kBlocks);
    const float roof = 0.05f + 0.09f * square(block.unit());
    const Color wall = lerp(kGround, kHorizon, block.range(0.02f, 0.22f));

    const Vec2 overhead = Vec2(direction.x, direction.z) / (std::max(direction.y, 0.0f) + 0.35f);
    const float billow = std::sin(overhead.x * 2.9f + 1.4f * std::sin(overhead.y * 2.3f + 1)) *
                         std::sin(overhead.y * 3.4f + 1.2f * std::sin(overhead.x * 3.7f) + 2);
    Color sky = lerp(kHorizon, kZenith, smoothstep(-0.05f, 0.7f, direction.y));
    const float cloud = smoothstep(0.3f, 0.42f, billow) * billow * smoothstep(0.2f, 0.4f, direction.y);
    const float haze = square(smoothstep(0.45f, 0, direction.y));
    sky = lerp(sky, kHighlight, 0.45f * cloud + 0.12f * haze);

    const Color land = lerp(kGround, wall, smoothstep(-0.06f, 0.02f, direction.y));
    return lerp(land, sky, smoothstep(roof - 0.02f, roof + 0.02f, direction.y));
}

/// A large soft box overhead, a strip on each side of it, and long low panels along the walls.
Color studio(Vec3 direction) {
    const Color room =
        lerp(lerp(kGround, kHorizon, smoothstep(-0.25f, 0, direction.y)), kZenith, smoothstep(0.1f, 0.8f, direction.y));
    if (direction.y <= 0) return room;
    const Vec2 ceiling = Vec2(direction.x, direction.z) / direction.y;
    const float box = within(ceiling.y, 0.42f, 0.06f) * within(ceiling.x, 1.1f, 0.2f) * (0.7f + 0.2f * ceiling.x);
    const float strips = within(std::abs(ceiling.y) - 1.35f, 0.16f, 0.06f) * within(ceiling.x, 2.2f, 0.5f);
    const float panels = smoothstep(0.03f, 0.06f, direction.y) * square(smoothstep(0.42f, 0.03f, direction.y)) *
                         smoothstep(-0.75f, -0.45f, std::sin(3 * std::atan2(direction.x, direction.z)));
    return lerp(room, kHighlight, std::max({box, 0.8f * strips, 0.4f * panels}));
}

Vec4 linear(Color color) {
    return {square(color.r), square(color.g), square(color.b), 0};
}

}  // namespace

Picture makeSurroundings(bool indoors) {
    return Picture::generate(kSize, kSize, [indoors](Vec2 uv) {
        // The picture's rows reach the device in their own order, so v runs downwards here.
        const Vec2 at = Vec2(uv.x, 1 - uv.y) * 2.0f - 1.0f;
        const float squared = std::min(dot(at, at), 1.0f);
        const Vec2 level = at * (2 * std::sqrt(1 - squared));
        return (indoors ? studio : outdoors)({level.x, 1 - 2 * squared, level.y});
    });
}

Mat4 surroundingsPalette(const Environment& environment) {
    const Vec4 highlight = environment.indoors ? Vec4(kSoftBoxGain)
                                               : linear(environment.clouds) * environment.clouds.a * kCloudGain +
                                                     kTownLights * environment.stars;
    // Paled, because a sky of full saturation turns red paint purple.
    const Color zenith = lerp(environment.zenith, environment.horizon, 0.35f);
    return {linear(environment.horizon) * kSkyGain, linear(zenith) * kSkyGain, linear(environment.ground), highlight};
}

}  // namespace kb
