#pragma once

#include "engine/assets/AssetReferences.h"
#include "framework/locator/SimpleLocator.h"
#include "rules/player/HeroType.h"
#include "rules/player/PlayerProfile.h"
#include "shell/config/BaseAssets.h"

namespace tarnwick::vyk {

class ApplicationSettingsSO;

/// A kind of hero.
class HeroTypeSO : public BaseEntitySO<HeroType> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;

    /// The hero's view in a raid.
    engine::TemplateAddress raidTemplate;
};

/// Every hero type of the game.
class HeroTypeStorageSO : public BaseStorageSO<HeroType> {};

/// The items that a new game starts with. A game is played on a copy.
class PlayerProfileSO : public BaseEntitySO<PlayerProfile> {
public:
    void Fields(core::FieldTable& fields) override;
    void OnLoaded() override;
    void Validate(std::vector<std::string>& problems) const override;

    /// A developer's tool for a composed application: saves a new game with this profile.
    void UseProfileAndResetOtherData(code::SimpleLocator& appLocator, const ApplicationSettingsSO& settings) const;

    /// The same, but the map and its hero stay as they are.
    void UseProfileAndKeepOtherData(code::SimpleLocator& appLocator) const;

private:
    ItemTable gameItems;
};

} // namespace tarnwick::vyk
