/*
 * Lets go at most one particle per call and keeps no timing itself: the caller holds the time of
 * its last particle, so several wheels can share an emitter.
 */
#include "engine/render/tyre_particles.h"

#include "engine/game.h"

namespace kb {

float TyreParticleEmitter::emit(Vec3 position, Vec3 wheelVelocity, Vec3 tyreVelocity, float pressure, float intensity,
                                float lastTime) {
    const float now = static_cast<float>(game().clock().time());
    if (lastTime >= 0 && now - lastTime < interval) return lastTime;
    const Vec3 velocity = wheelVelocity * carried + tyreVelocity + kUp * rise + random_.direction() * scatter;
    // At the default opacity of 4, pressure and intensity of 0.5 each already reach the full 1.
    object().get<ParticleSystem>()->emit(position, velocity, clamp01(pressure * intensity * opacity));
    return now;
}

}  // namespace kb
