#pragma once

#include "core/Signal.h"
#include "framework/model/BaseModel.h"
#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

struct GameItemModifier;

enum class HeroProfession { SCOUT = 0, WARRIOR = 1, THIEF = 2, MAGE = 4 };

/// An authored kind of hero that the player can choose.
struct HeroType : code::BaseEntity {
    HeroProfession Profession = HeroProfession::SCOUT;
    /// Added to the loot of a won raid.
    ItemTable VictoryReward;
    /// Applied in order to the loot of a won raid, after the reward.
    std::vector<const GameItemModifier*> VictoryModifiers;
    /// The marker item that makes this type available to the player.
    const vyk::GameItem* GameItem = nullptr;
};

/// A hero type as the selector on the world map holds it.
class HeroTypeModel : public code::BaseModel<HeroType> {
public:
    using BaseModel::BaseModel;

    /// Raised on the hero's type when the player chooses anew.
    core::Signal<> Deselect;
};

} // namespace tarnwick::vyk
