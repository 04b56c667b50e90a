/*
 * Runs the map scene: it builds the map's views, starts the world rules once they stand, and stops
 * the rules when the scene is destroyed. In between, it carries out requests from the UI. A raid
 * is prepared in a fresh context on the game before the raid's scene is loaded, and actions on
 * areas are handed to the area service and reported to analytics if they changed something.
 */
#include "worldmap/scene/WorldMapSceneController.h"

#include "framework/analytics/AnalyticsService.h"
#include "framework/log/Log.h"
#include "framework/math/GameMath.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/raid/RaidService.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "rules/worldmap/WorldMapService.h"
#include "shell/AnalyticsEvents.h"
#include "worldmap/adapter/WorldMapAdapter.h"

namespace tarnwick::vyk {

using code::Log;

WorldMapSceneController::WorldMapSceneController() = default;
WorldMapSceneController::~WorldMapSceneController() = default;

void WorldMapSceneController::Fields(core::FieldTable& fields) {
    fields.Required("uiController", uiController).Required("playerInputController", playerInputController);
}

void WorldMapSceneController::StartRaid() {
    const auto map = Game().WorldMapContext.Value();
    const core::Handle<WorldMapArea> area = map->CurrentArea->Entity;
    // Checked before anything is changed, so a refusal leaves the game's raid context as it was.
    if (!Service<EnergyManagementService>().IsEnoughEnergyToStartRaid(area->AreaType)) {
        Log::Warning("Not enough energy to start raid!");
        return;
    }

    const auto raid = std::make_shared<RaidGenerationContext>();
    // The context is published first and then filled through the shared pointer. InitNextRaidSeed
    // takes no arguments, so hero type and area are set before it is called.
    Game().RaidGenerationContext = raid;
    raid->HeroType = map->Hero->Entity->HeroType;
    raid->RaidWorldMapArea = area;
    Service<RaidService>().InitNextRaidSeed();

    const WorldMapAreaTypeSettings& settings = SettingsOf(area->AreaType);
    const IRaidGenerationSettings& generation = core::Require(settings.RaidGenerationSettings);
    Log::log("", "Starting raid in {}", area->AreaType->Name);
    Log::log("", "Raid area type settings = {}", settings.Name);
    Log::log("", "Raid gen settings = {}", generation.Name);
    Log::log("", "Raid scene name = {}", generation.RaidSceneName);

    inputContext->RaidStart();
    // The next scene is loaded from the callback given to the loading screen. The scene name is
    // copied into it, so the callback needs nothing from this function's locals.
    UIController().ToggleLoading(true, [scene = generation.RaidSceneName] { App().LoadScene(scene); });
}

void WorldMapSceneController::ShowAreaInfo() {
    Game().WorldMapContext->CurrentArea->ShowInfo();
}

void WorldMapSceneController::ExploreArea(WorldMapAreaModel& area) {
    ActOnArea(area, &WorldMapAreaService::ExploreArea, AnalyticsEvents::AREA_EXPLORED);
}

void WorldMapSceneController::ConquerArea(WorldMapAreaModel& area) {
    ActOnArea(area, &WorldMapAreaService::ConquerArea, AnalyticsEvents::AREA_CONQUERED);
}

void WorldMapSceneController::UpgradeArea(WorldMapAreaModel& area) {
    ActOnArea(area, &WorldMapAreaService::UpgradeArea, AnalyticsEvents::AREA_UPGRADED);
}

void WorldMapSceneController::Init() {
    BaseSceneController::Init();
    // The fixed seed gives each visit the same random sequence; it is set before BuildMap is
    // started, so that the build draws from it.
    code::GameMath::InitRandom(0);
    StartSetUp(BuildMap());
}

void WorldMapSceneController::OnDestroy() {
    // The service is looked up with a check, and a scene torn down without it has nothing to stop.
    if (const auto worldMapService = Locator().Get<WorldMapService>()) {
        worldMapService->StopWorldMap();
    }
}

code::FieldSetNotifier<WorldMapDataContext>& WorldMapSceneController::DataContextToWaitFor() const {
    return Game().WorldMapContext;
}

code::FieldReadyNotifier<WorldMapPlayerInputContext>& WorldMapSceneController::InputContextToWaitFor() const {
    return Game().WorldMapUserInputContext;
}

core::Task<> WorldMapSceneController::BuildMap() {
    const auto map = Game().WorldMapContext.Value();
    worldMapAdapter = std::make_unique<WorldMapAdapter>(map->WorldMap, map->Hero, Locator(), uiController);
    // The rules must not start before the adapter has finished, or they would act on areas whose
    // views are still being made.
    auto build = worldMapAdapter->Init(&Object(), engine::Vec3(0));
    co_await build;
    Service<WorldMapService>().StartWorldMap();
}

void WorldMapSceneController::ActOnArea(WorldMapAreaModel& area, AreaAction action, const char* eventName) {
    // Reads the live values at each call, while the pair it returns is a copy. An upgrade from
    // level 2 to 3 makes the pairs differ and sends the event; a refused one leaves them equal and
    // sends nothing. An action that altered neither state nor level would go unreported.
    const auto progress = [&area] { return std::pair(area.Entity->State, area.Entity->UpgradeLevel); };
    const auto before = progress();
    (Service<WorldMapAreaService>().*action)(area);
    if (progress() != before) {
        Service<code::AnalyticsService>().SendEvent(eventName, code::AnalyticsParameters::NAME,
                                                    area.Entity->AreaType->Name);
    }
}

} // namespace tarnwick::vyk
