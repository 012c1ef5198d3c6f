#pragma once
// Billboard particles: emitted at the object's position at `rate` per second
// while playing, plus `burst` at each Play; each lives `lifetime` seconds,
// moves at `speed` in a cone around the object's up axis and falls with
// `gravity`, fading from `color` to `colorEnd`. The simulation runs headless
// too; the renderer draws the live particles.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/render_slot.hpp"

namespace ms {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = default;
    ~ParticleSystem() override;

    bool playOnAwake = true;
    bool loop = false;
    float duration = 1;  // seconds of emission per Play when not looping
    float rate = 0;
    int burst = 20;
    float lifetime = 1;
    float speed = 4;
    float spread = 45;  // cone half-angle, degrees
    float size = 0.5f;
    float gravity = 0;
    Vec3 color{1, 0.7f, 0.2f};
    Vec3 colorEnd{0.3f, 0.3f, 0.3f};

    void Play();
    void Stop();  // stops emitting; live particles finish
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class RenderScene;
    RenderSlot renderSlot_;  // drawn while enabled
    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;
    unsigned seed_ = 12345;
};

}  // namespace ms
