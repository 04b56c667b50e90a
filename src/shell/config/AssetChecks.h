#pragma once

#include "rules/item/GameItem.h"

#include <fmt/core.h>
#include <set>

namespace tarnwick::vyk {

/// The checks that the assets' Validate functions share. Each adds a line that names the field when it fails.
class AssetChecks {
public:
    explicit AssetChecks(std::vector<std::string>& found) : problems(&found) {}

    AssetChecks& That(bool holds, std::string_view field, std::string_view problem);
    AssetChecks& IsSet(std::string_view field, const void* reference);
    AssetChecks& IsSet(std::string_view field, const std::string& text);

    /// The value lies from `least` to `most`, both included.
    AssetChecks& Within(std::string_view field, long long value, long long least, long long most);

    /// Checks the pair of fields "min" + `name` and "max" + `name`.
    AssetChecks& Range(std::string_view name, int min, int max);
    /// The same, with both ends from `least` to `most`.
    AssetChecks& Range(std::string_view name, int min, int max, int least, int most);
    /// The pair `at` + "min" + `name` and `at` + "max" + `name` is one that the generation draws from, both included: a
    /// minimum of exactly the maximum + 1 is used without a draw.
    AssetChecks& Drawable(std::string_view name, int min, int max, std::string_view at = "");

    /// Every row has an item, and no item comes twice. Each amount, multiplied by `factor`, lies from 0 to the largest
    /// amount that the game holds.
    AssetChecks& Items(std::string_view field, const ItemTable& table, long long factor = 1);

    template <class T> AssetChecks& NoGaps(std::string_view field, const std::vector<T*>& list) {
        return That(std::ranges::count(list, nullptr) == 0, field, "has an empty entry");
    }

    /// Every entry is there, and has an id of its own.
    template <class T> AssetChecks& DistinctIds(std::string_view field, const std::vector<T*>& list) {
        std::set<code::EntityId> ids;
        for (const T* entry : list) {
            if (entry != nullptr) {
                NewId(field, entry->Id, ids);
            }
        }
        return NoGaps(field, list);
    }

    /// The id is not yet among those seen, which it then joins.
    AssetChecks& NewId(std::string_view field, code::EntityId id, std::set<code::EntityId>& seen);

    /// The problems found so far, by this and every other check on the same list.
    std::size_t Count() const { return problems->size(); }

private:
    std::vector<std::string>* problems;
};

} // namespace tarnwick::vyk
