#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace kb {

enum class Shading {
    Unlit,
    Lit,    ///< By the sun, the sky and lamps; with `gloss` it also reflects.
    Paint,  ///< A coloured base under a clear coat. Shows the paint wave.
    Glass,  ///< Its reflection stays bright however clear the pane is.
};

enum class Blending {
    Opaque,
    Cutout,  ///< Solid where the texture's alpha reaches `cutoff`, absent elsewhere.
    Alpha,
    Additive,
};

/// Lays a surface on a solid one in the same plane without flicker. Later kinds cover earlier ones.
enum class Decal { None, Paving, Marking, Stain, Shadow, LightPool };

/// How a surface looks. Its colour is mainColor × tintColor × mainTexture × the vertex colour.
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    Decal decal = Decal::None;
    bool twoSided = false;
    bool fogged = true;

    Color mainColor;           ///< "_MainColor", also "_Color"
    Color tintColor;           ///< "_TintColor"
    TexturePtr mainTexture;    ///< "_MainTex"
    Vec2 textureOffset{0, 0};  ///< The main and emission textures are read at uv × scale + offset.
    Vec2 textureScale{1, 1};
    float cutoff = 0.5f;  ///< "_Cutout"

    /// "_Cutout" as a texture: its alpha multiplies the surface's. It is read at uv + `maskOffset`, unscaled, so that
    /// it can slide on its own.
    TexturePtr maskTexture;
    Vec2 maskOffset{0, 0};  ///< "_Cutout"
    /// "_PatternTex": multiplies the colour, laid on in the world's own coordinates: read at the x and z of
    /// `patternMatrix` × the point in the world, so that it runs on from one mesh to the next.
    TexturePtr patternTexture;
    Mat4 patternMatrix{1};  ///< "_WavesBaseMatrix"

    float gloss = 0;     ///< "_Gloss": 0 is matt and much the cheapest to draw; 1 is polished.
    float metallic = 0;  ///< "_Metallic": 1 reflects at every angle, in the surface's own colour.

    Color emissionColor = kBlack;  ///< "_EmissionColor": given off whatever the light, times the vertex colour.
    TexturePtr emissionTexture;    ///< "_EmissionTex": if there is one, it takes the vertex colour's place.

    Vec3 waveStart = kZero;  ///< "_StartPos", in the world.
    Color waveColor;         ///< "_TargetColor"
    float waveOffset = 0;    ///< "_WaveOffset": the wave has covered this many metres round its start.

    // The same properties by name. A name that is not of that type throws Miss.
    Color color(std::string_view property) const;
    void setColor(std::string_view property, Color value);
    void setNumber(std::string_view property, float value);
    void setVector(std::string_view property, Vec3 value);
    void setTexture(std::string_view property, TexturePtr value);
    void setTextureOffset(std::string_view property, Vec2 value);
    void setMatrix(std::string_view property, const Mat4& value);

    /// Whether it hides what is behind it.
    bool solid() const { return decal == Decal::None && blending <= Blending::Cutout; }
};

using MaterialPtr = std::shared_ptr<Material>;

/// Each makes a new material, whose fields may then be changed.
namespace materials {

MaterialPtr matt(Color color = kWhite, TexturePtr texture = {});
MaterialPtr glossy(Color color, float gloss = 0.5f, TexturePtr texture = {});
MaterialPtr metal(Color color, float gloss = 0.6f);
MaterialPtr chrome();
MaterialPtr paint(Color color, float metallic = 0.35f);
/// At alpha 1 the pane is opaque, which suits a vehicle without a cabin.
MaterialPtr glass(Color color = rgb(0x101A22, 0.6f));
/// Leaves, fences: lit, two-sided and cut out by the texture's alpha.
MaterialPtr cutout(TexturePtr texture, Color color = kWhite);
/// Lamps and lit windows.
MaterialPtr emissive(Color color, Color emission, TexturePtr texture = {}, TexturePtr emissionTexture = {});
MaterialPtr unlit(Color color = kWhite, TexturePtr texture = {});
/// Unlit and two-sided, as is additive().
MaterialPtr blended(Color color = kWhite, TexturePtr texture = {});
MaterialPtr additive(Color color = kWhite, TexturePtr texture = {});
/// Blended by its alpha. A shadow is unlit, a light pool adds its light, and the other kinds are lit.
MaterialPtr decal(Decal kind, Color color = kWhite, TexturePtr texture = {});

MaterialPtr named(std::string name, MaterialPtr material);

}  // namespace materials

}  // namespace kb
