/*
 * Hides a broken prop and counts down each frame until it can show it again. Only the renderer and
 * collider are switched off, so this component keeps getting the frames it counts by.
 */
#include "onfoot/breakable.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

void Breakable::Break() {
    object().get<MeshRenderer>()->setEnabled(false);
    object().get<MeshCollider>()->setEnabled(false);
    object().get<AudioSource>()->play();
    restored = false;
    // Breaking it again during the countdown starts the full wait afresh.
    timer = restoreTime;
}

void Breakable::onFrame() {
    if (timer > 0) timer -= frameTime();
    if (timer > 0 || restored) return;
    object().get<MeshRenderer>()->setEnabled(true);
    object().get<MeshCollider>()->setEnabled(true);
    restored = true;
}

}  // namespace kb
