#pragma once

#include <optional>

#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/roster.h"

namespace kb {

/// How a particle system looks and how it throws its particles: `add<ParticleSystem>(ParticleLook{.rate = 14})`.
struct ParticleLook {
    MaterialPtr material;  ///< Without one they are soft puffs. See makeSoftSpot().
    bool playsOnEnable = false;
    bool emitting = true;  ///< False holds back new particles without stopping the play.
    float rate = 20;       ///< Particles a second while playing.
    int burst = 0;         ///< Particles at the start of a play.
    float duration = 0;    ///< Seconds that a play lasts; 0 is until stop().
    int mostParticles = 200;

    float lifetime = 1;      ///< seconds
    float startSpeed = 1;    ///< m/s
    float startSize = 0.3f;  ///< Metres across.
    Color startColor;        ///< Its alpha fades to nothing over a particle's life.
    float variation = 0.3f;  ///< Lifetime, speed and size differ by up to this fraction.
    float spread = 20;       ///< Degrees from the axis; 180 is every way.
    Vec3 volume = kZero;     ///< The size of the box in which they are born, metres.

    float growth = 1;           ///< The size at the end of life over that at the start.
    Vec3 acceleration = kZero;  ///< m/s², in the world.
    float drag = 0;             ///< 1/s
    float streak = 0;           ///< Above 0 each is drawn stretched over its path of that many seconds.
    bool carried = false;       ///< They move with the object, as a jet's flame does, instead of being left behind.
};

/// Smoke, sparks, spray: sprites thrown along the object's z axis. They live whether or not they are drawn, and vanish
/// when the component stops running.
class ParticleSystem : public Rostered<ParticleSystem>, public ParticleLook {
public:
    explicit ParticleSystem(const ParticleLook& look = {}) : ParticleLook(look) {}

    /// Starts a play from its beginning.
    void play();
    /// Particles already born live on.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    bool playing() const { return playing_; }
    int count() const { return static_cast<int>(particles_.size()); }

    /// At once, playing or not.
    void emit(int number);
    /// One particle at a place in the world.
    void emit(Vec3 position, Vec3 velocity, float opacity = 1);

    /// The particles as sprites that face a camera, in the world. Good until the next call.
    const Mesh& sprites(Quat cameraRotation);

private:
    struct Particle {
        Vec3 position, velocity;  ///< In the object's space if they are carried, otherwise in the world.
        Color color;
        float size, roll, lifetime;
        float age = 0;
    };

    void onEnable() override;
    void onDisable() override;
    void onAfterFrame() override;
    void advance(float seconds);
    Random& random();
    float varied(float value) { return value * random().range(1 - variation, 1 + variation); }

    std::vector<Particle> particles_;
    std::optional<Random> random_;
    Mesh sprites_;
    float playTime_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rate has not yet made whole.
    bool playing_ = false;
};

}  // namespace kb
