/*
 * Resets the two tutorial areas, the hero's current area and the player's means, and then lets the
 * ordinary scene set-up run on that state.
 */
#include "worldmap/scene/WorldMapTutorialSceneController.h"

#include "rules/player/PlayerProfileService.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "shell/config/WorldMapAssets.h"

namespace tarnwick::vyk {

void WorldMapTutorialSceneController::Fields(core::FieldTable& fields) {
    WorldMapSceneController::Fields(fields);
    fields.Required("beachAreaType", beachAreaType).Required("hillsAreaType", hillsAreaType);
}

void WorldMapTutorialSceneController::Init() {
    const WorldMapAreaModel& beach = FirstAreaOf(beachAreaType);
    beach.Entity->State = WorldMapAreaState::VISIBLE;
    FirstAreaOf(hillsAreaType).Entity->State = WorldMapAreaState::HIDDEN;
    const code::EntityId start = core::Require(App().AppSettings().worldMap).StartingArea->Id;
    // The model is looked up by the id of the starting area in the application settings, not taken
    // from the beach found above.
    Game().WorldMapContext->CurrentArea = Service<WorldMapAreaService>().GetModelById(start);

    auto& profile = Service<PlayerProfileService>();
    if (!profile.HasResourcesToExploreArea(beach)) {
        // The whole cost is added, not the shortfall: with 3 of 5 points in hand the player ends
        // up with 8.
        profile.DepositResources(WorldMapAreaService::CalculateAreaExplorationCost(beach));
    }
    // Comes last, because it starts building the map from the states set above.
    WorldMapSceneController::Init();
}

WorldMapAreaModel& WorldMapTutorialSceneController::FirstAreaOf(const WorldMapAreaType* areaType) {
    const auto& areaService = Service<WorldMapAreaService>();
    const auto areas = areaService.GetAreasFromContextByTypes({areaType});
    // front() on an empty list is undefined, so a map without the type stops here with a message
    // that names it.
    if (areas.empty()) {
        throw core::DataError("The tutorial needs " + areaType->Name + " on the map");
    }
    return *areaService.GetModelById(areas.front()->Id);
}

} // namespace tarnwick::vyk
