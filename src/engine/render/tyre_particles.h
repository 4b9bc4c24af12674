#pragma once

#include "engine/render/particle_system.h"

namespace kb {

/// Smoke from sliding tyres. Each call lets one particle go from the ParticleSystem on its object, which draws them and
/// gives their size, life and drift; that system should not play by itself.
class TyreParticleEmitter : public Component {
public:
    float carried = 0.3f;  ///< The share of the wheel's velocity that a particle keeps at birth.
    float rise = 0.5f;     ///< m/s upwards at birth; the system's acceleration does the rest.
    float scatter = 0.6f;  ///< m/s of random speed at birth.
    /// A particle's opacity for each unit of pressure times intensity, up to 1.
    float opacity = 4;
    /// Seconds that a caller who passes the time of its last particle waits before the next.
    float interval = 0.04f;

    /// A particle at `position` from a tyre on a wheel that moves at `wheelVelocity`, its tread sliding at
    /// `tyreVelocity`; it is the thicker the harder the tyre presses (`pressure`) and the more it smokes
    /// (`intensity`), both 0..1. Returns the time of the caller's last particle, to be passed next time; -1 for none
    /// starts afresh.
    float emit(Vec3 position, Vec3 wheelVelocity, Vec3 tyreVelocity, float pressure, float intensity, float lastTime);

private:
    Random random_{7};  ///< Its own, as the particle system has.
};

}  // namespace kb
