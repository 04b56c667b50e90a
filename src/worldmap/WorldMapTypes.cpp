/*
 * Enters the component classes of the world map and its tutorial in the registry that the caller
 * passes in. The work is one function that keeps no state and names each class as a template
 * argument, grouped by the part of the map that it serves. A new component class of the map
 * therefore needs its header here and its name in one of the lists.
 */
#include "worldmap/WorldMapTypes.h"

#include "engine/Types.h"
#include "worldmap/hud/HeroTypeView.h"
#include "worldmap/hud/WorldMapGameItemAmountController.h"
#include "worldmap/hud/WorldMapHeroTypeQuickHintButtonController.h"
#include "worldmap/hud/WorldMapHeroTypeSelectorController.h"
#include "worldmap/hud/WorldMapStartRaidButtonController.h"
#include "worldmap/input/WorldMapCameraView.h"
#include "worldmap/input/WorldMapTutorialPlayerInputController.h"
#include "worldmap/scene/WorldMapTutorialSceneController.h"
#include "worldmap/ui/WorldMapAreaInfoWindowController.h"
#include "worldmap/ui/WorldMapAreaUIPanelController.h"
#include "worldmap/ui/WorldMapStoryController.h"
#include "worldmap/ui/WorldMapTutorialScreenController.h"
#include "worldmap/ui/WorldMapUIController.h"
#include "worldmap/view/ChildColliders.h"
#include "worldmap/view/WorldMapAreaView.h"
#include "worldmap/view/WorldMapHeroView.h"
#include "worldmap/view/WorldMapView.h"

namespace tarnwick::vyk {

void RegisterWorldMapTypes(engine::Types& types) {
    // A reference, so that the additions land in the caller's registry and not in a copy.
    auto& components = types.components;
    components.Add<WorldMapSceneController, WorldMapPlayerInputController, WorldMapCameraView>();
    components.Add<WorldMapView, WorldMapAreaView, ChildColliders, WorldMapHeroView>();
    components.Add<WorldMapUIController, WorldMapUIElementsContainer, WorldMapAreaInfoWindowController,
                   WorldMapAreaUIPanelController, WorldMapStoryController>();
    components
        .Add<WorldMapGameItemsPanelController, WorldMapGameItemAmountController, WorldMapStartRaidButtonController>();
    components.Add<WorldMapHeroTypeSelectorController, HeroTypeView, WorldMapHeroTypeQuickHintButtonController>();
    // The tutorial's classes are added along with the map's own, with no condition on which of the
    // two is played.
    components.Add<WorldMapTutorialSceneController, WorldMapTutorialPlayerInputController, WorldMapTutorialUIController,
                   WorldMapTutorialScreenController>();
}

} // namespace tarnwick::vyk
