/*
 * Fills the engine's component table with the raid's component classes, one `Add` call for each
 * group: scene and input, camera, tower, figures, animation and sound. The same `types` then goes
 * to the UI and tutorial functions, which keep lists of their own. A class that a raid scene or
 * template names has to stand in one of these lists.
 */
#include "raid/RaidTypes.h"

#include "engine/Types.h"
#include "raid/animation/ActorAnimationEventsController.h"
#include "raid/animation/ActorAnimationTestController.h"
#include "raid/animation/EnemyAnimationController.h"
#include "raid/camera/DistantHaze.h"
#include "raid/camera/RaidCameraView.h"
#include "raid/figure/BadgeLayout.h"
#include "raid/figure/DoorstepBadge.h"
#include "raid/figure/HeroView.h"
#include "raid/scene/PredefinedRaidSceneController.h"
#include "raid/scene/RaidPlayerInputController.h"
#include "raid/tower/FoliageCutaway.h"
#include "raid/tower/RaidView.h"
#include "raid/tower/SectionRoofView.h"
#include "raid/tower/SectionView.h"
#include "raid/tower/TowerView.h"
#include "raid/tutorial/RaidTutorialTypes.h"
#include "raid/ui/RaidUITypes.h"

namespace tarnwick::vyk {

void RegisterRaidTypes(engine::Types& types) {
    auto& components = types.components;
    components.Add<RaidSceneController, PredefinedRaidSceneController, RaidPlayerInputController>();
    components.Add<RaidCameraView, DistantHaze>();
    components
        .Add<RaidView, TowerView, TowerGround, WidthVariants, SectionView, SectionRoofView, RoomView, ActorSpacing>();
    components.Add<FoliageCutaway>();
    components.Add<ActorView, HeroView, NumberBadge, BadgeLayout, DoorstepBadge>();
    // Base and derived controllers are listed side by side. A new subclass gets its own entry
    // here, even though its base is already present.
    components.Add<ActorAnimationController, EnemyAnimationController, RaidHeroAnimationController>();
    components.Add<ActorAnimationEventsController, ActorAnimationTestController>();
    components.Add<ActorSoundController, RaidHeroSoundController, SectionSoundController>();
    RegisterRaidUITypes(types);
    RegisterRaidTutorialTypes(types);
}

} // namespace tarnwick::vyk
