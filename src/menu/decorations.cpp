/*
 * Turns showroom decorations, either by a step each frame or by a tween that starts itself again.
 */
#include "menu/decorations.h"

#include "engine/animation/tween.h"
#include "engine/game.h"

namespace kb {

void RotateChildren::onStart() {
    for (const auto& child : object().children()) {
        children.emplace_back(*child);
        speeds.push_back(game().random().range(minSpeed, maxSpeed));
    }
    count = static_cast<int>(children.size());
}

void RotateChildren::onFrame() {
    for (int i = 0; i < count; ++i) {
        Object& child = *children[i];
        // No frame time enters here, so a higher frame rate spins them faster.
        child.setLocalRotation(child.localRotation() * euler(0, speeds[i], 0));
    }
}

void RotateYoyo::rock() {
    // Two yoyo loops end at the starting rotation, so each new round begins from there.
    tweenLocalRotation(*cacheTransform, euler(targetAngle), duration)
        .ease(Ease::SineInOut)
        .loops(2, LoopStyle::Yoyo)
        .onComplete([this] { rock(); });
}

}  // namespace kb
