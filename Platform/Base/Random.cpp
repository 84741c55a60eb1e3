#include "Platform/Base/Random.h"

#include <cmath>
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

// The standard leaves its distributions to each library, so one seed would deal one way on the
// desktop and another in the browser; these two are GNU's, written out, so that a seed deals
// alike everywhere and the desktop keeps every deal it made before.

int RandomGenerator::Range(int minimum, int maximumExclusive) {
    if (maximumExclusive <= minimum) {
        return minimum;
    }
    // Lemire's nearly divisionless reduction of the engine's 64 bits to [0, range).
    const std::uint64_t range = static_cast<std::uint64_t>(
        static_cast<std::int64_t>(maximumExclusive) - static_cast<std::int64_t>(minimum));
    unsigned __int128 product = static_cast<unsigned __int128>(engine_()) * range;
    auto low = static_cast<std::uint64_t>(product);
    if (low < range) {
        const std::uint64_t threshold = (0 - range) % range;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(engine_()) * range;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minimum) +
                            static_cast<std::int64_t>(product >> 64));
}

float RandomGenerator::Value() {
    constexpr float EngineRange = 18446744073709551616.0f;  // 2^64
    const float value = static_cast<float>(engine_()) / EngineRange;
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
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
