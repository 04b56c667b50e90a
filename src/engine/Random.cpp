#include "engine/Random.h"

namespace tarnwick::engine {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(span * Next() >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * static_cast<float>(Next() / 4294967295.0);
}

std::uint32_t Random::Next() {
    // SplitMix64: eight bytes of state, and no <random> in a header that everything includes.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

} // namespace tarnwick::engine
