#include "engine/render/gl/shadow_map.h"

namespace kb::gl {
namespace {

constexpr int kSide = 2048;            // texels
constexpr float kRadii[] = {20, 130};  // metres
constexpr float kDepth = 300;          // metres, towards the sun and away from it
constexpr float kLead = 0.7f;          // how far ahead of the camera a cascade's middle lies, in radii

}  // namespace

ShadowMap::ShadowMap(Device& device) : frame_(device.make(Kind::Framebuffer)), texture_(device.make(Kind::Texture)) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kCascades * kSide, kSide);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

void ShadowMap::begin(const View& view, Vec3 toSun) {
    const Quat sun = lookRotation(-toSun);
    for (int cascade = 0; cascade < kCascades; ++cascade) {
        const float radius = kRadii[cascade];
        const float texel = texelSizes()[cascade];
        const Vec3 middle = view.pose.position + view.pose.rotation * kForward * (radius * kLead);
        // Moving only by whole texels keeps the edges of shadows from crawling.
        const Vec3 snapped = sun * (glm::round(glm::conjugate(sun) * middle / texel) * texel);
        const View fromSun{{.orthographicSize = radius, .nearClip = -kDepth, .farClip = kDepth}, {snapped, sun}};
        worldToClip_[cascade] = fromSun.worldToClip({kSide, kSide});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::select(int cascade) const {
    glViewport(cascade * kSide, 0, kSide, kSide);
}

Vec3 ShadowMap::texelSizes() {
    return Vec3(2 * kRadii[0], 2 * kRadii[1], 1) / static_cast<float>(kSide);
}

}  // namespace kb::gl
