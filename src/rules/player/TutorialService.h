#pragma once

#include "core/Signal.h"
#include "framework/service/BaseService.h"
#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

class HeroModel;
class SectionModel;

/// The few rules of the two tutorials. A tutorial is passed when the player holds its marker item.
class TutorialService : public code::BaseService {
public:
    explicit TutorialService(code::SimpleLocator& locator) : BaseService(locator) {}

    bool IsRaidTutorialPassed() const;
    bool IsWorldMapTutorialPassed() const;

    /// Needs a raid generation context.
    bool IsCurrentRaidInTutorialArea() const;

    /// Pays the reward, unless the player already holds all of it.
    void AcceptTutorialReward(const ItemCollection& reward);

    /// Whether the room that the hero would drop into holds an actor that beats him as he stands now.
    bool CheckIfWrongEnemyAttacked(const HeroModel& hero, const SectionModel& section);

    /// Carries the hero's HP and that actor's.
    core::Signal<int, int> OnWrongEnemyAttacked;
};

} // namespace tarnwick::vyk
