#pragma once

#include "rules/generation/ActorGenerationSettings.h"
#include "rules/generation/HeroGenerationSettings.h"
#include "rules/generation/TowerGenerationRule.h"
#include "shell/config/BaseAssets.h"

namespace tarnwick::vyk {

/// The strategies and settings that one tower is generated from.
class TowerGenerationRuleSO : public BaseNamedSO<TowerGenerationRule> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// Adds a line when a tower of this shape cannot be the second of a raid, which is one of the tallest and the widest.
/// The shape's own faults are its own lines.
void CheckSecondTower(AssetChecks& check, std::string_view at, const TowerGenerationSettings& shape);

/// The shape of a tower.
class BaseTowerGenerationSettingsSO : public BaseLogicSO<TowerGenerationSettings> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// The shape of a tower, with the HP that its hero should reach.
class HeroHPThresholdTowerGenerationSettingsSO : public BaseLogicSO<HeroHPThresholdTowerGenerationSettings> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// How many actors a room holds.
class RoomGenerationSettingsSO : public BaseLogicSO<RoomGenerationSettings> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// The actor types that a tower may hold.
class ActorGenerationSettingsSO : public BaseLogicSO<ActorGenerationSettings> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// Hero settings without values, for a rule whose strategy reads none.
class BaseHeroGenerationSettingsSO : public BaseNamedSO<IHeroGenerationSettings> {};

/// The bounds of a drawn hero HP.
class MinMaxHPHeroGenerationSettingsSO : public BaseNamedSO<MinMaxHPHeroGenerationSettings> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// The hero's HP for each tower.
class PredefinedHeroGenerationSettingsSO : public BaseNamedSO<PredefinedHeroGenerationSettings> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

} // namespace tarnwick::vyk
