#pragma once

#include "core/Errors.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tarnwick::core {

/// A map that keeps insertion order, for tables of a few dozen rows: a lookup walks them.
/// It has no operator[], so that a mistyped key never makes an entry. Adding or removing invalidates references.
template <class Key, class Value> class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) {
            Add(key, value);
        }
    }

    /// Throws an ArgumentError when the key is taken.
    Value& Add(Key key, Value value) {
        if (Contains(key)) {
            throw ArgumentError("An item with the same key has already been added");
        }
        return rows.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Replaces the key's value in its place, or adds it at the end.
    Value& Set(Key key, Value value) {
        if (Value* present = Find(key)) {
            return *present = std::move(value);
        }
        return rows.emplace_back(std::move(key), std::move(value)).second;
    }

    Value* Find(const Key& key) { return FindIn(rows, key); }
    const Value* Find(const Key& key) const { return FindIn(rows, key); }

    /// Throws an ArgumentError when the key is missing.
    Value& At(const Key& key) { return Found(Find(key)); }
    const Value& At(const Key& key) const { return Found(Find(key)); }

    Value ValueOr(const Key& key, Value fallback) const {
        const Value* present = Find(key);
        return present ? *present : fallback;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    bool Remove(const Key& key) {
        return std::erase_if(rows, [&](const value_type& row) { return row.first == key; }) > 0;
    }
    void Clear() { rows.clear(); }
    int Count() const { return static_cast<int>(rows.size()); }
    bool IsEmpty() const { return rows.empty(); }

    iterator begin() { return rows.begin(); }
    iterator end() { return rows.end(); }
    const_iterator begin() const { return rows.begin(); }
    const_iterator end() const { return rows.end(); }

    /// Equal maps have the same rows in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    static auto* FindIn(auto& list, const Key& key) {
        const auto row = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.first == key; });
        return row == list.end() ? nullptr : &row->second;
    }

    static auto& Found(auto* value) {
        if (value == nullptr) {
            throw ArgumentError("The given key is not present in the map");
        }
        return *value;
    }

    std::vector<value_type> rows;
};

} // namespace tarnwick::core
