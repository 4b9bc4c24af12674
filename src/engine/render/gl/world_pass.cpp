/*
 * Renders one view in a fixed order: shadow cascades first, then solids, sky, decals and
 * translucent surfaces into the target. draw() builds one Setting that carries the matrix, fog,
 * lamps and shadows to the surface pass, and a list that collect(), addParticles() and addGlows()
 * fill before it is sorted. The shadow pass fills the same list, so it has to finish before the
 * view's own collection starts.
 */
#include "engine/render/gl/world_pass.h"

#include "engine/render/particle_system.h"
#include "engine/render/shader_globals.h"
#include "engine/render/sprites.h"

namespace kb::gl {
namespace {

constexpr float kFaintestSun = 0.2f;  // the shadows of anything dimmer, such as the moon, would not be seen

Environment environmentFor(Scene& scene, const View& view) {
    Environment environment = effectiveEnvironment(scene);
    // Fog from 100 to 400 with a far clip of 100 gives 0.25 here, so the fog runs from 50 to 100.
    // Had it started at 300, the root would give 150 and the cap below brings that to 90.
    const float drawnIn = std::min(view.farClip / environment.fogEnd, 1.0f);
    // By the root, so that a short view such as a mirror's stays clear for most of its length.
    environment.fogStart *= std::sqrt(drawnIn);
    environment.fogEnd *= drawnIn;
    environment.fogStart = std::min(environment.fogStart, environment.fogEnd * 0.9f);
    // The horizon is also the colour that draw() clears to.
    if (view.background == Background::Plain) environment.horizon = view.backgroundColor;
    return environment;
}

/// The lamps that may light something in view, nearest first.
std::vector<const Light*> lampsFor(Scene& scene, Vec3 eye, const Frustum& frustum) {
    std::vector<const Light*> lamps;
    for (const Light* light : Light::runningIn(scene)) {
        if (light->kind == LightKind::Sun || light->intensity <= 0 || light->range <= 0) continue;
        const Vec3 place = light->object().position();
        if (frustum.touches({place - light->range, place + light->range})) lamps.push_back(light);
    }
    // The key is distance over range, so a lamp 20 m away that reaches 40 m (0.5) comes before one
    // 10 m away that reaches 10 m (1). The test above has already dropped ranges of zero, which
    // could not be divided by.
    std::ranges::stable_sort(
        lamps, {}, [eye](const Light* lamp) { return distance(lamp->object().position(), eye) / lamp->range; });
    return lamps;
}

void clear(const View& view, const Rect& area, Color color) {
    glViewport(area.min.x, area.min.y, area.size().x, area.size().y);
    glScissor(area.min.x, area.min.y, area.size().x, area.size().y);
    // glClear ignores the viewport but obeys the scissor box, so a view on part of the target
    // needs the test to spare the rest.
    if (view.viewport != Lens().viewport) glEnable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (view.background == Background::Keep ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

WorldPass::WorldPass(Device& device, const CubeMaps& cubes)
    : device_(device),
      surfaces_(device, cubes),
      halo_(materials::additive(kWhite, makeHalo())),
      puff_(materials::blended(kWhite, makeSoftSpot())) {
    // blended() makes an unlit material, so the shading is changed afterwards.
    puff_->shading = Shading::Lit;
}

void WorldPass::draw(Scene& scene, const View& view, const Detail& detail, const FrameBuffer& into) {
    const glm::ivec2 size = into.format().size;
    SurfacePass::Setting setting{view.worldToClip(size), view.pose.position, environmentFor(scene, view), detail};
    const Frustum frustum(setting.worldToClip);
    if (detail.shadows && setting.environment.sunColor.r > kFaintestSun) {
        setting.shadows = &drawShadows(view, setting);
    }
    setting.lamps = lampsFor(scene, setting.eye, frustum);
    setting.target = view.target.get();
    const ShaderGlobals& globals = shaderGlobalsOf(scene);
    setting.cubeMap = globals.cubeTexture(ShaderGlobals::kCubeMap).get();
    setting.cubeMapBlur = globals.cubeTexture(ShaderGlobals::kCubeMapBlur).get();

    list_.collect(placed_, {setting.worldToClip, setting.eye, view.layerMask, detail.quality});
    addParticles(scene, view);
    addGlows(scene, view, frustum);
    list_.sort();

    into.bind();
    clear(view, view.pixels(size), setting.environment.horizon);
    surfaces_.begin(setting);
    surfaces_.drawSolids(list_.solids);
    if (view.background == Background::Sky && view.orthographicSize <= 0) {
        drawSky(view, size, setting);
        // drawSky() leaves the pass with its own matrix and filter, so the view's setting is put
        // back for the decals and translucent surfaces.
        surfaces_.begin(setting);
    }
    surfaces_.draw(list_.decals);
    surfaces_.draw(list_.translucent);
    surfaces_.end();
}

const ShadowMap& WorldPass::drawShadows(const View& view, const SurfacePass::Setting& setting) {
    if (!shadows_) shadows_ = std::make_unique<ShadowMap>(device_);
    shadows_->begin(view, setting.environment.toSun);
    for (int cascade = 0; cascade < ShadowMap::kCascades; ++cascade) {
        const Mat4& worldToClip = shadows_->worldToClip(cascade);
        // The matrix is the cascade's, but the eye and quality stay those of the camera's view.
        list_.collect(placed_, {worldToClip, setting.eye, view.layerMask, setting.detail.quality, true});
        shadows_->select(cascade);
        surfaces_.begin({worldToClip, setting.eye, setting.environment, setting.detail, {}, nullptr, nullptr, true});
        surfaces_.drawSolids(list_.solids);
    }
    surfaces_.end();
    return *shadows_;
}

/// After the solids and at the greatest depth, so that only the pixels that show it are shaded.
void WorldPass::drawSky(const View& view, glm::ivec2 size, SurfacePass::Setting setting) {
    // With the camera at the origin only its rotation and lens count, so the sky does not shift as
    // the camera moves. Its layers have to fit between these two clip distances.
    View fromOrigin = view;
    fromOrigin.pose.position = kZero;
    fromOrigin.nearClip = 0.05f;
    fromOrigin.farClip = 2;
    setting.worldToClip = fromOrigin.worldToClip(size);
    setting.detail.filter = Filter::Bilinear;
    surfaces_.begin(setting);
    // Gives every sky pixel depth 1, however near its geometry is. The full range must be
    // restored, or whatever is drawn next would land at that depth too.
    glDepthRangef(1, 1);
    surfaces_.draw(sky_.layers(setting.environment));
    glDepthRangef(0, 1);
}

void WorldPass::addParticles(Scene& scene, const View& view) {
    for (ParticleSystem* particles : ParticleSystem::runningIn(scene)) {
        if (particles->count() == 0 || !onLayers(*particles, view.layerMask)) continue;
        const Mesh& sprites = particles->sprites(view.pose.rotation);
        // Systems without a material of their own share the soft puff.
        list_.add({&sprites, 0, particles->material ? particles->material.get() : puff_.get(), Mat4(1),
                   sprites.bounds(), distance(sprites.bounds().center(), view.pose.position)});
    }
}

void WorldPass::addGlows(Scene& scene, const View& view, const Frustum& frustum) {
    clearSprites(glows_);
    for (const Glow* glow : Glow::runningIn(scene)) {
        const Vec3 place = glow->object().drawnPosition();
        const float radius = glow->size / 2;
        if (!onLayers(*glow, view.layerMask) || !frustum.touches({place - radius, place + radius})) continue;
        const Vec3 toEye = normalized(view.pose.position - place);
        // Fades the glow as the camera comes close: at size 1 the radius is 0.5, so it is gone at
        // 0.5 m, at half strength at 1.25 m and full from 2 m.
        float strength = smoothstep(radius, 4 * radius, distance(view.pose.position, place));
        // Nothing shows from beside or behind; full strength is reached at a cosine of 0.6, about
        // 53 degrees off the axis.
        if (glow->directional) strength *= smoothstep(0, 0.6f, dot(toEye, glow->object().forward()));
        if (strength <= 0) continue;
        // Brought forward, so that the lamp's own housing does not cut it.
        addSprite(glows_, place + toEye * (radius * 0.6f), view.pose.rotation * kRight * radius,
                  view.pose.rotation * kUp * radius, glow->color.withAlpha(glow->color.a * strength));
    }
    // All glows of the view go in as one mesh with one material, which is why hundreds cost
    // little.
    list_.add({&glows_, 0, halo_.get()});
}

}  // namespace kb::gl
