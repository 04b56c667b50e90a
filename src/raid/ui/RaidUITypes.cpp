/*
 * Adds the component classes of the raid's interface to the engine's component types in one
 * function: the root controller with its container, the buttons, the HUD panels and the screens.
 */
#include "raid/ui/RaidUITypes.h"

#include "engine/Types.h"
#include "raid/ui/RaidButtons.h"
#include "raid/ui/RaidUIController.h"
#include "raid/ui/hud/DropdownMenuController.h"
#include "raid/ui/hud/RaidLootItemAmountController.h"
#include "raid/ui/hud/RaidProgressPanelController.h"
#include "raid/ui/hud/RaidProgressPanelItemController.h"
#include "raid/ui/hud/RaidSectionTurnPanelController.h"
#include "raid/ui/screens/NumbersBelowHeading.h"
#include "raid/ui/screens/RaidFailScreenController.h"
#include "raid/ui/screens/RaidInfoScreenController.h"
#include "raid/ui/screens/RaidWinScreenController.h"

namespace tarnwick::vyk {

void RegisterRaidUITypes(engine::Types& types) {
    types.components.Add<RaidUIController, RaidUIElementsContainer>();
    types.components
        .Add<GetExtraRaidLootButtonController, RaidInfoButtonController, ResetActiveRaidTowerButtonController,
             ReturnToWorldMapButtonController, StartNextRaidButtonController, RestartRaidButtonController>();
    types.components.Add<DropdownMenuController, RaidLootItemAmountController, RaidProgressPanelController,
                         RaidProgressPanelItemController, RaidSectionTurnPanelController>();
    // BaseRaidResultScreenController is absent because it is only the shared base of the win and
    // fail screens, which are added themselves. A new component class of the raid's interface
    // needs its own entry in one of these lists.
    types.components.Add<RaidFailScreenController, RaidInfoScreenController, RaidInfoScreenItemController,
                         RaidWinScreenController, NumbersBelowHeading>();
}

} // namespace tarnwick::vyk
