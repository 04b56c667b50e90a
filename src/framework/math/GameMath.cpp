/*
 * Draws random numbers from two separate Mersenne Twister generators, one seeded by InitRandom and
 * one seeded from the system. Both feed the same Draw functions, which scale 32 raw bits to the
 * range. Since each seeded draw moves the shared sequence on, adding, dropping or reordering draws
 * changes all later results for that seed.
 */
#include "framework/math/GameMath.h"

#include "core/Errors.h"

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace tarnwick::code {

namespace {

std::optional<std::mt19937> seeded;

std::uint32_t SeededBits() {
    if (!seeded) {
        throw core::InvalidOperationError("GameMath was asked for a random number before InitRandom");
    }
    return static_cast<std::uint32_t>((*seeded)());
}

std::uint32_t UnseededBits() {
    static std::mt19937 generator(std::random_device{}());
    return static_cast<std::uint32_t>(generator());
}

// The standard distributions differ between standard libraries, so the bits are scaled here.
int Draw(int min, int max, std::uint32_t (*nextBits)()) {
    // Returns before nextBits is called, so an empty range leaves the sequence where it was.
    if (min == max) {
        return min;
    }
    if (min > max) {
        throw core::ArgumentError(fmt::format("The random range {} to {} is reversed", min, max));
    }
    // Subtracted in 64 bits, because the width of a range such as INT_MIN to INT_MAX does not fit
    // an int.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Multiplies before shifting, and the product of two 32-bit numbers fits 64 bits. For 1 to 101
    // the width is 100, so bits of 2^31 give 50 and the result 51.
    return static_cast<int>(min + static_cast<std::int64_t>(width * nextBits() >> 32));
}

float Draw(float min, float max, std::uint32_t (*nextBits)()) {
    if (min == max) {
        return min;
    }
    const float width = max - min;
    // Dividing by 2^32 in double keeps all 32 bits and gives a fraction from 0 to just under 1.
    const double fraction = nextBits() / 0x1p32;
    return static_cast<float>(fraction * width + min);
}

} // namespace

void GameMath::InitRandom(int seed) {
    seeded.emplace(static_cast<std::uint32_t>(seed));
}

void GameMath::Reset() {
    seeded.reset();
}

int GameMath::RandomRange(int min, int max) {
    return Draw(min, max, SeededBits);
}

float GameMath::RandomRange(float min, float max) {
    return Draw(min, max, SeededBits);
}

int GameMath::RandomInt() {
    return RandomRange(0, std::numeric_limits<int>::max());
}

int GameMath::RandomNext(int minValue, int maxValue, int previousValue) {
    // Without this test the loop below would never end: 3 to 4 with a previous value of 3 can only
    // draw 3.
    if (minValue == previousValue && std::int64_t{maxValue} - minValue <= 1) {
        throw core::ArgumentError(
            fmt::format("The random range {} to {} holds no value but {}", minValue, maxValue, previousValue));
    }
    int value = previousValue;
    while (value == previousValue) {
        value = RandomRange(minValue, maxValue);
    }
    return value;
}

int GameMath::RandomProbableIndex(std::span<const int> probabilities) {
    const int roll = RandomRange(1, 101);
    std::int64_t sum = 0;
    for (std::size_t index = 0; index < probabilities.size(); ++index) {
        sum += probabilities[index];
        // With 20, 30 and 50, a roll of 20 picks index 0, 21 picks 1 and 51 picks 2. A leading
        // zero is not picked, as the roll is at least 1.
        if (sum >= roll) {
            return static_cast<int>(index);
        }
    }
    return static_cast<int>(probabilities.size()) - 1;
}

int GameMath::TrueRandomRange(int min, int max) {
    return Draw(min, max, UnseededBits);
}

float GameMath::TrueRandomRange(float min, float max) {
    return Draw(min, max, UnseededBits);
}

} // namespace tarnwick::code
