#pragma once

#include <cstdint>

namespace tarnwick::engine {

/// Random numbers for looks and sounds, different on every run. Nothing that must repeat draws from here.
class Random {
public:
    explicit Random(std::uint32_t seed) : state(seed) {}

    /// In [min, max); min when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);

private:
    std::uint32_t Next();

    std::uint64_t state;
};

} // namespace tarnwick::engine
