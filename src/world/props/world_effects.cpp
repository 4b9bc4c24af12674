/*
 * Moves textures, markers and blades by the game's clock, mostly by adding speed times frame time
 * to a stored value and writing the result to a material or an object. WaveAnimation works
 * differently: it folds the total time into a back-and-forth goal and eases towards it, so its
 * surf depends on both the clock and its own past frames.
 */
#include "world/props/world_effects.h"

#include "engine/game.h"

namespace kb {

void TailLightAni::onEnable() {
    rend = object().get<MeshRenderer>();
    offset = 1;
}

void TailLightAni::onFrame() {
    // The sweep shrinks the texture's scale, not its offset, from 1 to just below -0.1, about 1.1
    // s at a scrollSpeed of 1, and then starts again.
    if (offset < -0.1f) {
        offset = 1;
        return;
    }
    offset -= game().clock().frameTime() * scrollSpeed;
    rend->ownMaterial().textureScale = {offset, 1};
}

void WayAni::onFrame() {
    mytimerSign += game().clock().frameTime();
    WalkR->ownMaterial().setTextureOffset("_MainTex", {mytimerSign, 0});
}

void PointAni::onStart() {
    WayMin = object().position().y;
    WayMax = WayMin + kRise;
}

void PointAni::onFrame() {
    const float stride = kSpeed * game().clock().frameTime();
    const float height = object().position().y;
    // It turns on reaching either end, not only on passing it: a stride that lands exactly there would leave it still.
    if (Waynum == 1) {
        // It moves along its own up axis but tests world height, so that axis has to point
        // upwards.
        if (height < WayMax) object().setPosition(object().position() + object().up() * stride);
        if (object().position().y >= WayMax) Waynum = 2;
    } else if (Waynum == 2) {
        if (height > WayMin) object().setPosition(object().position() - object().up() * stride);
        if (object().position().y <= WayMin) Waynum = 1;
    }
}

namespace {

/// Folds a value into 0 to 1 and back again.
float pingPong(float value) {
    // For example, 1.3 gives 0.7 on the way back, and 2.3 gives 0.3 on the next way up.
    const float folded = std::fmod(std::abs(value), 2.0f);
    return folded > 1 ? 2 - folded : folded;
}

}  // namespace

void WaveAnimation::onStart() {
    showIfSupported();
    theMaterial = &object().get<MeshRenderer>()->ownMaterial(index);
    color = theMaterial->color("_Color");
    // The same colour with no alpha, so that fading changes only the opacity.
    fadeColor = color.withAlpha(0);
    texScale = theMaterial->textureScale;
}

void WaveAnimation::onFrame() {
    showIfSupported();
    const float frameTime = game().clock().frameTime();
    const auto t = static_cast<float>(game().clock().time());
    Material& material = *theMaterial;

    // Two easings in a row: slideInertia follows the folded time and slide follows slideInertia,
    // which rounds off the sharp turns at either end.
    slideInertia = lerp(slideInertia, pingPong(t * slideSpeed + offset), slideSharpness * frameTime);
    slide = lerp(slide, slideInertia, slideSharpness * frameTime);
    const float s = lerp(slideMin, slideMax, slide);
    material.setTextureOffset("_MainTex", {index * 0.35f, 2 * s});
    material.setTextureOffset("_Cutout", {index * 0.79f, 0.5f * s});

    // This must come before lastSlide is updated, as the sign of the difference tells whether the
    // wave is advancing.
    fade = lerp(fade, slide - lastSlide > 0 ? 1.0f : 0.0f, frameTime * fadeSpeed);
    lastSlide = slide;
    material.setColor("_Color", lerp(fadeColor, color, fade));

    scaleInertia = lerp(scaleInertia, pingPong(t * scaleSpeed + offset), scaleSharpness * frameTime);
    scale = lerp(scale, scaleInertia, scaleSharpness * frameTime);
    material.textureScale = {texScale.x, lerp(scaleMin, scaleMax, scale)};

    basePos += baseScroll * frameTime;
    material.setMatrix("_WavesBaseMatrix", compose(basePos, euler(baseRotation, 90, 90), Vec3(1) / baseScale));
}

void WaveAnimation::showIfSupported() {
    // Every surface here draws through the one shader, which every device that runs the game supports.
    constexpr bool kSupported = true;
    for (const Ref<Object>& sibling : siblings) sibling->get<MeshRenderer>()->setEnabled(kSupported);
    object().get<MeshRenderer>()->setEnabled(kSupported);
}

void BigPanPlay::onFrame() {
    x += game().clock().frameTime() * speedpan;
    pan->setRotation(euler(x, y, 0));
}

}  // namespace kb
