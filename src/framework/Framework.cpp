/*
 * Connects the framework to the engine at both ends of its life: its types go into the component
 * and asset tables, and the state it holds outside any object is reset at the end.
 */
#include "framework/Framework.h"

#include "engine/Types.h"
#include "framework/ads/mediation/MediationAdSettingsSO.h"
#include "framework/animation/AnimationSequencer.h"
#include "framework/animation/AnimatorRandomParams.h"
#include "framework/audio/AudioService.h"
#include "framework/debug/HiddenDebugButtonController.h"
#include "framework/encryption/EncryptionManager.h"
#include "framework/formatter/DateTimeFormatter.h"
#include "framework/formatter/NumberFormatter.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/i18n/I18nText.h"
#include "framework/log/Log.h"
#include "framework/player/ScriptablePlayerProfile.h"
#include "framework/social/AdsVideoPlayerController.h"
#include "framework/social/Attribution.h"
#include "framework/social/LinksController.h"
#include "framework/trigger/CustomEventListener.h"
#include "framework/tutorial/TutorialStepDataSO.h"
#include "framework/util/DragThresholdTweaker.h"

namespace tarnwick::code {

// Components and assets have separate tables, so a new framework type has to go into the list of
// its kind.
void RegisterFrameworkTypes(engine::Types& types) {
    types.components.Add<AdsVideoPlayerController, AnimationSequencer, AnimatorRandomParams, AudioSoundPlayer,
                         CustomEventListener, DebugScreenController, DragThresholdTweaker, HiddenDebugButtonController,
                         I18nText, LinksController, SocialLinksController, SocialNetworkAnalytics>();
    types.assets.Add<AudioSettingsSO, AudioSoundSO, CustomEvent, CustomTriggerSO, EncryptionManager, I18nDatabaseSO,
                     I18nManagerHelper, MediationAdSettingsSO, player::ScriptablePlayerProfile, TutorialStepDataSO>();
}

// These resets act on static state, which would otherwise last as long as the process: a second
// application started in it would go on with the first one's log, random sequence and formats. A
// class that gains such state needs its own call here.
void ResetFramework() {
    Log::Reset();
    GameMath::Reset();
    DateTimeFormatter::Reset();
    NumberFormatter::Reset();
}

} // namespace tarnwick::code
