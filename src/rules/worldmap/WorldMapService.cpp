/*
 * Creates and clears the model of a map together with those of its areas, and sets or empties the
 * map's input context in the game context. Clone goes through Create, so a copied map gets its
 * area models too.
 */
#include "rules/worldmap/WorldMapService.h"

#include "rules/context/GameContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "rules/worldmap/WorldMapAreaService.h"

namespace tarnwick::vyk {

core::Handle<WorldMapModel> WorldMapService::Create(core::Handle<WorldMap> entity) {
    auto model = BaseModelService::Create(entity);
    for (const auto& area : entity->Areas) {
        Locator->Get<WorldMapAreaService>()->Create(area);
    }
    return model;
}

core::Handle<WorldMapModel> WorldMapService::Clone(const WorldMap& map) {
    // The factory has stored the copy, so the pointer stays valid once the temporary shared
    // pointer is gone.
    return Create(ModelFactory->EntityFactory->Clone(map).get());
}

void WorldMapService::Clear() {
    const auto areas = Locator->Get<WorldMapAreaService>();
    for (const auto& area : areas->ModelFactory->EntityFactory->GetAll()) {
        areas->Remove(*area);
    }
    ModelFactory->Clear();
}

void WorldMapService::StartWorldMap() {
    Locator->Get<GameContext>()->WorldMapUserInputContext.SetValue(std::make_shared<WorldMapPlayerInputContext>());
}

void WorldMapService::StopWorldMap() {
    Locator->Get<GameContext>()->WorldMapUserInputContext.SetValue(nullptr);
}

} // namespace tarnwick::vyk
