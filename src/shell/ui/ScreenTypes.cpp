/*
 * Enters the component classes of the shared screens into the caller's type table, grouped by the
 * part of the UI they serve. The header only forward-declares the table, so code that calls the
 * function doesn't include all these screens. A new component needs its header here and its class
 * in one of the lists.
 */
#include "shell/ui/ScreenTypes.h"

#include "engine/Types.h"
#include "shell/sound/AppearSoundController.h"
#include "shell/sound/ButtonSoundController.h"
#include "shell/sound/SceneMusicAutoPlayController.h"
#include "shell/ui/conditionalbutton/ConditionItems.h"
#include "shell/ui/conditionalbutton/ConditionalActionButtonController.h"
#include "shell/ui/element/BaseUIFXController.h"
#include "shell/ui/i18n/I18nController.h"
#include "shell/ui/loading/AdsLoadingScreenController.h"
#include "shell/ui/loading/UserConsentScreenController.h"
#include "shell/ui/popup/MessagePopupScreenController.h"
#include "shell/ui/quickhint/QuickHintButtonController.h"
#include "shell/ui/quickhint/QuickHintPanelController.h"
#include "shell/ui/reward/RewardScreenController.h"
#include "shell/ui/settings/GameSettingsScreenController.h"
#include "shell/ui/settings/ScreenshotButton.h"
#include "shell/ui/settings/SettingsElements.h"
#include "shell/ui/shop/ShopButtonController.h"
#include "shell/ui/shop/ShopScreenController.h"
#include "shell/ui/shop/ShopUIItemsPanelController.h"
#include "shell/ui/story/StoryScreenController.h"
#include "shell/ui/story/StoryUIItemsPanelController.h"
#include "shell/ui/textlink/TextLinkController.h"
#include "shell/ui/timer/EnergyTimerControllers.h"
#include "shell/ui/timer/TimedRevealingPanelController.h"

namespace tarnwick::vyk {

void RegisterScreenTypes(engine::Types& types) {
    // A reference, so that the classes land in the caller's table; a copy would be lost on return.
    auto& components = types.components;
    // Bases that other components build on, such as the item and items panel classes that the
    // condition items extend, are entered under their own types as well.
    components.Add<BaseUIElementController, BaseUIFXController, BaseUIElementWithBgOverlayController,
                   BaseUIScreenWithBgOverlayController, BaseUIItemController, BaseUIItemsPanelController>();
    // These three work together: the button passes its costs to the panel, and the panel passes
    // the condition's result to each item.
    components.Add<ConditionUIItemController, ConditionUIItemsPanelController, ConditionalActionButtonController>();
    components.Add<I18nController, TextLinkController, QuickHintButtonController, QuickHintPanelController>();
    components.Add<EnergyRestoreTimerController, EnergyForAdsTimerController, TimedRevealingPanelController>();
    components.Add<LoadingScreenController, AdsLoadingScreenController, UserConsentScreenController>();
    components.Add<MessagePopupScreenController, RewardScreenController>();
    components.Add<ShopScreenController, ShopUIItemsPanelController, ShopProductController,
                   ShopProductEnergyForAdsController, ShopProductIAPController, ShopButtonController>();
    components.Add<GameSettingsScreenController, GameSettingsButtonController, AppVersionController,
                   OurGameButtonController, ScreenshotButton>();
    components.Add<StoryScreenController, StoryUIItemsPanelController, StoryActorController>();
    // ConditionalButtonSoundController is named beside its base because a template argument stands
    // for exactly one type. It listens to the ConditionalActionButtonController entered above,
    // while the plain one listens to an ordinary button.
    components.Add<ButtonSoundController, ConditionalButtonSoundController, AppearSoundController,
                   SceneMusicAutoPlayController>();
}

} // namespace tarnwick::vyk
