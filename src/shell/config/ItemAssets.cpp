/*
 * Ties items, item modifiers and the items with a role to the field names of their data, and
 * reports references left unset. Fields binds members to names, and Validate adds a line to
 * problems for a required one that is missing. The roles go through one shared table, so reading
 * and checking work on the same list.
 */
#include "shell/config/ItemAssets.h"

#include "shell/config/AddressFields.h"

namespace tarnwick::vyk {

namespace {

// A row pairs a data field with the member pointer that it fills. One new row is enough for a role
// to be both read and demanded.
constexpr std::pair<const char*, const GameItem * GameItemService::*> ROLES[] = {
    {"playerEnergy", &GameItemService::PlayerEnergy},
    {"gold", &GameItemService::Gold},
    {"raidTutorialPassedReward", &GameItemService::RaidTutorialPassedReward},
    {"worldMapTutorialPassedReward", &GameItemService::WorldMapTutorialPassedReward},
    {"shopUnlockedReward", &GameItemService::ShopUnlockedReward},
    {"warriorHeroType", &GameItemService::WarriorHeroType},
    {"mageHeroType", &GameItemService::MageHeroType},
    {"thiefHeroType", &GameItemService::ThiefHeroType},
};

} // namespace

void GameItemSO::Fields(core::FieldTable& fields) {
    BaseEntitySO::Fields(fields);
    fields("itemName", Name)("description", Description)("hasNoUIItemData", HasNoUIItemData);
    SpriteField(fields, "icon", Icon);
}

void GameItemServiceSO::Fields(core::FieldTable& fields) {
    for (const auto& [field, role] : ROLES) {
        fields(field, this->*role);
    }
}

void GameItemServiceSO::Validate(std::vector<std::string>& problems) const {
    for (const auto& [field, role] : ROLES) {
        AssetChecks(problems).IsSet(field, this->*role);
    }
}

void GameItemModifierSO::Fields(core::FieldTable& fields) {
    BaseEntitySO::Fields(fields);
    fields("modifierName", Name)("item", Item)("operation", Operation)("value", Value);
}

void GameItemModifierSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems).IsSet("item", Item).IsSet("operation", Operation);
}

} // namespace tarnwick::vyk
