/*
 * Draws meshes, each with the shader variant that its material, its lamps and the current setting
 * call for. begin() must come first: it stores the setting and binds the textures that all items
 * share. The public draws then gather each item's lamps as rows of vectors, pack its needs into a
 * key of feature bits, and pass both to the private draw(), which picks the program, sends
 * uniforms and sets the switches. end() turns those switches off again. Programs are built on
 * first use and kept by key, with a count that tells whether they have the present setting.
 */
#include "engine/render/gl/surface_pass.h"

#include <string>
#include <tuple>
#include <utility>

#include <fmt/core.h>

#include "engine/render/surroundings.h"

namespace kb::gl {
namespace {

/// Bits of a variant's key. Above them is the number of lamps.
enum Feature : unsigned {
    kTexture = 1 << 0,
    kCutout = 1 << 1,
    kBlends = 1 << 2,
    kEmissionTexture = 1 << 3,
    kReflects = 1 << 4,
    kWave = 1 << 5,
    kShadows = 1 << 6,
    kMask = 1 << 7,
    kPattern = 1 << 8,
    kCubeMap = 1 << 9,
    kCubeMapBlur = 1 << 10,
    // The lamp count is multiplied by this and added to the flags, so it must stay the highest
    // bit. Two lamps and a texture make 2 * 2048 + 1 = 4097, and 4097 / 2048 gives the 2 back.
    kOneLamp = 1 << 11,
};
// Entry i names bit i, so the order must match that of the flags above.
constexpr const char* kFeatureNames[] = {"TEXTURE", "CUTOUT", "BLENDS",  "EMISSION_TEXTURE", "REFLECTS",     "WAVE",
                                         "SHADOWS", "MASK",   "PATTERN", "CUBE_MAP",         "CUBE_MAP_BLUR"};

enum Unit : int {
    kMainUnit,
    kEmissionUnit,
    kSurroundingsUnit,
    kShadowUnit,
    kMaskUnit,
    kPatternUnit,
    kCubeMapUnit,
    kCubeMapBlurUnit
};

constexpr std::size_t kRowsPerLamp = 3;

std::string definesFor(unsigned features) {
    std::string defines;
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features >> bit & 1) defines += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    if (features >= kOneLamp) defines += fmt::format("#define LAMPS {}\n", features / kOneLamp);
    if (features & (kReflects | kWave | kShadows) || features >= kOneLamp) defines += "#define PER_PIXEL\n";
    return defines;
}

/// Gloss, metallic, the reflectance seen head on, and the darkening towards the outline that gives paint its depth.
Vec4 finishOf(const Material& material) {
    switch (material.shading) {
        case Shading::Paint: return {material.gloss, material.metallic, 0.038f, 0.5f};
        case Shading::Glass: return {material.gloss, material.metallic, 0.075f, 0};
        default: return {material.gloss, material.metallic, 0.035f, 0};
    }
}

/// A box round everything that the lamp lights.
Bounds reachOf(const Light& lamp, const Mat4& place) {
    const bool narrow = lamp.kind == LightKind::Spot && lamp.spotAngle < 180;
    // A cone of 60 degrees and range 10 reaches sin 30 * 10 = 5 to each side and from 0 to 10
    // ahead. Other lamps, and spots of 180 degrees or more, get the full cube.
    const float side = narrow ? std::sin(radians(lamp.spotAngle / 2)) : 1;
    const Bounds local{Vec3(-side, -side, narrow ? 0 : -1) * lamp.range, Vec3(side, side, 1) * lamp.range};
    return local.transformed(compose(Vec3(place[3]), lamp.object().rotation()));
}

/// Solids are drawn near to far, so that hidden pixels are seldom shaded, but only roughly: within a band of distance
/// they go by variant, since a software rasteriser pays more for a change of program than for the few pixels that the
/// rougher order shades in vain. In the car park this leaves a fifth of the changes.
int bandOf(float distance) {
    constexpr float kNearest = 4;  // metres; each band beyond is twice as deep as the one before
    // At 10 metres this is 1 + int(1.32) = 2, the band from 8 to 16 metres. The test for nearness
    // also keeps zero and negative distances away from the logarithm.
    return distance < kNearest ? 0 : 1 + static_cast<int>(std::log2(distance / kNearest));
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void SurfacePass::begin(Setting setting) {
    setting_ = std::move(setting);
    // Makes every program's uniforms out of date, so that use() sends the new setting to each one
    // when it is next needed.
    ++settingCount_;
    bindSurroundings();
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, setting_.shadows ? setting_.shadows->texture() : 0);
    // A cube map that cannot be bound is dropped from the setting, so featuresOf() leaves its bit
    // out and the variants do without it.
    if (setting_.cubeMap && !cubes_.bind(kCubeMapUnit, *setting_.cubeMap)) setting_.cubeMap = nullptr;
    if (setting_.cubeMapBlur && !cubes_.bind(kCubeMapBlurUnit, *setting_.cubeMapBlur)) setting_.cubeMapBlur = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void SurfacePass::end() {
    for (GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_DEPTH_TEST}) glDisable(capability);
    // Clearing the depth buffer obeys this mask, so leaving it off after a blended item would make
    // a later clear do nothing.
    glDepthMask(GL_TRUE);
}

void SurfacePass::bindSurroundings() {
    const bool indoors = setting_.environment.indoors;
    std::unique_ptr<Name>& texture = surroundings_[indoors];
    glActiveTexture(GL_TEXTURE0 + kSurroundingsUnit);
    // Each of the two pictures, indoors and outdoors, is made once when first needed, and after
    // that only bound.
    if (texture) return glBindTexture(GL_TEXTURE_2D, *texture);

    // A name cannot be moved, so only new makes one in place from what the device returns.
    texture.reset(new Name(device_.make(Kind::Texture)));  // NOLINT(modernize-make-unique)
    const Picture picture = makeSurroundings(indoors);
    glBindTexture(GL_TEXTURE_2D, *texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
}

// Keeps the items in the order given, which matters for those that blend.
void SurfacePass::draw(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        lampRows_.clear();
        const std::size_t rows = findLamps(item);
        draw(item, featuresOf(*item.material, rows), lampRows_);
    }
}

void SurfacePass::drawSolids(std::span<const DrawItem> items) {
    lampRows_.clear();
    queue_.clear();
    for (const DrawItem& item : items) {
        // The queue notes positions in lampRows_, not spans, because the vector may move as it
        // grows. Spans are taken only once all lamps have been found.
        const std::size_t first = lampRows_.size(), rows = findLamps(item);
        queue_.push_back({&item, featuresOf(*item.material, rows), bandOf(item.distance), first, rows});
    }
    std::ranges::stable_sort(queue_, {}, [](const Queued& queued) {
        return std::tuple(queued.band, queued.features, queued.item->material->twoSided);
    });
    for (const Queued& queued : queue_) {
        draw(*queued.item, queued.features, std::span(lampRows_).subspan(queued.firstRow, queued.rowCount));
    }
}

void SurfacePass::draw(const DrawItem& item, unsigned features, std::span<const Vec4> lamps) {
    const Material& material = *item.material;
    const Texture* target = setting_.target;
    // Reading a texture while drawing into it is undefined in OpenGL, so an item that shows the
    // target is left out.
    if (target && (material.mainTexture.get() == target || material.emissionTexture.get() == target)) return;

    Program& program = use(features);
    sendMaterial(program, material, features);
    if (!lamps.empty()) program.set("uLamps", lamps);

    // The cofactors turn normals as the inverse transpose does, and exist even at scale 0.
    const glm::mat3 axes(item.toWorld);
    const glm::mat3 cofactors(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    // This product is the determinant, negative when the axes are mirrored. With scale (-1, 1, 1)
    // the cofactors turn a normal along y into -y, so they are negated to point it outwards again.
    const bool mirrored = dot(cofactors[0], axes[0]) < 0;
    program.set("uToClip", setting_.worldToClip * item.toWorld);
    // World positions are sent relative to the eye, which keeps the numbers small near the camera.
    // The lamps, the wave and the shadow matrices must share that origin.
    program.set("uToWorld", compose(-setting_.eye) * item.toWorld);
    program.set("uNormalToWorld", mirrored ? -cofactors : cofactors);
    if (features & kPattern) program.set("uToPattern", material.patternMatrix * item.toWorld);

    setSwitches(material, mirrored);
    device_.draw(*item.mesh, item.slot);
}

std::size_t SurfacePass::findLamps(const DrawItem& item) {
    if (item.material->shading == Shading::Unlit) return 0;
    const std::size_t first = lampRows_.size(), most = setting_.detail.lamps * kRowsPerLamp;
    for (const Light* lamp : setting_.lamps) {
        const Mat4 place = lamp->object().drawnMatrix();
        if (!reachOf(*lamp, place).overlaps(item.bounds)) continue;

        // The cone's light rises from 0 at its edge to 1 most of the way to its axis.
        const float edge = std::cos(radians(lamp->spotAngle / 2));
        // A spot's second row, multiplied by the direction towards the lamp and 1, gives slope *
        // (cosine - edge). At 60 degrees edge is 0.866 and slope 9.33, so the axis gets 1.25 and
        // the light reaches 1 about 13 degrees away from it. The lower limit keeps the slope
        // finite for very narrow cones. Lamps of other kinds get a row that always gives 1.
        const float slope = 1.25f / std::max(1 - edge, 1e-4f);
        lampRows_.emplace_back(Vec3(place[3]) - setting_.eye, 1 / square(lamp->range));
        lampRows_.push_back(lamp->kind == LightKind::Spot ? Vec4(normalized(Vec3(place[2])), edge) * -slope
                                                          : Vec4(kZero, 1));
        lampRows_.emplace_back(channels(lamp->color) * lamp->intensity, 0);
        if (lampRows_.size() - first == most) break;
    }
    // Lamps come in pairs, which halves the number of variants.
    if ((lampRows_.size() - first) / kRowsPerLamp % 2) lampRows_.resize(lampRows_.size() + kRowsPerLamp, Vec4(0));
    // Three lamps make 9 rows, filled up with a black lamp to 12, which featuresOf() counts as 4.
    return lampRows_.size() - first;
}

unsigned SurfacePass::featuresOf(const Material& material, std::size_t lampRows) const {
    const bool cutout = material.blending == Blending::Cutout && material.mainTexture;
    // Where only depth counts, all items without a cutout share one variant, whatever their lamps
    // and textures.
    if (setting_.depthOnly) return cutout ? kTexture | kCutout : 0;

    unsigned features = lampRows / kRowsPerLamp * kOneLamp;
    if (material.mainTexture) features |= kTexture;
    if (cutout) features |= kCutout;
    // This relies on the enum's order: the modes that blend must come from Alpha onwards.
    if (material.blending >= Blending::Alpha) features |= kBlends;
    if (material.emissionTexture && channels(material.emissionColor) != kZero) features |= kEmissionTexture;
    if (material.maskTexture) features |= kMask;
    if (material.patternTexture) features |= kPattern;
    if (material.shading == Shading::Unlit) return features;
    if (material.gloss > 0 || material.metallic > 0) {
        features |= kReflects;
        if (setting_.cubeMap) features |= kCubeMap;
        if (setting_.cubeMapBlur) features |= kCubeMapBlur;
    }
    if (material.shading == Shading::Paint && material.waveOffset > 0) features |= kWave;
    if (setting_.shadows) features |= kShadows;
    return features;
}

Program& SurfacePass::use(unsigned features) {
    auto found = variants_.find(features);
    if (found == variants_.end()) {
        found =
            variants_.emplace(features, Variant{Program("surface.vert", "surface.frag", definesFor(features))}).first;
    }
    Variant& variant = found->second;
    variant.program.use();
    // Uniforms stay with their program, so the setting is sent only if this program last saw
    // another one. The program must already be in use for that.
    if (std::exchange(variant.settingCount, settingCount_) != settingCount_) sendSetting(variant.program);
    return variant.program;
}

void SurfacePass::sendSetting(Program& program) const {
    const Environment& environment = setting_.environment;
    // The main texture's sampler needs no line here: uniforms start at 0, which is kMainUnit.
    program.set("uEmissionTexture", kEmissionUnit);
    program.set("uMask", kMaskUnit);
    program.set("uPattern", kPatternUnit);
    program.set("uSurroundings", kSurroundingsUnit);
    program.set("uShadowMap", kShadowUnit);
    program.set("_CubeMap", kCubeMapUnit);
    program.set("_CubeMapBlur", kCubeMapBlurUnit);
    program.set("uToSun", environment.toSun);
    program.set("uSunColor", channels(environment.sunColor));
    program.set("uSkyLight", channels(environment.skyLight));
    program.set("uGroundLight", channels(environment.groundLight));
    program.set("uPalette", surroundingsPalette(environment));
    if (!setting_.shadows) return;
    // Shader positions are relative to the eye, so the eye is added back before the step into the
    // shadow map.
    program.set("uToNearShadow", setting_.shadows->worldToClip(0) * compose(setting_.eye));
    program.set("uToFarShadow", setting_.shadows->worldToClip(1) * compose(setting_.eye));
    program.set("uShadowTexel", ShadowMap::texelSizes());
}

void SurfacePass::sendMaterial(Program& program, const Material& material, unsigned features) {
    const Environment& environment = setting_.environment;
    const Color color = material.mainColor * material.tintColor;
    // The lower limit avoids dividing by zero when the fog starts and ends at one distance. Fog
    // from 50 to 250 sends 1 / 200 = 0.005, and a material without fog sends 0.
    const float fogLength = std::max(environment.fogEnd - environment.fogStart, 1e-3f);
    program.set("uColor", Vec4(channels(color), color.a));
    program.set("uLit", material.shading == Shading::Unlit ? 0.0f : 1.0f);
    program.set("uEmission", channels(material.emissionColor));
    program.set("uUvPlace", Vec4(material.textureScale, material.textureOffset));
    program.set("uFog", Vec2(environment.fogStart, material.fogged ? 1 / fogLength : 0));
    // An additive material fades to black in fog, since adding the horizon's colour would brighten
    // what lies behind.
    program.set("uFogColor",
                material.blending == Blending::Additive ? Vec4(0) : Vec4(channels(environment.horizon), 1));

    // The bits stand in for null checks: featuresOf() sets a texture's bit only if its pointer is
    // set.
    if (features & kTexture) device_.bind(kMainUnit, *material.mainTexture, setting_.detail.filter);
    if (features & kEmissionTexture) device_.bind(kEmissionUnit, *material.emissionTexture, setting_.detail.filter);
    if (features & kCutout) program.set("uCutoff", material.cutoff);
    if (features & kMask) {
        device_.bind(kMaskUnit, *material.maskTexture, setting_.detail.filter);
        program.set("uMaskOffset", material.maskOffset);
    }
    if (features & kPattern) device_.bind(kPatternUnit, *material.patternTexture, setting_.detail.filter);
    if (features & kReflects) program.set("uFinish", finishOf(material));
    if (features & kWave) {
        program.set("uWave", Vec4(material.waveStart - setting_.eye, material.waveOffset));
        program.set("uWaveColor", channels(material.waveColor * material.tintColor));
    }
}

void SurfacePass::setSwitches(const Material& material, bool mirrored) const {
    setEnabled(GL_CULL_FACE, !material.twoSided && !setting_.depthOnly);
    // Mirroring reverses the winding of triangles, so the front face is switched with it, or
    // culling would remove the wrong side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    setEnabled(GL_BLEND, material.blending >= Blending::Alpha);
    glDepthMask(material.solid());
    // A decal comes forward; a shadow's caster goes back, so as not to shade itself.
    setEnabled(GL_POLYGON_OFFSET_FILL, material.decal != Decal::None || setting_.depthOnly);
    setting_.depthOnly ? glPolygonOffset(1.5f, 2) : glPolygonOffset(-1, -16);
}

}  // namespace kb::gl
