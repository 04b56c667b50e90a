#pragma once

#include "framework/model/BaseModelService.h"
#include "rules/worldmap/WorldMapFactories.h"

namespace tarnwick::vyk {

/// Makes the model of the map with those of its areas, and opens and closes the map's input context.
class WorldMapService : public code::BaseModelService<WorldMapModelFactory> {
public:
    using BaseModelService::BaseModelService;
    using BaseModelService::Create;

    core::Handle<WorldMapModel> Create(core::Handle<WorldMap> entity) override;
    core::Handle<WorldMapModel> Clone(const WorldMap& map);

    /// Drops every map and area, and ends their timers.
    void Clear();

    void StartWorldMap();
    void StopWorldMap();
    void OnApplicationQuit() { StopWorldMap(); }
};

} // namespace tarnwick::vyk
