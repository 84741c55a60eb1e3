#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace Platform {

// One pseudo-random stream. Each shuffle makes its own, seeded by Random::Create().
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}
    // Uniform integer in [minimum, maximumExclusive); answers minimum when the range is empty.
    int Range(int minimum, int maximumExclusive);
    // Uniform float in [0, 1).
    float Value();

private:
    std::mt19937_64 engine_;
};

// Where fresh generators get their seeds. Tests install a seeder to make deals repeatable.
class Random {
public:
    using Seeder = std::function<std::uint64_t()>;
    static RandomGenerator Create();
    static void SetSeeder(Seeder seeder);
    // Seeds every generator from here on with firstSeed, firstSeed + 1, ...: deals repeat.
    static void SetSeedSequence(std::uint64_t firstSeed);
    static void ResetSeeder();
};

// Installs a fixed seed sequence (seed, seed + 1, ...) for the lifetime of a test.
class ScopedRandomSeed {
public:
    explicit ScopedRandomSeed(std::uint64_t firstSeed);
    ~ScopedRandomSeed();
    ScopedRandomSeed(const ScopedRandomSeed&) = delete;
    ScopedRandomSeed& operator=(const ScopedRandomSeed&) = delete;
};

}  // namespace Platform
