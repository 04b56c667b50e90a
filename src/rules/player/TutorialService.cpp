/*
 * Answers questions about the tutorials from state held elsewhere: marker items in the player's
 * profile, the area of the raid generation context, and the running raid's active column. It keeps
 * no progress of its own. Rewards are paid through PlayerProfileService, and an attack that would
 * beat the hero is announced by a signal.
 */
#include "rules/player/TutorialService.h"

#include "framework/log/Log.h"
#include "rules/actor/HeroModel.h"
#include "rules/actor/HpOperations.h"
#include "rules/context/GameContext.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/item/GameItemService.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/raid/ElementAt.h"
#include "rules/room/Room.h"
#include "rules/section/SectionModel.h"
#include "rules/worldmap/WorldMapAreaService.h"

namespace tarnwick::vyk {

using code::Log;
using code::LogPrefix;

bool TutorialService::IsRaidTutorialPassed() const {
    return Locator->Get<PlayerProfileService>()->HasGameItem(Locator->Get<GameItemService>()->RaidTutorialPassedReward);
}

bool TutorialService::IsWorldMapTutorialPassed() const {
    return Locator->Get<PlayerProfileService>()->HasGameItem(
        Locator->Get<GameItemService>()->WorldMapTutorialPassedReward);
}

bool TutorialService::IsCurrentRaidInTutorialArea() const {
    const auto& raid = core::Require(Locator->Get<GameContext>()->RaidGenerationContext.get());
    return WorldMapAreaService::IsAreaTutorial(*raid.RaidWorldMapArea);
}

void TutorialService::AcceptTutorialReward(const ItemCollection& reward) {
    if (reward.IsEmpty()) {
        return;
    }
    const auto profile = Locator->Get<PlayerProfileService>();
    // All or nothing: for a reward of 1 marker and 10 coins, a player with the marker but only 4
    // coins is paid the full reward and ends with 2 markers and 14 coins.
    if (profile->HasEnoughResources(reward)) {
        Log::log(LogPrefix::TUTORIAL, "Tutorial reward hasn't been accepted, player already has it.");
        return;
    }
    profile->DepositResources(reward);
    Log::log(LogPrefix::TUTORIAL, "Tutorial reward has been accepted!");
}

bool TutorialService::CheckIfWrongEnemyAttacked(const HeroModel& hero, const SectionModel& section) {
    const Room& room = ElementAt(section.Entity->Rooms, Locator->Get<GameContext>()->RaidContext->ActiveColumn);
    for (const auto& actor : room.Actors) {
        if (actor->ActorState == ActorState::DEFEATED) {
            continue;
        }
        // A trial: the result is compared but not stored, so each actor meets the hero's present
        // HP. With 10 HP against an actor that adds 5 and one that takes 12, the second counts as
        // beating him (10 - 12 = -2), although fighting in order would leave him 3.
        if (core::Require(core::Require(actor->ActorType).Operation).Do(*hero.Entity, *actor) <= 0) {
            Log::log(LogPrefix::TUTORIAL, "TutorialService.OnWrongEnemyAttacked!");
            OnWrongEnemyAttacked(hero.Entity->HP, actor->HP);
            // The first such actor ends the search, so one call raises the signal at most once.
            return true;
        }
    }
    return false;
}

} // namespace tarnwick::vyk
