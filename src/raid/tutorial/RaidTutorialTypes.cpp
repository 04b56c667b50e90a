/*
 * Hands the tutorial raid's scene, input, UI, screen and hand controllers to the engine's
 * component types in one call; a further component of this tutorial has to join the same list to
 * be registered with them.
 */
#include "raid/tutorial/RaidTutorialTypes.h"

#include "engine/Types.h"
#include "raid/tutorial/RaidTutorialHandController.h"
#include "raid/tutorial/RaidTutorialPlayerInputController.h"
#include "raid/tutorial/RaidTutorialSceneController.h"
#include "raid/tutorial/RaidTutorialScreenController.h"
#include "raid/tutorial/RaidTutorialUIController.h"

namespace tarnwick::vyk {

void RegisterRaidTutorialTypes(engine::Types& types) {
    types.components.Add<RaidTutorialSceneController, RaidTutorialPlayerInputController, RaidTutorialUIController,
                         RaidTutorialScreenController, RaidTutorialHandController>();
}

} // namespace tarnwick::vyk
