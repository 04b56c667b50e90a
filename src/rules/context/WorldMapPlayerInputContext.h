#pragma once

#include "rules/context/BasePlayerInputContext.h"
#include "rules/view/WorldMapViews.h"

namespace tarnwick::vyk {

/// The views of the world-map scene, and the hooks through which its rules and its UI signal each other.
class WorldMapPlayerInputContext : public BasePlayerInputContext<IWorldMapCameraView> {
public:
    WorldMapPlayerInputContext() {
        WaitFor(Hero);
        WaitFor(WorldMap);
    }

    core::Signal<core::Handle<WorldMapAreaModel>> HeroEntersArea;
    core::Signal<core::Handle<WorldMapAreaModel>> AreaExplore;
    core::Signal<core::Handle<WorldMapAreaModel>> AreaConquer;
    core::Signal<core::Handle<WorldMapAreaModel>> AreaUpgrade;
    /// The model is empty for a view that shows no area of the map.
    core::Signal<core::Handle<IWorldMapAreaView>, core::Handle<WorldMapAreaModel>> AreaShowInfo;
    core::Signal<> AreaHideInfo;
    core::Signal<> RaidStart;

    ViewNotifier<IWorldMapHeroView> Hero;
    ViewNotifier<IWorldMapView> WorldMap;
};

} // namespace tarnwick::vyk
