#pragma once

#include "framework/model/BaseModelFactory.h"
#include "rules/raid/RaidModel.h"

namespace tarnwick::vyk {

struct PredefinedRaidData;

/// Creates and owns the raid in play.
class RaidFactory : public code::BaseEntityFactory<Raid> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::ToEntity;

    /// Builds the entities of a scripted raid, down to its actors, but no models.
    core::Handle<Raid> ToEntity(const PredefinedRaidData& data);
};

using RaidModelFactory = code::BaseModelFactory<RaidModel, RaidFactory>;

} // namespace tarnwick::vyk
