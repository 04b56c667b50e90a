#pragma once

#include "core/Fields.h"
#include "framework/data/BaseEntity.h"

namespace tarnwick::code {

/// The base of every save record. A derived record calls this Fields first, so that "id" leads its keys.
struct BasePersistentData {
    void Fields(core::FieldTable& fields) { fields("id", id); }

    EntityId id = 0;
};

/// The base of every authored record that seeds an entity.
struct BasePredefinedData {
    void Fields(core::FieldTable& fields) { fields("id", id); }

    EntityId id = 0;
};

} // namespace tarnwick::code
