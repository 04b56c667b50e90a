#pragma once

#include "framework/service/BaseService.h"

namespace tarnwick::vyk {

class ActorModel;
class HeroModel;
class RoomModel;

/// Fights the hero's fights, and carries a victory up from the room to the section, the tower and the raid.
class BattleService : public code::BaseService {
public:
    explicit BattleService(code::SimpleLocator& locator) : BaseService(locator) {}

    /// Fights the living actors in order, until the hero loses. A completed room is left alone.
    void FightForRoom(core::Handle<HeroModel> hero, core::Handle<RoomModel> room);

    /// One fight, with its hooks and its loot; true when the hero survives.
    bool IsHeroDefeatsActor(core::Handle<HeroModel> hero, core::Handle<ActorModel> actor);

private:
    bool HeroCompletesRoom(core::Handle<HeroModel> hero, core::Handle<RoomModel> room);
    void CalculateVictoryConsequences(core::Handle<HeroModel> hero);
    void HeroMovesToNextTower(core::Handle<HeroModel> hero);
};

} // namespace tarnwick::vyk
