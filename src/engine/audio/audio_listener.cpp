/*
 * Keeps the enabled listeners in order of enabling, so disabling the latest brings back the one
 * before.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"
#include "engine/game.h"

namespace kb {

void AudioListener::onEnable() {
    game().audio().listeners_.push_back(this);
}

void AudioListener::onDisable() {
    std::erase(game().audio().listeners_, this);
}

}  // namespace kb
