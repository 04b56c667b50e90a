#pragma once

#include "core/Fields.h"
#include "framework/math/GameMath.h"

namespace tarnwick::code {

/// An authored range to draw from without disturbing the seeded sequence.
struct FloatRange {
    void Fields(core::FieldTable& fields) { fields("min", Min)("max", Max); }

    /// Draws a value and keeps it as CurrentValue.
    float NewValue() { return CurrentValue = GameMath::TrueRandomRange(Min, Max); }

    /// Whether the range is the right way round and inside the limits; for validating editor data.
    bool IsWithin(float least, float most) const { return least <= Min && Min <= Max && Max <= most; }

    float Min = 0;
    float Max = 0;
    float CurrentValue = 0;
};

} // namespace tarnwick::code
