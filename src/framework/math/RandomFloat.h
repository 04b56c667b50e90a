#pragma once

#include "core/Fields.h"
#include "framework/math/GameMath.h"

namespace tarnwick::code {

/// An authored range whose value is drawn from the seeded sequence when it is first needed.
class RandomFloat {
public:
    RandomFloat() = default;
    RandomFloat(float least, float most) : min(least), max(most) {}

    void Fields(core::FieldTable& fields) { fields("min", min)("max", max); }

    float Value() { return currentValue != 0 ? currentValue : NextValue(); }

    /// A reversed range draws nothing and keeps its value.
    float NextValue() {
        if (min <= max) {
            currentValue = GameMath::RandomRange(min, max);
        }
        return currentValue;
    }

    float min = 0;
    float max = 0;

private:
    float currentValue = 0;
};

} // namespace tarnwick::code
