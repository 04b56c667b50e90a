/*
 * Runs one raid from set-up to the change of scene. Init starts a coroutine that builds the raid's
 * data, then its views, then starts the raid and listens for its endings. An ending is reported to
 * RaidService first, then makes a reward due, and then goes to the screens. Rewards are granted
 * when a video ad completes, while every way out passes through Leave, which lets just one of them
 * through.
 */
#include "raid/scene/RaidSceneController.h"

#include "framework/analytics/AnalyticsService.h"
#include "raid/adapter/RaidAdapter.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/raid/RaidService.h"
#include "rules/raid/RaidSetUp.h"
#include "rules/room/RoomModel.h"
#include "rules/worldmap/WorldMapArea.h"
#include "shell/AnalyticsEvents.h"
#include "shell/service/VYKAdService.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

using code::AnalyticsParameters;

void ShowVideoAd(code::AdType adType, core::Action onComplete, core::Action onFail) {
    BaseController::Service<code::BaseAdService>().ShowVideoAd(adType, std::move(onComplete), std::move(onFail));
}

/// The scene is switched whether or not the ad can be shown.
core::Action AfterInterstitial(void (ApplicationController::*switchScene)()) {
    // Both lambdas copy what they capture and hold nothing of the controller, so the action can
    // run long after this function has returned. The application is looked up only then.
    const core::Action goOn = [switchScene] { (BaseController::App().*switchScene)(); };
    return [goOn] { ShowVideoAd(code::AdType::INTERSTITIAL, goOn, goOn); };
}

/// What fails names the raid as the data check does, by its settings and its seed.
std::shared_ptr<RaidDataContext> SetUpNamedRaid(const code::SimpleLocator& locator, const WorldMapAreaType& areaType,
                                                int seed) {
    try {
        return SetUpRaid(locator, areaType, seed);
    } catch (const std::exception& failure) {
        // Settings named Meadow with seed 12 give "Meadow, seed 12: " followed by the original
        // message. An area type without settings is named itself instead.
        const auto* settings = SettingsOf(&areaType).RaidGenerationSettings;
        throw core::DataError(
            fmt::format("{}, seed {}: {}", settings == nullptr ? areaType.Name : settings->Name, seed, failure.what()));
    }
}

} // namespace

// The constructor and destructor are defined here because the header only declares RaidAdapter,
// and a unique_ptr needs the complete type to destroy it.
RaidSceneController::RaidSceneController() = default;
RaidSceneController::~RaidSceneController() = default;

void RaidSceneController::Fields(core::FieldTable& fields) {
    fields.Required("uiController", uiController).Required("playerInputController", playerInputController);
}

void RaidSceneController::Init() {
    BaseSceneController::Init();
    StartSetUp(SetUpRoutine());
}

void RaidSceneController::OnDestroy() {
    // The service is looked up with a test here, so that a locator that no longer has it is passed
    // over.
    if (const auto raids = Locator().Get<RaidService>()) {
        raids->StopCurrentRaid();
    }
}

// InitRaid has to finish before the subscriptions, since it sets the dataContext that they go
// through.
core::Task<> RaidSceneController::SetUpRoutine() {
    const auto generation = CurrentRaidGeneration(Locator());
    auto initRaid = InitRaid(generation);
    co_await initRaid;

    // These come after the adapters' subscriptions, so that the views have queued an ending before it is answered.
    dataContext->Raid->HeroDefeated.Subscribe(this, &RaidSceneController::OnHeroDefeated);
    dataContext->Raid->Completed.Subscribe(this, &RaidSceneController::OnRaidCompleted);
    dataContext->Hero->UpdateHP.Subscribe(this, &RaidSceneController::OnHeroUpdateHP);
}

core::Task<> RaidSceneController::InitRaid(core::Handle<RaidGenerationContext> generation) {
    const WorldMapAreaType* areaType = generation->RaidWorldMapArea->AreaType;
    // The name and the seed are copied, so that LevelParameters still works after the raid has
    // been quit, as it must for LEVEL_CANCEL.
    raidAreaName = core::Require(areaType).Name;
    raidAreaSeed = generation->Seed;
    const auto raid = SetUpNamedRaid(Locator(), *areaType, generation->Seed);
    // Only a bare pointer is passed on here. The local `raid` keeps the context alive across the
    // wait for the views, until StartRaid receives it.
    dataContext = raid.get();

    raidAdapter = std::make_unique<RaidAdapter>(raid->Raid, raid->Hero, Locator());
    auto buildViews = raidAdapter->Init(&Object(), engine::Vec3(0));
    co_await buildViews;

    // The raid starts once its views are built. If the set-up above throws, neither the start nor
    // LEVEL_START happens.
    Service<RaidService>().StartRaid(raid);
    SendEvent(AnalyticsEvents::LEVEL_START, LevelParameters());
}

void RaidSceneController::OnHeroUpdateHP(int oldHeroHp, int newHeroHp, bool inFight) {
    // Changes outside a fight, and fights that leave him below 1, are no defeat of an enemy.
    if (newHeroHp >= 1 && inFight) {
        auto parameters = HeroRoomParameters();
        // The difference is taken in 64 bits, so it cannot overflow an int. Going from 12 to 30
        // sends 18, and a loss is sent as a negative number.
        parameters.Set(AnalyticsParameters::HP_DELTA, std::int64_t{newHeroHp} - oldHeroHp);
        SendEvent(AnalyticsEvents::ENEMY_DEFEAT, parameters);
    }
}

void RaidSceneController::OnHeroDefeated() {
    Service<RaidService>().FailRaid();
    // Set before the screens are told, so that a reset asked for from there is already accepted.
    isTowerResetDue = true;
    UIController().OnHeroDefeated();
    SendEvent(AnalyticsEvents::USER_DEFEAT, HeroRoomParameters());
}

void RaidSceneController::OnRaidCompleted() {
    code::Log::log("", "RaidSceneController:OnRaidCompleted!");
    Service<RaidService>().CompleteRaid();
    // The seed in raidAreaSeed is not touched by this, so LEVEL_FINISH below still names the raid
    // that was just won.
    Service<RaidService>().InitNextRaidSeed();
    isExtraLootDue = true;
    UIController().OnRaidCompleted();
    SendEvent(AnalyticsEvents::LEVEL_FINISH, LevelParameters());
}

// Differs from RestartRaid only in sending no event. Both reload the scene, whose set-up reads the
// area and the seed afresh.
void RaidSceneController::PlayNextRaid() {
    TryToStartRaid();
}

void RaidSceneController::RestartRaid() {
    // The event is sent only when the scene is really being left, so a second press during the
    // curtain is not counted.
    if (TryToStartRaid()) {
        SendEvent(AnalyticsEvents::LEVEL_RESTART, LevelParameters());
    }
}

// Returns false both for too little energy and for a scene that is already being left. Energy is
// checked before Leave, so a refusal does not use up the one departure and the player can try
// again.
bool RaidSceneController::TryToStartRaid() {
    if (!Service<EnergyManagementService>().IsEnoughEnergyToStartRaidInCurrentArea()) {
        code::Log::Warning("Not enough energy to start raid!");
        return false;
    }
    return Leave(AfterInterstitial(&ApplicationController::ReloadScene));
}

void RaidSceneController::ReturnToWorldMap() {
    if (QuitAndLeave(AfterInterstitial(&ApplicationController::LoadWorldMapScene))) {
        SendEvent(AnalyticsEvents::LEVEL_CANCEL, LevelParameters());
    }
}

bool RaidSceneController::Leave(core::Action switchScene) {
    // The flag is tested and set in one step and is never cleared, so it holds for the rest of
    // this controller's life.
    if (std::exchange(isLeaving, true)) {
        return false;
    }
    UIController().ToggleLoading(true, std::move(switchScene));
    return true;
}

bool RaidSceneController::QuitAndLeave(core::Action switchScene) {
    // Leave makes the same test, but too late for this method: by then a second call would have
    // quit the raid and dropped the animations again.
    if (isLeaving) {
        return false;
    }
    Service<RaidService>().QuitCurrentRaid();
    Sequencer().DiscardQueuedAnimations();
    return Leave(std::move(switchScene));
}

void RaidSceneController::ShowRaidInfo() {
    UIController().OnShowRaidInfo();
}

// The loot stays due until it is granted, so after a failed ad it can be asked for again.
void RaidSceneController::GetExtraLoot() {
    if (!isExtraLootDue || isLeaving) {
        return;
    }
    const auto grant = [this] {
        // The flag is checked again because several ads may have been asked for before the first
        // one ended. The first to complete clears it, and the others grant nothing. Without a
        // context the flag is left as it was.
        if (dataContext && std::exchange(isExtraLootDue, false)) {
            Service<RaidService>().GetExtraLoot();
            UIController().OnGetExtraLoot();
        }
    };
    const auto refuse = [this] { UIController().OnGetExtraLootFailed(); };
    ShowVideoAd(code::AdType::REWARDED, core::Guard(this, grant), core::Guard(this, refuse));
}

// Works as GetExtraLoot does, but with its own flag, which the next defeat sets again. Loot and
// reset therefore never use up each other's turn.
void RaidSceneController::ResetActiveRaidTower() {
    if (!isTowerResetDue || isLeaving) {
        return;
    }
    const auto grant = [this] {
        if (dataContext && std::exchange(isTowerResetDue, false)) {
            Service<RaidService>().ResetActiveRaidTower();
            UIController().OnResetActiveRaidTower();
        }
    };
    const auto refuse = [this] { UIController().OnResetActiveRaidTowerFailed(); };
    ShowVideoAd(code::AdType::REWARDED, core::Guard(this, grant), core::Guard(this, refuse));
}

code::AnalyticsData RaidSceneController::LevelParameters() const {
    code::AnalyticsData parameters;
    parameters.Set(AnalyticsParameters::AREA, raidAreaName);
    parameters.Set(AnalyticsParameters::LEVEL, raidAreaSeed);
    return parameters;
}

// Needs the context and the hero's room to be there still. OnHeroDefeated calls it after FailRaid,
// so they have to outlast that call.
code::AnalyticsData RaidSceneController::HeroRoomParameters() const {
    const Room& room = *dataContext->HeroRoom->Entity;
    auto parameters = LevelParameters();
    parameters.Set(AnalyticsParameters::TOWER, dataContext->ActiveTower);
    parameters.Set(AnalyticsParameters::ROW, room.Row);
    parameters.Set(AnalyticsParameters::COLUMN, room.Column);
    return parameters;
}

void RaidSceneController::SendEvent(const std::string& eventName, const code::AnalyticsData& parameters) {
    Service<code::AnalyticsService>().SendEvent(eventName, parameters);
}

} // namespace tarnwick::vyk
