/*
 * Drives the button that starts a raid: it shows the raid's cost and, where the texts exist, the
 * area's name and level. The action button calls back into StartRaid or
 * NotEnoughResourcesToStartRaid, with HasResourcesToStartRaid as its condition. That condition is
 * checked again whenever the amount of one of the player's items changes, until the cleanup at a
 * scene change ends the subscription.
 */
#include "shell/ui/startraid/BaseStartRaidButtonController.h"

#include "engine/ui/Text.h"
#include "rules/item/GameItemService.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "shell/ui/conditionalbutton/ConditionalActionButtonController.h"
#include "shell/ui/i18n/Translate.h"

namespace tarnwick::vyk {

namespace {

std::string LevelText(const WorldMapArea& area) {
    const WorldMapAreaTypeSettings& settings = SettingsOf(area.AreaType);
    // Tutorial areas and those at their maximum seed read as completed and show no numbers.
    if (settings.IsTutorialArea || WorldMapAreaService::IsAreaReachedMaxSeed(area)) {
        return Translate(BaseStartRaidButtonController::I18N_RAID_AREA_COMPLETED_KEY);
    }
    // Seed counts from zero but is shown from one: a Seed of 2 with a MaxSeed of 10 reads "3 -
    // 10".
    return Translate(BaseStartRaidButtonController::I18N_RAID_LEVEL_INFO_KEY,
                     {std::to_string(area.Seed + 1) + " - " + std::to_string(settings.MaxSeed)});
}

} // namespace

void BaseStartRaidButtonController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    // The two texts are optional, which is why UpdateButtonInfo tests them before use.
    fields.Required("actionButton", actionButton)("areaInfo", areaInfo)("levelInfo", levelInfo);
}

void BaseStartRaidButtonController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    const core::Handle<BaseStartRaidButtonController> self = this;
    actionButton->Init([self] { self->StartRaid(); }, [self] { self->NotEnoughResourcesToStartRaid(); },
                       [self] { return self->HasResourcesToStartRaid(); });

    // Kept in a field so that the cleanup unsubscribes from the same player, even if the service
    // would return another by then.
    player = Service<PlayerProfileService>().Player();
    // Reacts to a change of any item, not only to those that the raid costs.
    player->GameItemAmountChanged.Subscribe(this, [this](const GameItem*, int) { actionButton->CheckCondition(); });
}

void BaseStartRaidButtonController::CheckStartRaidCondition(const WorldMapArea& area) const {
    const ItemCollection cost = GameItemService::ArrayToDictionary(SettingsOf(area.AreaType).RaidCost);
    actionButton->CheckConditionWithItems(GameItemService::GetUIItemDataFromGameItems(cost));
}

void BaseStartRaidButtonController::UpdateButtonInfo(const WorldMapArea& area) const {
    CheckStartRaidCondition(area);
    if (levelInfo) {
        levelInfo->SetText(LevelText(area));
    }
    if (areaInfo) {
        areaInfo->SetText(Translate(I18N_RAID_AREA_INFO_KEY, {Translate(area.AreaType->Name)}));
    }
}

void BaseStartRaidButtonController::OnSceneChangeCleanup() {
    // The cleanup may run before a player was fetched, and then there is nothing to undo.
    if (player) {
        player->GameItemAmountChanged.Unsubscribe(this);
    }
}

bool BaseStartRaidButtonController::HasResourcesToStartRaid() const {
    // Asks about the current area, while the cost on display is that of the area passed to
    // UpdateButtonInfo; the two match when callers pass the current one.
    return Service<EnergyManagementService>().IsEnoughEnergyToStartRaidInCurrentArea();
}

} // namespace tarnwick::vyk
