/*
 * Settles each fight before showing it: the hero's entity gets its new HP first, and Fight then
 * replays the change to the presentation through hooks. FightForRoom takes the room's actors one
 * by one and, once the room is completed, checks the section, the tower and the raid in turn. When
 * the tower is done but the raid is not, the hero is moved outside the next tower.
 */
#include "rules/raid/BattleService.h"

#include "rules/actor/ActorService.h"
#include "rules/actor/HeroService.h"
#include "rules/actor/HpOperations.h"
#include "rules/context/RaidDataContext.h"
#include "rules/raid/LootService.h"
#include "rules/raid/RaidService.h"
#include "rules/room/RoomModel.h"
#include "rules/section/SectionService.h"
#include "rules/tower/TowerService.h"

namespace tarnwick::vyk {

namespace {

/// A fight whose result is known, and which is now told to the presentation hook by hook.
struct Fight {
    // The actor is not defeated here, so it is still there to be fought if the room is tried
    // again.
    void Lose() const {
        actor->Attack();
        ShowHP();
        actors->DefeatActor(hero);
    }

    void TakeArtifact() const {
        // Pickup is raised unless the artifact costs HP: going from 10 to 10 or to 12 raises it,
        // going from 10 to 8 does not.
        if (newHP >= oldHP) {
            hero->Pickup();
        }
        actor->Attack();
        actors->DefeatActor(actor);
        ShowHP();
    }

    // The actor strikes before the hero, and the HP change is shown before the actor falls; in a
    // common fight it is shown last.
    void BeatEnemyAttackingImmediately() const {
        actor->AttackImmediately();
        hero->Attack();
        ShowHP();
        actors->DefeatActor(actor);
    }

    void BeatCommonEnemy() const {
        hero->Attack();
        actors->DefeatActor(actor);
        ShowHP();
    }

    void ShowHP() const { hero->UpdateHP(oldHP, newHP, true); }

    core::Handle<HeroModel> hero;
    core::Handle<ActorModel> actor;
    core::Handle<ActorService> actors;
    // Kept here because the hero's entity already holds newHP when the hooks run.
    int oldHP;
    int newHP;
};

} // namespace

void BattleService::FightForRoom(core::Handle<HeroModel> hero, core::Handle<RoomModel> room) {
    // The flag is tested first, so a completed room cannot bring its victory consequences a second
    // time.
    if (!room->IsCompleted && HeroCompletesRoom(hero, room)) {
        CalculateVictoryConsequences(hero);
    }
}

bool BattleService::HeroCompletesRoom(core::Handle<HeroModel> hero, core::Handle<RoomModel> room) {
    const auto actors = Locator->Get<ActorService>();
    // Walks a copy of the list, so that a hook which changes the room's actors cannot break the
    // loop. A room without living actors counts as completed.
    for (const auto& actor : std::vector(room->Entity->Actors)) {
        if (actor->ActorState != ActorState::DEFEATED && !IsHeroDefeatsActor(hero, actors->ModelOf(*actor))) {
            return false;
        }
    }
    room->IsCompleted = true;
    return true;
}

bool BattleService::IsHeroDefeatsActor(core::Handle<HeroModel> hero, core::Handle<ActorModel> actor) {
    const ActorType& type = core::Require(actor->Entity->ActorType);
    const int newHP = core::Require(type.Operation).Do(*hero->Entity, *actor->Entity);
    // The operation has to read the old HP, so the new value is stored only after it has run.
    const int oldHP = std::exchange(hero->Entity->HP, newHP);
    const Fight fight{hero, actor, Locator->Get<ActorService>(), oldHP, newHP};

    // Zero is a defeat: the hero needs at least 1 HP to survive. A lost fight also returns before
    // any loot is collected.
    if (newHP <= 0) {
        fight.Lose();
        return false;
    }
    if (type.Archetype == ActorArchetype::ARTIFACT) {
        fight.TakeArtifact();
    } else if (type.IsAttackingImmediately) {
        fight.BeatEnemyAttackingImmediately();
    } else {
        fight.BeatCommonEnemy();
    }
    Locator->Get<LootService>()->CollectRaidLoot(type.Loot, hero);
    return true;
}

void BattleService::CalculateVictoryConsequences(core::Handle<HeroModel> hero) {
    const auto context = CurrentRaid(*Locator);
    const auto tower = context->HeroTower;
    if (!Locator->Get<SectionService>()->CalculateSectionIsCompleted(*context->HeroSection) ||
        !Locator->Get<TowerService>()->CalculateTowerIsCompleted(*tower)) {
        return;
    }
    context->Raid->TowerCompleted();
    hero->TowerComplete(tower);
    tower->Completed();
    // Empties only the tower's share; the raid's total keeps it. A later tower reset can then no
    // longer take back what was won here.
    Locator->Get<LootService>()->ClearCurrentTowerLoot();

    if (Locator->Get<RaidService>()->CalculateRaidIsCompleted(*context->Raid)) {
        context->Raid->Completed();
    } else {
        HeroMovesToNextTower(hero);
    }
}

void BattleService::HeroMovesToNextTower(core::Handle<HeroModel> hero) {
    const auto context = CurrentRaid(*Locator);
    // Has to come before PlaceHeroOutside, while the context still names the room being left.
    context->HeroRoom->HeroLeaves();
    context->PlaceHeroOutside();
    // Incremented before use, so leaving tower 0 looks up tower 1. TowerAt throws if there is no
    // such tower.
    const int towerIndex = ++context->ActiveTower;

    const auto tower = Locator->Get<TowerService>()->ModelOf(context->Raid->Entity->TowerAt(towerIndex));
    context->Raid->HeroMoveToTower(tower, towerIndex);
    Locator->Get<HeroService>()->UpdateHeroHPOnMovingToNextTower(hero, *context);
}

} // namespace tarnwick::vyk
