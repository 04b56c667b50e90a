/*
 * Keeps objects in a list of places, with a map from each id to its place, so that lookup is quick
 * and listing order is steady. Remove leaves a gap that a later Add fills.
 */
#include "framework/data/IdTable.h"

#include "core/Errors.h"

#include <fmt/core.h>

#include <limits>

namespace tarnwick::code {

void IdTable::Add(EntityId id, std::shared_ptr<void> object) {
    const std::size_t place = emptyPlaces.empty() ? places.size() : emptyPlaces.back();
    // Claiming the id comes first, so a duplicate throws before the places change.
    if (!placeOfId.emplace(id, place).second) {
        throw core::ArgumentError(fmt::format("{} with id {} is already registered in the storage", typeName, id));
    }
    if (emptyPlaces.empty()) {
        places.emplace_back();
    } else {
        emptyPlaces.pop_back();
    }
    places[place] = std::move(object);
    freedIds.erase(id);
}

void* IdTable::Find(EntityId id) const {
    const auto found = placeOfId.find(id);
    return found == placeOfId.end() ? nullptr : places[found->second].get();
}

bool IdTable::Remove(EntityId id) {
    const auto entry = placeOfId.extract(id);
    if (entry.empty()) {
        return false;
    }
    emptyPlaces.push_back(entry.mapped());
    // A higher id needs no note, as the search in LowestFreeId has yet to reach it. With 0 to 2
    // taken and searchedUpTo at 3, removing 1 makes 1 the next free id.
    if (id < searchedUpTo) {
        freedIds.insert(id);
    }
    places[entry.mapped()].reset();
    return true;
}

void IdTable::Clear() {
    // The objects end only once the table is empty, in case a destructor looks into it.
    const IdTable old = std::exchange(*this, IdTable(typeName));
}

EntityId IdTable::LowestFreeId() {
    if (!freedIds.empty()) {
        return *freedIds.begin();
    }
    for (; searchedUpTo < std::numeric_limits<EntityId>::max(); ++searchedUpTo) {
        if (!placeOfId.contains(searchedUpTo)) {
            // The search stays on this id, so asking again gives the same answer until the id is
            // added.
            return searchedUpTo;
        }
    }
    throw core::InvalidOperationError(fmt::format("{} has no free Ids left, cannot create a new object", typeName));
}

} // namespace tarnwick::code
