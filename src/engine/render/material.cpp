/*
 * Gives access to material fields by property name, and builds ready-made materials. The named
 * accessors all go through field(), which searches a table of name and member pointer for the type
 * concerned. The factories fill in a Material and hand it out through share(), and several start
 * from another factory's result and adjust it.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include "engine/scene/miss.h"

namespace kb {
namespace {

// One table entry: a name and the member it stands for. The member's type is part of the entry's
// type, so each table serves a single type of value.
template <class T>
struct Property {
    std::string_view name;
    T Material::*field;
};

// Two names may lead to one member: setting "_Color" also changes what "_MainColor" reads.
constexpr Property<Color> kColors[] = {
    {"_MainColor", &Material::mainColor},         {"_Color", &Material::mainColor},
    {"_TintColor", &Material::tintColor},         {"_TargetColor", &Material::waveColor},
    {"_EmissionColor", &Material::emissionColor},
};
constexpr Property<float> kNumbers[] = {
    {"_Cutout", &Material::cutoff},
    {"_Gloss", &Material::gloss},
    {"_Metallic", &Material::metallic},
    {"_WaveOffset", &Material::waveOffset},
};
constexpr Property<Vec3> kVectors[] = {{"_StartPos", &Material::waveStart}};
// "_Cutout" stands in three tables: as a number it is the cutoff, as a texture the mask, and as an
// offset the mask's offset. The setter that is called decides which one is meant.
constexpr Property<TexturePtr> kTextures[] = {
    {"_MainTex", &Material::mainTexture},
    {"_EmissionTex", &Material::emissionTexture},
    {"_Cutout", &Material::maskTexture},
    {"_PatternTex", &Material::patternTexture},
};
constexpr Property<Vec2> kTextureOffsets[] = {{"_MainTex", &Material::textureOffset},
                                              {"_Cutout", &Material::maskOffset}};
constexpr Property<Mat4> kMatrices[] = {{"_WavesBaseMatrix", &Material::patternMatrix}};

// Returns a reference to the member itself, so the setters assign through it; from a const
// material it is a const reference. An unknown name throws before anything is changed.
auto& field(auto& material, const auto& properties, std::string_view name) {
    for (const auto& property : properties) {
        if (property.name == name) return material.*property.field;
    }
    throw Miss(fmt::format("no property \"{}\" in material \"{}\"", name, material.name));
}

// Callers name just the fields that differ, in the order Material declares them, as designated
// initialisers require. The others keep the defaults from the struct.
MaterialPtr share(Material material) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace

Color Material::color(std::string_view property) const {
    return field(*this, kColors, property);
}

void Material::setColor(std::string_view property, Color value) {
    field(*this, kColors, property) = value;
}

void Material::setNumber(std::string_view property, float value) {
    field(*this, kNumbers, property) = value;
}

void Material::setVector(std::string_view property, Vec3 value) {
    field(*this, kVectors, property) = value;
}

void Material::setTexture(std::string_view property, TexturePtr value) {
    field(*this, kTextures, property) = std::move(value);
}

void Material::setTextureOffset(std::string_view property, Vec2 value) {
    field(*this, kTextureOffsets, property) = value;
}

void Material::setMatrix(std::string_view property, const Mat4& value) {
    field(*this, kMatrices, property) = value;
}

namespace materials {

// Gloss 0 is the cheapest surface to draw.
MaterialPtr matt(Color color, TexturePtr texture) {
    return glossy(color, 0, std::move(texture));
}

MaterialPtr glossy(Color color, float gloss, TexturePtr texture) {
    return share({.mainColor = color, .mainTexture = std::move(texture), .gloss = gloss});
}

MaterialPtr metal(Color color, float gloss) {
    return share({.mainColor = color, .gloss = gloss, .metallic = 1});
}

MaterialPtr chrome() {
    return metal(rgb(0xF2F4F7), 1);
}

MaterialPtr paint(Color color, float metallic) {
    return share({.shading = Shading::Paint, .mainColor = color, .gloss = 1, .metallic = metallic});
}

MaterialPtr glass(Color color) {
    // The default alpha of 0.6 gives a blended pane; at 1 it is opaque, so solid() holds and it
    // counts as hiding what is behind it.
    const Blending blending = color.a < 1 ? Blending::Alpha : Blending::Opaque;
    return share({.shading = Shading::Glass, .blending = blending, .mainColor = color, .gloss = 1});
}

MaterialPtr cutout(TexturePtr texture, Color color) {
    return share(
        {.blending = Blending::Cutout, .twoSided = true, .mainColor = color, .mainTexture = std::move(texture)});
}

MaterialPtr emissive(Color color, Color emission, TexturePtr texture, TexturePtr emissionTexture) {
    // The surface stays lit by its surroundings, and the emission comes on top of that.
    MaterialPtr material = matt(color, std::move(texture));
    material->emissionColor = emission;
    material->emissionTexture = std::move(emissionTexture);
    return material;
}

MaterialPtr unlit(Color color, TexturePtr texture) {
    return share({.shading = Shading::Unlit, .mainColor = color, .mainTexture = std::move(texture)});
}

MaterialPtr blended(Color color, TexturePtr texture) {
    MaterialPtr material = unlit(color, std::move(texture));
    material->blending = Blending::Alpha;
    material->twoSided = true;
    return material;
}

// Built on blended(), so it is unlit and two-sided as well; only the blending differs.
MaterialPtr additive(Color color, TexturePtr texture) {
    MaterialPtr material = blended(color, std::move(texture));
    material->blending = Blending::Additive;
    return material;
}

MaterialPtr decal(Decal kind, Color color, TexturePtr texture) {
    // Relies on the order of the Decal enum: Shadow and LightPool, the last two, are unlit, while
    // a Stain is lit. A kind added after Shadow would be unlit too.
    return share({.shading = kind >= Decal::Shadow ? Shading::Unlit : Shading::Lit,
                  .blending = kind == Decal::LightPool ? Blending::Additive : Blending::Alpha,
                  .decal = kind,
                  .mainColor = color,
                  .mainTexture = std::move(texture)});
}

// Renames the material it is given and returns the same pointer, so other holders of it see the
// new name.
MaterialPtr named(std::string name, MaterialPtr material) {
    material->name = std::move(name);
    return material;
}

}  // namespace materials

}  // namespace kb
