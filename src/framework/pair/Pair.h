#pragma once

#include "core/Fields.h"

namespace tarnwick::code {

/// One row of a two-column table, in editor data or in a save.
template <class Key, class Value> struct Pair {
    void Fields(core::FieldTable& fields) { fields("k", k)("v", v); }

    bool operator==(const Pair&) const = default;

    Key k{};
    Value v{};
};

} // namespace tarnwick::code
