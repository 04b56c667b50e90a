#pragma once

#include "framework/model/BaseModelFactory.h"
#include "rules/tower/TowerModel.h"

namespace tarnwick::vyk {

struct PredefinedTowerData;

/// Creates and owns the towers in play.
class TowerFactory : public code::BaseEntityFactory<Tower> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::ToEntity;

    /// A path id that no room carries leaves an empty handle in the path.
    core::Handle<Tower> ToEntity(const PredefinedTowerData& data);
};

using TowerModelFactory = code::BaseModelFactory<TowerModel, TowerFactory>;

} // namespace tarnwick::vyk
