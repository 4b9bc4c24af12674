/*
 * Keeps particles from birth to fading and turns them into a mesh of sprites. After each frame the
 * living ones advance first and the rate then adds new ones, so a newborn is first moved a frame
 * later. Each birth ends in the emit() for a single particle, which enforces the limit and stores
 * the particle in the object's space or the world's. advance() and sprites() must make the same
 * choice from `carried`.
 */
#include "engine/render/particle_system.h"

#include "engine/render/sprites.h"

namespace kb {

void ParticleSystem::play() {
    playing_ = true;
    playTime_ = owed_ = 0;
    emit(burst);
}

void ParticleSystem::emit(int number) {
    for (int i = 0; i < number; ++i) {
        // The cosine, not the angle, is drawn evenly, which spreads directions evenly over the
        // cone's cap: at a spread of 20 degrees `along` lies between about 0.94 and 1.
        const Vec3 place = volume * (Vec3{random().unit(), random().unit(), random().unit()} - 0.5f);
        const float along = random().range(std::cos(radians(spread)), 1);
        const float turn = random().range(0, 2 * kPi);
        const Vec3 direction(Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(1 - clamp01(square(along))), along);
        emit(object().pointToWorld(place), object().directionToWorld(direction) * varied(startSpeed));
    }
}

void ParticleSystem::emit(Vec3 position, Vec3 velocity, float opacity) {
    if (count() >= mostParticles) return;
    // The least lifetime keeps sprites() from dividing by zero.
    particles_.push_back({carried ? object().directionToLocal(position - object().position()) : position,
                          carried ? object().directionToLocal(velocity) : velocity,
                          startColor.withAlpha(startColor.a * opacity), varied(startSize), random().range(0, 2 * kPi),
                          std::max(varied(lifetime), 1e-3f)});
}

Random& ParticleSystem::random() {
    if (!random_) random_.emplace(std::hash<std::string>()(object().path()) + object().siblingIndex());
    return *random_;
}

void ParticleSystem::onEnable() {
    Rostered::onEnable();
    if (playsOnEnable) play();
}

void ParticleSystem::onDisable() {
    Rostered::onDisable();
    stop();
    clear();
}

void ParticleSystem::onAfterFrame() {
    if (!particles_.empty()) advance(frameTime());
    if (!playing_) return;
    if (emitting) {
        // Whole particles are born and the rest is carried over: at a rate of 30 and frames of
        // 0.05 s, 1.5 are owed, so one is born, and two in the next frame.
        owed_ += rate * frameTime();
        emit(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);
    }
    playTime_ += frameTime();
    if (duration > 0 && playTime_ >= duration) stop();
}

void ParticleSystem::advance(float seconds) {
    const Vec3 push = (carried ? object().directionToLocal(acceleration) : acceleration) * seconds;
    // An exponential slows particles equally however the time is cut into frames.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + push) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

const Mesh& ParticleSystem::sprites(Quat cameraRotation) {
    const Pose space = carried ? Pose{object().drawnPosition(), object().rotation()} : Pose{};
    const Vec3 sight = cameraRotation * kForward;
    clearSprites(sprites_);
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float radius = particle.size * lerp(1, growth, life) / 2;
        const Vec3 path = projectOnPlane(space.rotation * particle.velocity, sight) * streak;
        // A path shorter than a tenth of the radius, or none at all, has no useful direction, so
        // the particle's own roll turns the sprite.
        const Vec3 axis = lengthSquared(path) > square(radius / 10)
                              ? normalized(path)
                              : cameraRotation * Vec3(std::cos(particle.roll), std::sin(particle.roll), 0);
        addSprite(sprites_, space.position + space.rotation * particle.position, axis * radius + path / 2.0f,
                  cross(sight, axis) * radius, particle.color.withAlpha(particle.color.a * smoothstep(1, 0.2f, life)));
    }
    return sprites_;
}

}  // namespace kb
