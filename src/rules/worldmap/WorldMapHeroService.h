#pragma once

#include "framework/model/BaseModelService.h"
#include "rules/worldmap/WorldMapFactories.h"

namespace tarnwick::vyk {

/// Makes the map's hero, and changes his type.
class WorldMapHeroService : public code::BaseModelService<WorldMapHeroModelFactory> {
public:
    using BaseModelService::BaseModelService;
    using BaseModelService::Create;

    core::Handle<WorldMapHeroModel> Create(const HeroType& heroType);

    /// Raises the hooks even for the type that he already has. The choice goes out with the next save.
    void SelectHeroType(const HeroTypeModel& heroType);
};

} // namespace tarnwick::vyk
