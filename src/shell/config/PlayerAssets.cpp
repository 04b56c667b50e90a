/*
 * Reads hero types and starting profiles from data, and lets a developer put a profile into a
 * composed application. A profile's rows are read into a private table and then handed to the
 * inherited GameItems. Both UseProfile methods need GameContextService in the locator and save as
 * their last step.
 */
#include "shell/config/PlayerAssets.h"

#include "rules/context/PlayerContext.h"
#include "rules/item/GameItemModifier.h"
#include "rules/save/GameContextService.h"
#include "shell/config/ApplicationSettingsSO.h"

namespace tarnwick::vyk {

void HeroTypeSO::Fields(core::FieldTable& fields) {
    BaseEntitySO::Fields(fields);
    fields("heroProfession", Profession)("victoryReward", VictoryReward)("victoryModifiers", VictoryModifiers);
    fields("gameItem", GameItem)("raidTemplate", raidTemplate);
}

void HeroTypeSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems)
        .Items("victoryReward", VictoryReward)
        .NoGaps("victoryModifiers", VictoryModifiers)
        .IsSet("gameItem", GameItem);
}

void PlayerProfileSO::Fields(core::FieldTable& fields) {
    BaseEntitySO::Fields(fields);
    fields("gameItems", gameItems);
}

// Needs gameItems to be filled already, as it copies the rows that Fields bound.
void PlayerProfileSO::OnLoaded() {
    for (const auto& [item, amount] : gameItems) {
        GameItems.Set(item, amount);
    }
}

void PlayerProfileSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems).Items("gameItems", gameItems);
}

void PlayerProfileSO::UseProfileAndResetOtherData(code::SimpleLocator& appLocator,
                                                  const ApplicationSettingsSO& settings) const {
    const auto service = appLocator.Get<GameContextService>();
    service->InitDefaultGameContext(*this, core::Require(settings.worldMap), core::Require(settings.initialHeroType));
    service->SaveGameContext();
}

// Swaps just the PlayerContext value inside the current GameContext, which must therefore be in
// the locator already. Saving first would write the old player.
void PlayerProfileSO::UseProfileAndKeepOtherData(code::SimpleLocator& appLocator) const {
    const auto service = appLocator.Get<GameContextService>();
    appLocator.Get<GameContext>()->PlayerContext.SetValue(service->CreateNewPlayerContextWithPlayerProfile(*this));
    service->SaveGameContext();
}

} // namespace tarnwick::vyk
