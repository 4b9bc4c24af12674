// The promenade, the beach below it, the surf along the water's edge and the sea, which runs on to the horizon. Nobody
// drives into it: an unseen wall stands in the surf.

#include "content/scenery/barriers.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "content/sounds/effects.h"
#include "content/world/seaside_parts.h"
#include "engine/game.h"
#include "engine/scene/assets.h"
#include "world/props/world_effects.h"

namespace kb::seaside {
namespace {

constexpr float kSouth = world::kSeaside.min.y, kNorth = world::kSeaside.max.y;
constexpr Rect kOcean{{kWaterline - 2, -3000}, {6000, 3500}};  // out past the fog, every way the sea can be seen
constexpr Color kSeaBlue = rgb(0x2F86A8);
constexpr Color kWetSand = rgb(0xA89470);
constexpr float kSurfWidth = 16;  // metres across the strips, from the wet sand out into the shallows
constexpr int kSurfStrips = 3;

/// 0 to 1, smooth, repeating every `cells` across the picture.
float ripple(Vec2 uv, int cells, float phase) {
    return 0.5f + 0.25f * std::sin((uv.x * cells + 0.3f * std::sin(uv.y * kPi * 4)) * 2 * kPi + phase) +
           0.25f * std::sin((uv.y * cells * 2 + uv.x * 3) * 2 * kPi);
}

TexturePtr shared(Game& game, std::string_view name, int columns, int rows, auto shade) {
    return game.assets().get<Texture>(
        std::string(name), [&] { return std::make_shared<Texture>(Picture::generate(columns, rows, shade)); });
}

/// A band of foam across the middle of v, frayed along u.
TexturePtr foam(Game& game) {
    return shared(game, "surf foam", 128, 64, [](Vec2 uv) {
        const float edge = 0.06f * std::sin(uv.x * 2 * kPi * 5) + 0.04f * std::sin(uv.x * 2 * kPi * 13 + 1);
        const float across = std::abs(uv.y - 0.5f - edge);
        return kWhite.withAlpha(smoothstep(0.2f, 0.04f, across) * 0.9f);
    });
}

/// Lace: holes that come and go as the mask slides over the foam.
TexturePtr lace(Game& game) {
    return shared(game, "surf lace", 64, 64, [](Vec2 uv) {
        return kWhite.withAlpha(0.55f + 0.45f * smoothstep(0.1f, 0.35f, ripple(uv, 4, 0) * ripple({uv.y, uv.x}, 3, 2)));
    });
}

/// Light and dark bands of water, to be laid on in the world.
TexturePtr ripples(Game& game) {
    return shared(game, "sea ripples", 64, 64, [](Vec2 uv) { return kWhite.shaded(0.82f + 0.18f * ripple(uv, 2, 0)); });
}

/// Flat water over the whole ocean, just under the shallows' edge.
Object& addWater(Object& parent, std::string_view name, MaterialPtr material) {
    const Vec2 middle = kOcean.center();
    Object& water = parent.addChild(name, {middle.x, kSeaLevel, middle.y});
    auto& renderer = water.add<MeshRenderer>(MeshBuilder().floor(kZero, kOcean.size()).build(), std::move(material));
    renderer.castsShadows = false;
    renderer.mergeable = false;
    return water;
}

/// Three strips of surf in one mesh, each its own material and its own phase of the waves.
void addSurf(Object& parent) {
    Game& game = parent.scene().game();
    Object& surf = parent.addChild("Surf", {kWaterline - kSurfWidth / 2 + 2, 0, (kSouth + kNorth) / 2});
    MeshBuilder mesh;
    std::vector<MaterialPtr> materials;
    const float length = kNorth - kSouth;
    for (int strip = 0; strip < kSurfStrips; ++strip) {
        const float y = 0.05f + 0.012f * strip, half = kSurfWidth / 2;
        // u runs along the shore, v from the sea (0) up the beach (1).
        mesh.slot(strip).quad({half, y, -length / 2}, {-half, y, -length / 2}, {-half, y, length / 2},
                              {half, y, length / 2});
        MaterialPtr material = materials::blended(rgb(0xf4fbff, 1 - 0.12f * strip), foam(game));
        material->shading = Shading::Lit;
        material->textureScale = {length / (30.0f + 7 * strip), 1};
        material->maskTexture = lace(game);
        material->patternTexture = ripples(game);
        materials.push_back(std::move(material));
    }
    auto& renderer = surf.add<MeshRenderer>(mesh.build(), std::move(materials));
    renderer.castsShadows = false;
    renderer.mergeable = false;
    for (int strip = 0; strip < kSurfStrips; ++strip) {
        auto& waves = surf.add<WaveAnimation>();
        waves.index = strip;
        waves.offset = 0.33f * strip;
        waves.fadeSpeed = 3;
        waves.baseRotation = 90;  // so that the ripples lie across x, towards the shore
    }
}

/// Parasols, loungers and a lifeguard's chair on the sand.
void addBeachThings(Scenery& scenery) {
    constexpr Color kCanvas[] = {rgb(0xE8473C), rgb(0x2D8BD8), rgb(0xF2C230), rgb(0xF4F1EA), rgb(0x2BB08A)};
    Random random = scenery.at({kPromenadeEast, 0, kSouth}).random();
    for (float z = kSouth + 30; z < kNorth - 20; z += 9) {
        if (std::abs(z - 370) < 40) continue;  // the way down from the promenade's end
        const Vec3 foot(kPromenadeEast + 14 + random.range(0, 40), 0.03f, z + random.range(-3, 3));
        const Site site = scenery.at(foot, random.range(0, 360));
        shapes::pole(site.draw(Skin::Fixture, kWhite), kZero, kUp * 2.3f, 0.04f);
        const Color canvas = pick(random, kCanvas);
        site.draw(Skin::Plain, canvas).cone(kUp * 2.0f, kUp * 2.6f, 1.5f, 0.05f, 10);
        site.solid(kZero, {0.2f, 2.3f, 0.2f});
        for (const float side : {-1.0f, 1.0f}) {
            shapes::block(site.draw(Skin::Detail, kWhite), {side * 1.1f, 0.25f, 0.6f}, {0.6f, 0.12f, 1.8f});
        }
        site.blot({3.2f, 3.2f}, 0.25f);
    }
    // The lifeguard watches from a tall white chair.
    const Site chair = scenery.at({kPromenadeEast + 45, 0.03f, 520}, 90);
    for (const float x : {-0.8f, 0.8f}) {
        for (const float z : {-0.8f, 0.8f})
            shapes::pole(chair.draw(Skin::Fixture, kWhite), {x, 0, z}, {x * 0.6f, 3, z * 0.6f}, 0.07f, 1, 4);
    }
    shapes::block(chair.draw(Skin::Plain, rgb(0xE8473C)), {0, 3, 0}, {1.4f, 0.9f, 1.4f});
    chair.solid(kZero, {1.6f, 3.9f, 1.6f});
}

/// Breakwaters of heaped rock at both ends of the beach, out into the water, that close the bay.
void addBreakwaters(Scenery& scenery) {
    constexpr Color kRock = rgb(0x8C8A84);
    for (const float z : {kSouth + 4, kNorth - 4}) {
        Random random = scenery.at({kPromenadeEast, 0, z}).random();
        for (float x = kPromenadeEast + 10; x < kWaterline + 40; x += random.range(2.5f, 4)) {
            const float size = x > kWaterline ? random.range(1.8f, 2.8f) : random.range(1.2f, 2);
            const Vec3 middle(x, (x > kWaterline ? kSeaLevel : 0) + size * 0.3f, z + random.range(-1.5f, 1.5f));
            scenery.draw(Skin::Plain, kRock.shaded(random.range(0.85f, 1.1f)), middle)
                .ellipsoid(middle, {size, size * 0.7f, size * 1.1f}, 6);
        }
        const float from = kPromenadeEast + 8, to = kWaterline - 2;  // to the unseen wall in the surf
        scenery.at({(from + to) / 2, 0, z}).solid(kZero, {to - from, 2, 3});
    }
}

/// Paving, lamps, benches and pines along the top of the beach.
void addPromenade(Scenery& scenery) {
    const float middle = (kPromenadeWest + kPromenadeEast) / 2;
    addPatch(scenery, paths::loop({{kPromenadeWest, kSouth + 4}, {kPromenadeEast, kNorth - 4}}, 4, 0.02f),
             Surface::Blocks);
    const Path line{{middle, 0, kSouth + 10}, {middle, 0, kNorth - 10}};
    for (const Pose& pose : paths::every(line, 30)) {
        const Site site = scenery.at(pose);
        addStreetLamp(site.at({kPromenadeEast - middle - 1, 0.02f, 0}, 0));
        addBench(site.at({kPromenadeEast - middle - 2.5f, 0.02f, 8}, 90));
        if (std::abs(pose.position.z - 370) > 50) addTree(site.at({kPromenadeWest - middle - 3, 0, 0}), Tree::Pine);
    }
    addSignboard(scenery.at({kPromenadeWest + 2, 0.02f, 410}, 90), "해수욕장  Beach", {6, 1.2f}, 2.6f);

    // A kiosk for ice cream and cold drinks, under a striped awning.
    const Site kiosk = scenery.at({kPromenadeWest - 6, 0, 470}, 90);
    shapes::block(kiosk.draw(Skin::Plain, rgb(0xF4EFE4)), kZero, {7, 3, 4});
    shapes::block(kiosk.draw(Skin::Plain, rgb(0x2D8BD8)), {0, 3, 0}, {7.4f, 0.35f, 4.4f});
    for (int stripe = 0; stripe < 7; ++stripe) {
        shapes::block(kiosk.draw(Skin::Detail, stripe % 2 ? kWhite : rgb(0xE8473C)), {-3 + stripe, 2.5f, 2.9f},
                      {1, 0.08f, 1.8f});
    }
    addBoard(kiosk, "아이스크림  Ice cream", {0, 2.2f, 2.02f}, {4, 0.5f}, rgb(0xE8473C));
    kiosk.solid(kZero, {7, 3, 4});
    kiosk.shade({7, 4}, 1.2f, 0.4f);
}

}  // namespace

Shore addShore(Object& parent, Scenery& scenery) {
    Game& game = parent.scene().game();
    // The sand, from the promenade to the water's edge and down under the water.
    addGround(scenery, {{kPromenadeEast, kSouth}, {kWaterline - 14, kNorth}}, Surface::Sand, world::kMeadow);
    for (float z = kSouth; z < kNorth; z += 80) {
        const float to = std::min(z + 80, kNorth);
        scenery.draw(Skin::Grain, kWetSand, {kWaterline, 0, z + 40})
            .quad({kWaterline - 14, world::kMeadow, z}, {kWaterline - 14, world::kMeadow, to},
                  {kWaterline + 10, -0.7f, to}, {kWaterline + 10, -0.7f, z});
    }
    addSolidAlong(scenery, {{kWaterline - 2, 0, kSouth - 10}, {kWaterline - 2, 0, kNorth + 10}}, 1, 6);
    addPromenade(scenery);

    Object& beachSet = parent.addChild("BeachSet");
    addSurf(beachSet);
    // The waves are heard along the sand and from the promenade.
    for (const float z : {kSouth + 110, (kSouth + kNorth) / 2, kNorth - 110}) {
        AudioSource& source =
            sounds::addSource(beachSet.addChild("SurfSound", {kWaterline, 0.5f, z}), SoundEffect::Surf);
        source.playOnEnable = true;
        source.spatialBlend = 1;
        source.minDistance = 30;
        source.maxDistance = 220;
    }
    Scenery things(beachSet.addChild("Things"));
    addBeachThings(things);
    addBreakwaters(things);
    things.finish();

    MaterialPtr near = materials::matt(kSeaBlue);
    near->patternTexture = ripples(game);
    near->patternMatrix = compose(kZero, kNoRotation, Vec3(1 / 14.0f));
    Object& nearSea = addWater(parent, "sea2", near);
    Object& openSea = addWater(parent, "sea", materials::matt(kSeaBlue.shaded(0.95f)));

    // A long blaze of light on the water, out towards the sun.
    Object& glint = parent.addChild("SeaGlint", {kWaterline + 110, kSeaLevel + 0.05f, 420});
    MaterialPtr blaze = materials::additive(rgb(0xfff6d8, 0.35f), game.assets().get<Texture>("sea glint", [] {
        auto texture = std::make_shared<Texture>(Picture::generate(
            64, 64, [](Vec2 uv) { return kWhite.withAlpha(smoothstep(0.5f, 0.1f, distance(uv, Vec2(0.5f)))); }));
        texture->repeats = false;
        return texture;
    }));
    glint.add<MeshRenderer>(MeshBuilder().floor(kZero, {120, 36}).build(), blaze).castsShadows = false;

    beachSet.setActive(false);
    nearSea.setActive(false);
    return {beachSet, nearSea, openSea, glint};
}

}  // namespace kb::seaside
