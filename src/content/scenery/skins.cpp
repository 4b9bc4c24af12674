/*
 * Turns a skin and an hour into a shared material and sets up a renderer with it. dress() is the
 * way in: it fetches the material by name from the game's assets, with makeMaterial() as the
 * recipe, then sets draw distance and shadows from the skin. Several rules compare places in the
 * Skin enum, so its order matters as much as its names.
 */
#include "content/scenery/skins.h"

#include <fmt/core.h>

#include "content/scenery/textures.h"
#include "engine/game.h"
#include "engine/render/sprites.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

/// By day, upright things get some light back from the street; without it a town seen against the sun is drab.
MaterialPtr brightened(MaterialPtr material, Hour hour) {
    // Changes the material that was passed in, so hand over one that has just been made and not
    // one that others use.
    if (hour == Hour::Day) material->emissionColor = {0.13f, 0.125f, 0.11f};
    return material;
}

MaterialPtr facade(Assets& assets, std::string_view art, Hour hour) {
    const TexturePtr texture = assets.art(art);
    if (hour == Hour::Day) return brightened(materials::matt(kWhite, texture), hour);
    // The same painting serves twice: as the surface, and as the source from which the lit windows
    // are picked. kFacadeCells must agree with the windows painted in it, or one window would get
    // several lights.
    return materials::emissive(kWhite, kWhite, texture, textures::litWindows(Assets::artPicture(art), kFacadeCells));
}

MaterialPtr seeThrough(TexturePtr texture) {
    MaterialPtr material = materials::blended(kWhite, std::move(texture));
    // Set after the blended material is made, so that glass and railings take on the light of the
    // scene.
    material->shading = Shading::Lit;
    return material;
}

MaterialPtr makeMaterial(Assets& assets, Skin skin, Hour hour) {
    using namespace materials;
    // Grain and Coating ask for this texture under one name, so they share it. Being a lambda, it
    // costs nothing for the other skins.
    const auto grain = [&] { return assets.get<Texture>("scenery/grain", textures::grain); };
    // Has a case for each skin and no default. A new skin needs one too, because dress() uses the
    // result without testing for null.
    switch (skin) {
        case Skin::Plain:
        case Skin::Fixture:
        case Skin::Detail: return brightened(matt(), hour);
        case Skin::Lamp: return unlit();
        case Skin::Grain: return matt(kWhite, grain());
        case Skin::Slabs:
        case Skin::Masonry: return matt(kWhite, assets.get<Texture>("scenery/slab", textures::slab));
        case Skin::Blocks: return matt(kWhite, textures::blocks());
        case Skin::Grass: return matt(kWhite, textures::grass());
        case Skin::Flats: return facade(assets, "scenery/flats", hour);
        case Skin::Brick: return facade(assets, "scenery/brick", hour);
        case Skin::Tiled: return facade(assets, "scenery/tiled", hour);
        case Skin::Office: return facade(assets, "scenery/office", hour);
        case Skin::Curtain: return facade(assets, "scenery/curtain", hour);
        case Skin::Shops:
            // Shop fronts glow a little even by day, at 0.2 of white, and at 0.65 by night, with
            // the picture over both.
            return emissive(kWhite, kWhite.shaded(hour == Hour::Day ? 0.2f : 0.65f), assets.art("scenery/shops"));
        case Skin::Leaves: return brightened(cutout(textures::leafClump()), hour);
        case Skin::Thicket: return matt(kWhite, textures::thicket());
        case Skin::Fence: return seeThrough(assets.art("scenery/fences"));
        case Skin::Pane: return seeThrough(nullptr);
        case Skin::Signs: {
            // Signs reflect headlamps, so they are as bright at night and against the sun.
            MaterialPtr signs = unlit(kWhite, assets.art("scenery/signs"));
            signs->blending = Blending::Cutout;
            return signs;
        }
        case Skin::Coating: return decal(Decal::Paving, kWhite, grain());
        case Skin::Paint: return decal(Decal::Marking, kWhite, textures::stripe());
        case Skin::Stencil: return decal(Decal::Stain, kWhite, assets.art("scenery/signs"));
        case Skin::Shade: return decal(Decal::Shadow, rgb(0x0A1020), textures::blot());
        case Skin::LightPool: return decal(Decal::LightPool, kWhite, makeSoftSpot());
    }
    return nullptr;
}

/// In metres.
float reachOf(Skin skin) {
    // Small or thin things vanish first. The default covers what shapes the view from afar, such
    // as ground, facades and roofs, which would leave holes if it disappeared.
    switch (skin) {
        case Skin::Detail: return 70;
        case Skin::Signs:
        case Skin::Stencil:
        case Skin::Fence:
        case Skin::Pane:
        case Skin::Shade: return 130;
        case Skin::Paint:
        case Skin::Masonry:
        case Skin::Fixture:
        case Skin::Leaves: return 240;
        default: return std::numeric_limits<float>::infinity();
    }
}

}  // namespace

void dress(MeshRenderer& renderer, Skin skin, Hour hour) {
    Assets& assets = renderer.game().assets();
    // The hour is part of the name because the same skin differs by day and night: Lamp at night
    // is "scenery/skin 3 1". Without it the first hour asked for would serve both.
    const std::string name = fmt::format("scenery/skin {} {}", static_cast<int>(skin), static_cast<int>(hour));
    renderer.materials = {assets.get<Material>(name, [&] { return makeMaterial(assets, skin, hour); })};
    renderer.drawDistance = reachOf(skin);
    // Leaves out the run from Lamp to Grass: lamps, and ground with nothing below it to shade. A
    // skin inserted between those two loses its shadow as well.
    renderer.castsShadows = renderer.materials[0]->solid() && (skin < Skin::Lamp || skin > Skin::Grass);
    renderer.mergeable = false;
}

}  // namespace kb
