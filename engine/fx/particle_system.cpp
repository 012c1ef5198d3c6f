/*
 * Runs the particles of one system on the CPU. Play restarts the emission clock and releases the
 * burst; Update then ages, moves and removes particles before it emits new ones, so a new particle
 * first moves in the next update. Particles are created only in Emit, which keeps them within the
 * limit.
 */
#include "engine/fx/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/core/input_limits.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace ms {
namespace {

// The seed wraps at 32 bits; its low 8 bits, the least random in such a generator, are dropped,
// and the remaining 24 fit a float exactly, so the result stays below 1.
float NextRandom(unsigned& seed) {  // 0..1, deterministic per system
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    Emit(burst);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
    // Never more live particles than the limit, whatever a content file or script asks for.
    const std::size_t live = std::min(particles_.size(), std::size_t{limits::kMaxParticles});
    // With 10 places left, a request for 50 emits 10 and a negative one emits none.
    count = std::clamp(count, 0, limits::kMaxParticles - static_cast<int>(live));
    // Positions and velocities are stored in world space, so particles already out do not follow
    // the object when it moves.
    Vec3 origin = transform().position();
    Quat rotation = transform().rotation();
    for (int i = 0; i < count; ++i) {
        float yaw = NextRandom(seed_) * 2 * kPi;
        float tilt = NextRandom(seed_) * spread * kDegToRad;
        Vec3 local{std::sin(tilt) * std::cos(yaw), std::cos(tilt), std::sin(tilt) * std::sin(yaw)};
        Particle p;
        p.position = origin;
        // A speed of 4 gives 2.4 to 4, and a lifetime of 1 gives 0.7 to 1, so particles of one
        // burst spread out.
        p.velocity = rotation * local * (speed * (0.6f + 0.4f * NextRandom(seed_)));
        p.lifetime = lifetime * (0.7f + 0.3f * NextRandom(seed_));
        particles_.push_back(p);
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    float dt = time().deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Checked after the movement above, so live particles finish after Stop.
    if (!playing_) return;
    playTime_ += dt;
    if (!loop && playTime_ >= duration) {
        playing_ = false;
        return;
    }
    // A rate that is not a finite number emits nothing; a huge one (or a long frame) stops at the
    // particle limit, which also keeps the count within int.
    const float perSecond = std::isfinite(rate) ? std::clamp(rate, 0.0f, limits::kMaxParticleRate) : 0.0f;
    // At 20 per second and 0.02 s frames, 0.4 is owed per frame: 0.4, 0.8, then 1.2, which emits
    // one and carries 0.2 over.
    const float owed = emitDebt_ + perSecond * (std::isfinite(dt) ? std::max(dt, 0.0f) : 0.0f);
    const float n = std::floor(std::min(owed, static_cast<float>(limits::kMaxParticles)));
    // Capped so that what the limit held back is not released later in one go.
    emitDebt_ = std::min(owed - n, 1.0f);
    Emit(static_cast<int>(n));
}

void RegisterParticleTypes(Registry& registry) {
    registry.Class<ParticleSystem>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("spread", &ParticleSystem::spread)
        .Field("size", &ParticleSystem::size)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("color", &ParticleSystem::color)
        .Field("colorEnd", &ParticleSystem::colorEnd)
        .ReadOnly("isPlaying", &ParticleSystem::isPlaying)
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop)
        .Op("Emit", &ParticleSystem::Emit);
}

}  // namespace ms
