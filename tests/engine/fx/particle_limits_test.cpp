// Particle counts a content file or script can ask for: whatever the rate,
// burst or Emit count, a system keeps at most its limit of live particles, and
// rates that are not finite numbers emit nothing.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/game.hpp"
#include "engine/core/input_limits.hpp"
#include "engine/fx/particle_system.hpp"

namespace ms {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A looping system with long-lived particles, set up before it first plays.
ParticleSystem& MakeSystem(Game& game, float rate, int burst) {
    GameObject& object = game.CreateObject("Sparks");
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    system.loop = true;
    system.lifetime = 1000;
    system.rate = rate;
    system.burst = burst;
    object.SetActive(true);  // plays on awake
    return system;
}

TEST(ParticleLimits, ExtremeRatesAndBurstsStopAtTheLimit) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::size_t full = limits::kMaxParticles;
    struct Case {
        const char* what;
        float rate;
        int burst;
        std::size_t afterBurst, afterSecond;
    };
    const Case cases[] = {
        {"an ordinary rate", 60, 5, 5, 65},
        {"a billion a second", 1e9f, 0, 0, full},
        {"the largest float", std::numeric_limits<float>::max(), 0, 0, full},
        {"infinity", inf, 0, 0, 0},
        {"minus infinity", -inf, 0, 0, 0},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
        {"a negative rate", -50, 0, 0, 0},
        {"two billion at once", 0, 2000000000, full, full},
        {"a negative burst", 0, -3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        ParticleSystem& system = MakeSystem(game, c.rate, c.burst);
        EXPECT_EQ(system.particles().size(), c.afterBurst);
        for (int i = 0; i < 60; ++i) game.Frame(kFrame);
        // The ordinary rate may round a particle either way over 60 frames.
        EXPECT_NEAR(static_cast<double>(system.particles().size()), static_cast<double>(c.afterSecond), 1.0);
        EXPECT_LE(system.particles().size(), full);
    }
}

TEST(ParticleLimits, EmitNeverPassesTheLimit) {
    Game game;
    ParticleSystem& system = MakeSystem(game, 0, 0);
    system.Emit(limits::kMaxParticles - 10);
    system.Emit(INT_MAX);
    EXPECT_EQ(system.particles().size(), static_cast<std::size_t>(limits::kMaxParticles));
    system.Emit(INT_MIN);
    EXPECT_EQ(system.particles().size(), static_cast<std::size_t>(limits::kMaxParticles));
}

}  // namespace
}  // namespace ms
