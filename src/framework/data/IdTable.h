#pragma once

#include "framework/data/BaseEntity.h"

#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnwick::code {

/// The part of BaseStorage that does not depend on the stored type, compiled once.
class IdTable {
public:
    explicit IdTable(std::string_view storedTypeName) : typeName(storedTypeName) {}

    void Add(EntityId id, std::shared_ptr<void> object);
    void* Find(EntityId id) const;
    bool Remove(EntityId id);
    void Clear();
    int Count() const { return static_cast<int>(placeOfId.size()); }
    EntityId LowestFreeId();

    /// The objects in listing order, with null where one was removed.
    const std::vector<std::shared_ptr<void>>& Places() const { return places; }

private:
    std::string_view typeName;
    std::vector<std::shared_ptr<void>> places;
    std::vector<std::size_t> emptyPlaces;
    std::unordered_map<EntityId, std::size_t> placeOfId;

    /// Every id below `searchedUpTo` is either taken or in `freedIds`.
    EntityId searchedUpTo = 0;
    std::set<EntityId> freedIds;
};

} // namespace tarnwick::code
