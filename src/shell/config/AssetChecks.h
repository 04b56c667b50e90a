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

    /// Checks the pair of fields "min" + `name` and "max" + `name`.
    AssetChecks& Range(std::string_view name, int min, int max);

    /// Every row has an item, and no item comes twice.
    AssetChecks& Items(std::string_view field, const ItemTable& table);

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

private:
    std::vector<std::string>* problems;
};

} // namespace tarnwick::vyk
