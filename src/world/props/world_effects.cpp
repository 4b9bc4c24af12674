#include "world/props/world_effects.h"

#include "engine/game.h"

namespace kb {

void TailLightAni::onEnable() {
    rend = object().get<MeshRenderer>();
    offset = 1;
}

void TailLightAni::onFrame() {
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
    if (Waynum == 1) {
        if (height < WayMax) object().setPosition(object().position() + object().up() * stride);
        if (object().position().y > WayMax) Waynum = 2;
    } else if (Waynum == 2) {
        if (height > WayMin) object().setPosition(object().position() - object().up() * stride);
        if (object().position().y < WayMin) Waynum = 1;
    }
}

void BigPanPlay::onFrame() {
    x += game().clock().frameTime() * speedpan;
    pan->setRotation(euler(x, y, 0));
}

}  // namespace kb
