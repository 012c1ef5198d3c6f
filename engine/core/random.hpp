#pragma once
// The game's random numbers: one generator per run, seeded afresh at every
// scene load from the run's seed and the scene's name, so that a scene plays
// the same draws whatever the run did before it (the same level played alone
// or after others plays alike). Small and fast (SplitMix64).
#include <cstdint>
#include <string_view>

namespace ms {

class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x6d65636873686966ull;

    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }
    void Seed(std::uint64_t seed) { state_ = seed; }
    // The seed for a scene: the run's seed mixed with the scene's name.
    static std::uint64_t SceneSeed(std::uint64_t runSeed, std::string_view sceneName);

    std::uint64_t Next();
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number in [0, 1).
    float Value();

private:
    std::uint64_t state_ = 0;
};

}  // namespace ms
