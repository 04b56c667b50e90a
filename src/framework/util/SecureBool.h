#pragma once

#include "core/Fields.h"
#include "framework/math/GameMath.h"

namespace tarnwick::code {

/// A flag that is masked anew on every write, so that a memory scanner cannot find it by its value.
class SecureBool {
public:
    explicit SecureBool(bool initialValue = false) { SetValue(initialValue); }

    bool Value() const { return (masked ^ mask) == 1; }
    void SetValue(bool value) {
        mask = GameMath::TrueRandomRange(0, std::numeric_limits<int>::max());
        masked = static_cast<int>(value) ^ mask;
    }

    explicit operator bool() const { return Value(); }
    bool operator==(const SecureBool& other) const { return Value() == other.Value(); }
    std::string ToString() const { return Value() ? "True" : "False"; }

    /// "val" is a plain copy for whoever reads the JSON; it is never believed.
    void Fields(core::FieldTable& fields) {
        bool plain = Value();
        fields("_v", masked)("k", mask)("val", plain);
    }

private:
    int masked = 0;
    int mask = 0;
};

} // namespace tarnwick::code

template <> struct std::hash<tarnwick::code::SecureBool> {
    std::size_t operator()(const tarnwick::code::SecureBool& flag) const { return flag.Value() ? 1 : 0; }
};
