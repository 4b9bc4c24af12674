#include "engine/render/gl/flare_pass.h"

#include "engine/render/sprites.h"

namespace kb::gl {
namespace {

constexpr float kProbeHalfSize = 2;  // pixels
constexpr float kProbeLift = 0.06f;  // metres

/// One of a flare's discs: how far along the line from the lamp through the middle of the screen (0 on the lamp, 1 in
/// the middle, 2 as far beyond), its size as a share of the glow's, and its tint.
struct Ghost {
    float along;
    float size;
    Color tint;
};

constexpr Ghost kGhosts[] = {
    {0.45f, 0.14f, rgb(0xffd59a, 0.6f)},  {1.25f, 0.1f, rgb(0x9ad0ff, 0.8f)}, {1.6f, 0.3f, rgb(0x7fa8ff, 0.4f)},
    {2.05f, 0.18f, rgb(0xffb27a, 0.55f)}, {2.4f, 0.07f, rgb(0xc8ffd8, 0.8f)},
};
constexpr float kStreakLength = 4, kStreakThickness = 0.05f;  // of the glow's size

/// A rectangle of the texture about a point, in pixels from the bottom left.
void addQuad(Overlay::Batch& batch, Vec2 middle, Vec2 half, Color color) {
    const Rgba8 rgba = color.withAlpha(1);
    const Overlay::Corner a{middle - half, {0, 0}, rgba}, b{middle + Vec2(half.x, -half.y), {1, 0}, rgba};
    const Overlay::Corner c{middle + half, {1, 1}, rgba}, d{middle + Vec2(-half.x, half.y), {0, 1}, rgba};
    batch.corners.insert(batch.corners.end(), {a, b, c, a, c, d});
}

}  // namespace

FlarePass::FlarePass(Device& device, OverlayPass& overlays)
    : device_(device),
      overlays_(overlays),
      layout_(device.make(Kind::VertexArray)),
      glow_(makeHalo()),
      disc_(makeSoftSpot()) {}

void FlarePass::probe(Scene& scene, const View& view, glm::ivec2 size) {
    const std::vector<LensFlare*>& flares = LensFlare::runningIn(scene);
    std::erase_if(sights_, [&](const auto& sight) { return std::ranges::find(flares, sight.first) == flares.end(); });
    if (flares.empty()) return;

    const Mat4 worldToClip = view.worldToClip(size);
    probe_.use();
    probe_.set("uHalfSize", kProbeHalfSize * 2.0f / Vec2(size));
    glBindVertexArray(layout_);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    for (const LensFlare* flare : flares) {
        Sight& sight = sights_.try_emplace(flare, device_).first->second;
        // Brought forward, so that the lamp's own lens does not hide it.
        const Vec3 lamp = flare->object().drawnPosition();
        const Vec4 clip = worldToClip * Vec4(lamp + normalized(view.pose.position - lamp) * kProbeLift, 1);
        if (clip.w <= view.nearClip || flare->brightness <= 0) {
            sight.seen = false;
            continue;
        }
        probe_.set("uClip", clip);
        glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, sight.query);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
        device_.count(4);
        // A handful of lamps at most: waiting for each answer costs less than a frame of lag would show.
        GLuint passed = 0;
        glGetQueryObjectuiv(sight.query, GL_QUERY_RESULT, &passed);
        sight.seen = passed != 0;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void FlarePass::draw(Scene& scene, const View& view, glm::ivec2 screenSize) {
    const Rect screen{{0, 0}, Vec2(screenSize)};
    Overlay overlay{{{glow_, screen, {}}, {disc_, screen, {}}}};
    Overlay::Batch& glows = overlay.batches[0];
    Overlay::Batch& discs = overlay.batches[1];
    const Mat4 worldToClip = view.worldToClip(screenSize);
    const Vec2 middle = Vec2(screenSize) / 2.0f;
    for (const LensFlare* flare : LensFlare::runningIn(scene)) {
        const auto sight = sights_.find(flare);
        if (sight == sights_.end() || !sight->second.seen) continue;
        const Vec4 clip = worldToClip * Vec4(flare->object().drawnPosition(), 1);
        const Vec2 lamp = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(screenSize);
        const float glow = flare->size * screenSize.y * flare->brightness;
        const float strength = std::min(flare->brightness, 1.0f);
        const Color light = flare->color.shaded(strength);
        addQuad(glows, lamp, Vec2(glow / 2), light);
        addQuad(glows, lamp, glow / 2 * Vec2(kStreakLength, kStreakThickness), light.shaded(0.7f));
        for (const Ghost& ghost : kGhosts) {
            const Vec2 at = lamp + (middle - lamp) * ghost.along;
            addQuad(discs, at, Vec2(glow * ghost.size / 2), (ghost.tint * light).shaded(ghost.tint.a));
        }
    }
    if (!glows.corners.empty()) overlays_.draw(overlay, screenSize, true);
}

}  // namespace kb::gl
