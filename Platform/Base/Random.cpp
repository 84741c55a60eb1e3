/*
 * Hands out generators whose seeds come from one replaceable, process-wide seeder. A mutex guards
 * both calling and replacing that seeder, while a generator, once made, runs on its own state
 * without a lock.
 */
#include "Platform/Base/Random.h"

#include <memory>
#include <mutex>

namespace Platform {
namespace {

std::mutex g_mutex;

Random::Seeder DefaultSeeder() {
    auto device = std::make_shared<std::random_device>();
    auto counter = std::make_shared<std::uint64_t>(0);
    return [device, counter] {
        // random_device may be deterministic on some platforms; the counter keeps seeds distinct.
        const std::uint64_t high = (*device)();
        // The counter term is 0 for the first seed and differs for later ones; unsigned
        // multiplication simply wraps.
        return (high << 32) ^ (*device)() ^ ((*counter)++ * 0x9E3779B97F4A7C15ull);
    };
}

// Built on first use; callers hold g_mutex while they use the reference.
Random::Seeder& CurrentSeeder() {
    static Random::Seeder seeder = DefaultSeeder();
    return seeder;
}

}  // namespace

int RandomGenerator::Range(int minimum, int maximumExclusive) {
    // An empty range returns without drawing, so the stream does not advance.
    if (maximumExclusive <= minimum) {
        return minimum;
    }
    // This distribution includes its upper bound, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minimum, maximumExclusive - 1);
    return distribution(engine_);
}

float RandomGenerator::Value() {
    std::uniform_real_distribution<float> distribution(0.0f, 1.0f);
    const float value = distribution(engine_);
    // Rounding in some library implementations can yield exactly 1, which would break the
    // half-open range.
    return value < 1.0f ? value : 0.0f;
}

RandomGenerator Random::Create() {
    std::lock_guard lock(g_mutex);
    // The seeder runs under the lock, so it must not call back into Random.
    return RandomGenerator(CurrentSeeder()());
}

void Random::SetSeeder(Seeder seeder) {
    std::lock_guard lock(g_mutex);
    CurrentSeeder() = std::move(seeder);
}

void Random::SetSeedSequence(std::uint64_t firstSeed) {
    auto next = std::make_shared<std::uint64_t>(firstSeed);
    // Takes no lock itself: SetSeeder locks the same non-recursive mutex.
    SetSeeder([next] { return (*next)++; });
}

void Random::ResetSeeder() {
    std::lock_guard lock(g_mutex);
    CurrentSeeder() = DefaultSeeder();
}

ScopedRandomSeed::ScopedRandomSeed(std::uint64_t firstSeed) {
    Random::SetSeedSequence(firstSeed);
}

ScopedRandomSeed::~ScopedRandomSeed() {
    // Brings back the default seeder, not one installed before this scope.
    Random::ResetSeeder();
}

}  // namespace Platform
