#pragma once

#include <span>

namespace tarnwick::code {

/// The one seeded generator that raids are made from: a seed gives the same draws on every device. Main thread only.
/// A draw before the first InitRandom throws an InvalidOperationError.
class GameMath {
public:
    GameMath() = delete;

    static void InitRandom(int seed);

    /// Forgets the seed.
    static void Reset();

    /// An integer in [min, max); `min`, without a draw, when they are equal. Throws when `min` is the greater.
    static int RandomRange(int min, int max);

    /// A number between the bounds; `min`, without a draw, when they are equal.
    static float RandomRange(float min, float max);

    /// An integer in [0, 2^31 - 1).
    static int RandomInt();

    /// Draws RandomRange until it differs from `previousValue`. Throws when the range holds nothing else.
    static int RandomNext(int minValue, int maxValue, int previousValue);

    /// Picks an index by percentages, with one draw. The last entry takes what they leave of 100; -1 for no entries.
    static int RandomProbableIndex(std::span<const int> probabilities);

    /// Like RandomRange, but different in every run, and without touching the seeded sequence.
    static int TrueRandomRange(int min, int max);
    static float TrueRandomRange(float min, float max);
};

} // namespace tarnwick::code
