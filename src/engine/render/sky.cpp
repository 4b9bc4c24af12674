/*
 * Builds the sky around the viewer from four meshes: dome, lights, clouds and hills, listed from
 * back to front. They are rebuilt only when the environment differs from the one last built, and
 * layers() leaves out those that stay empty. Directions serve as positions, so everything lies at
 * a distance of about 1. Random numbers start from fixed seeds, so a rebuild puts stars and clouds
 * back in the same places.
 */
#include "engine/render/sky.h"

#include "engine/math/random.h"
#include "engine/render/sprites.h"

namespace kb {
namespace {

// Closer together near the horizon, where the gradient of buildDome() is steepest.
constexpr float kDomeRings[] = {0, 2, 5, 9, 14, 20, 28, 38, 52, 70, 90};  // degrees above the horizon
constexpr int kDomeSectors = 24;
constexpr int kStarCount = 350;
constexpr int kCloudCount = 20;
constexpr int kCloudShapes = 4;  // one above the other in the texture
constexpr int kHillSectors = 180;

struct Ridge {
    float height;  ///< degrees
    float haze;    ///< How much of the horizon's colour veils its crest.
};
constexpr Ridge kRidges[] = {{6.5f, 0.4f}, {4.2f, 0}};  // far to near

Quat facing(float bearing, float elevation) {
    return euler(-elevation, bearing, 0);
}

/// Adds a band right round the sky; `vertexAt(bearing, row)` gives its rows from the bottom up.
void addBand(Mesh& mesh, int sectors, int rows, auto vertexAt) {
    std::vector<Vertex>& vertices = mesh.editVertices();
    // One column more than there are sectors closes the ring. The modulo gives it the bearing 0
    // again, so it meets the first column exactly.
    for (int sector = 0; sector <= sectors; ++sector) {
        for (int row = 0; row < rows; ++row) {
            const auto here = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(vertexAt(360.0f * (sector % sectors) / sectors, row));
            if (sector == 0 || row == 0) continue;
            // Offsets back to the corners of the quad that ends at this vertex. With two rows and
            // `here` at 3 the triangles are 0, 1, 3 and 0, 3, 2.
            for (int back : {rows + 1, rows, 0, rows + 1, 0, 1}) mesh.editSlots().back().push_back(here - back);
        }
    }
}

// `reach` is half the sprite's size at distance 1, so 0.2 covers about 11 degrees to each side.
void addSkySprite(Mesh& mesh, Quat place, Vec2 reach, Color color, const Rect& uv = {{0, 0}, {1, 1}}) {
    addSprite(mesh, place * kForward, place * kRight * reach.x, place * kUp * reach.y, color, uv);
}

/// Heaps of round puffs on a flat base, shaded from below.
TexturePtr makeCloudTexture() {
    constexpr int kPuffs = 22;
    constexpr float kAspect = 3;
    Random random(5);
    std::vector<Vec3> puffs;  // x, y and radius, in heights of a shape
    for (int i = 0; i < kCloudShapes * kPuffs; ++i) {
        const float x = random.range(-1, 1);
        // Puffs shrink and sink towards the ends: bulk is 1 in the middle and 0.15 at x = 1 or -1.
        const float bulk = 1 - 0.85f * std::abs(x);
        puffs.push_back({x * 1.12f, 0.24f + random.range(0, 0.34f) * bulk, 0.13f + random.range(0.06f, 0.26f) * bulk});
    }
    auto texture = std::make_shared<Texture>(Picture::generate(240, 80 * kCloudShapes, [&](Vec2 uv) {
        // The texture is four strips of 240 by 80 pixels. A v of 0.3 falls in shape 1, at 0.2 of
        // its height.
        const int shape = static_cast<int>(uv.y * kCloudShapes);
        const Vec2 at((uv.x - 0.5f) * kAspect, uv.y * kCloudShapes - shape);
        float density = 0;
        float upward = 0;
        for (int i = shape * kPuffs; i < (shape + 1) * kPuffs; ++i) {
            const Vec2 offset = (at - Vec2(puffs[i])) / puffs[i].z;
            const float inside = square(std::max(1 - dot(offset, offset), 0.0f));
            density += inside;
            upward += inside * offset.y;
        }
        // The mean height within the puffs, weighted by density, brightens their upper sides. The
        // 0.05 avoids a division by zero where there is no puff.
        const float lit = smoothstep(0.05f, 0.55f, at.y + 0.3f * upward / (density + 0.05f));
        // The second factor cuts off all below a tenth of the height, which makes the flat base.
        return lerp(rgb(0xCBDCF0), kWhite, lit)
            .withAlpha(smoothstep(0.02f, 0.45f, density) * smoothstep(0.1f, 0.27f, at.y));
    }));
    // Repeating would let the top and bottom strips bleed into each other at the edges, and
    // smaller levels would mix neighbouring shapes.
    texture->repeats = texture->mipmapped = false;
    return texture;
}

}  // namespace

Sky::Sky()
    : plain_(materials::unlit()),
      light_(materials::additive(kWhite, makeHalo())),
      cloud_(materials::blended(kWhite, makeCloudTexture())) {
    for (const MaterialPtr& material : {plain_, light_, cloud_}) material->fogged = false;
}

std::vector<DrawItem> Sky::layers(Environment environment) {
    // Each view draws the fog in to its own far clip, and the sky does not show it: a mirror's view builds nothing
    // anew.
    environment.fogStart = environment.fogEnd = 0;
    if (built_ != environment) {
        built_ = environment;
        // All four are emptied, even those not built again, so that nothing is left of the former
        // environment.
        for (Mesh* mesh : {&dome_, &lights_, &clouds_, &hills_}) clearSprites(*mesh);
        buildDome(environment);
        if (!environment.indoors) buildLights(environment);
        if (environment.clouds.a > 0) buildClouds(environment);
        if (environment.hills.a > 0) buildHills(environment);
    }
    // The items point into this Sky, so they must not outlive it, and a call with another
    // environment changes the meshes under them.
    std::vector<DrawItem> items{{&dome_, 0, plain_.get()},
                                {&lights_, 0, light_.get()},
                                {&clouds_, 0, cloud_.get()},
                                {&hills_, 0, plain_.get()}};
    std::erase_if(items, [](const DrawItem& item) { return item.mesh->vertices().empty(); });
    return items;
}

void Sky::buildDome(const Environment& environment) {
    addBand(dome_, kDomeSectors, std::size(kDomeRings), [&](float bearing, int ring) {
        const Vec3 direction = facing(bearing, kDomeRings[ring]) * kForward;
        // Up to a height of 0.03 the horizon's colour is plain; straight up the blend reaches
        // about 0.96 of the zenith's.
        const float height = 1 - std::exp(-std::max(direction.y - 0.03f, 0.0f) * 3.4f);
        const float glare = environment.indoors ? 0 : std::pow(clamp01(dot(direction, environment.toSun)), 6.0f);
        const Color sky = lerp(environment.horizon, environment.zenith, height);
        return Vertex{.position = direction, .color = lerp(sky, kWhite, glare * height * environment.sunColor.r)};
    });
}

void Sky::buildLights(const Environment& environment) {
    Random random(11);
    for (int i = 0; environment.stars > 0 && i < kStarCount; ++i) {
        // Directions below the horizon are mirrored upwards, so no star is wasted, and those close
        // to the horizon fade out.
        const Vec3 direction = random.direction();
        const float brightness =
            environment.stars * random.range(0.3f, 1) * smoothstep(0.05f, 0.3f, std::abs(direction.y));
        addSkySprite(lights_, lookRotation({direction.x, std::abs(direction.y), direction.z}),
                     Vec2(random.range(0.004f, 0.008f)), kWhite.withAlpha(brightness));
    }
    // `stars` also turns the sun into a moon: at 0 the disc is warm with a radius of 0.2, at 1
    // bluish with 0.09. The second, half as large, adds a brighter core, and both vanish once the
    // direction sinks to the horizon.
    const Color disc = lerp(rgb(0xFFF4D6), rgb(0xDDE6FF), environment.stars);
    const float radius = lerp(0.2f, 0.09f, environment.stars);
    for (float scale : {1.0f, 0.5f}) {
        addSkySprite(lights_, lookRotation(environment.toSun), Vec2(radius * scale),
                     disc.withAlpha(smoothstep(0, 0.08f, environment.toSun.y)));
    }
}

void Sky::buildClouds(const Environment& environment) {
    Random random(3);
    for (int i = 0; i < kCloudCount; ++i) {
        // Lower clouds are further away: smaller, flatter and fainter. The golden angle spreads them evenly.
        const float nearness = square((i + 1.0f) / kCloudCount);
        const float width = lerp(0.13f, 0.27f, nearness) * random.range(0.8f, 1.25f);
        // Clouds take the texture's shapes in turn: cloud 5 uses shape 1, with v from 0.25 to 0.5.
        const Vec2 row(i % kCloudShapes, i % kCloudShapes + 1);
        addSkySprite(clouds_, facing(i * 137.5f, lerp(7, 32, nearness)), {width, width * lerp(0.26f, 0.36f, nearness)},
                     environment.clouds.withAlpha(environment.clouds.a * lerp(0.75f, 0.95f, nearness)),
                     {{0, row.x / kCloudShapes}, {1, row.y / kCloudShapes}});
    }
}

void Sky::buildHills(const Environment& environment) {
    for (const Ridge& ridge : kRidges) {
        // The alpha of the hills is a strength, not transparency: at 1 the far ridge takes 0.6 of
        // their colour and the near one all of it.
        const Color crest = lerp(environment.horizon, environment.hills, (1 - ridge.haze) * environment.hills.a);
        addBand(hills_, kHillSectors, 2, [&](float bearing, int row) {
            float outline = 0.62f;
            // Whole numbers of waves make the outline meet itself after a full turn, and the
            // ridge's height shifts them so that the two ridges differ. The waves add up to at
            // most 0.39, so the outline stays above 0.
            for (int waves : {3, 7, 13, 23, 41}) {
                outline += std::sin(radians(bearing) * waves + ridge.height * square(waves)) * 0.75f / (waves + 1);
            }
            // Row 0 lies on the horizon in its colour. Row 1 is the crest, nearer to the crest's
            // colour the higher it rises.
            return Vertex{.position = facing(bearing, row * ridge.height * outline) * kForward,
                          .color = lerp(environment.horizon, crest.withAlpha(1), row * (0.4f + 0.6f * outline))};
        });
    }
}

}  // namespace kb
