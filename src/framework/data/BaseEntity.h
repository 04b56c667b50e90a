#pragma once

#include "core/Owner.h"

#include <cstdint>

namespace tarnwick::code {

using EntityId = std::uint32_t;

/// A piece of game data that is found by its id.
class BaseEntity : public core::Owner {
public:
    explicit BaseEntity(EntityId id = 0) : Id(id) {}

    /// A store keeps an entity under the id that it had when it was stored.
    EntityId Id;
};

} // namespace tarnwick::code
