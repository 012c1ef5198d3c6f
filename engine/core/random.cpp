/*
 * Turns a 64-bit counter, moved on by a fixed step per draw, into scrambled random numbers.
 */
#include "engine/core/random.hpp"

namespace ms {

std::uint64_t Random::SceneSeed(std::uint64_t runSeed, std::string_view sceneName) {
    // FNV-1a over the name, then folded into the run's seed.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : sceneName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return runSeed ^ (hash * 0x9e3779b97f4a7c15ull);
}

std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range uses up no draw, so later numbers stay the same.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as a span of up to 4294967295 does not fit in an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, never 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

}  // namespace ms
