/*
 * Collects the area views found below the map's object into a table keyed by area type, and hands
 * the map to the player's input context whenever one is set. The table is filled during Init, so
 * AreasByType is empty before it.
 */
#include "worldmap/view/WorldMapView.h"

#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"
#include "framework/log/LogPrefix.h"
#include "rules/context/GameContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"

namespace tarnwick::vyk {

void WorldMapView::Init(code::SimpleLocator& locator) {
    BaseView::Init(locator);
    gameContext->WorldMapUserInputContext.Set.Subscribe(
        this, [this](const auto& context) { context->WorldMap.SetValue(this); });

    areasByType.Clear();
    for (const auto& area : Object().GetComponentsInChildren<IWorldMapAreaView>()) {
        // An area without a type has no key to be found by, so it stays out of the table.
        if (area->AreaType() != nullptr) {
            areasByType.Add(area->AreaType(), area);
        }
    }
}

void WorldMapView::OnDestroy() {
    BaseView::OnDestroy();
    code::Log::log(code::LogPrefix::APP, "WorldMapView destroyed {}", Name());
}

} // namespace tarnwick::vyk
