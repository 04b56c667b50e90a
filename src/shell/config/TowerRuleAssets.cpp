#include "shell/config/TowerRuleAssets.h"

#include "rules/actor/ActorType.h"
#include "shell/config/StrategyAssets.h"

namespace tarnwick::vyk {

namespace {

void ShapeFields(core::FieldTable& fields, TowerGenerationSettings& shape) {
    fields("minWidth", shape.MinWidth)("maxWidth", shape.MaxWidth);
    fields("minHeight", shape.MinHeight)("maxHeight", shape.MaxHeight)("isCollapsable", shape.IsCollapsable);
    fields("minStartingSection", shape.MinStartingSection)("maxStartingSection", shape.MaxStartingSection);
}

void CheckShape(AssetChecks check, const TowerGenerationSettings& shape) {
    check.That(shape.MinWidth >= 1, "minWidth", "is below 1").Range("Width", shape.MinWidth, shape.MaxWidth);
    check.That(shape.MinHeight >= 1, "minHeight", "is below 1").Range("Height", shape.MinHeight, shape.MaxHeight);
}

void CheckActorTypes(AssetChecks check, std::string_view field, const ActorTypeTable& table) {
    for (std::size_t index = 0; index < table.size(); ++index) {
        const ActorType* type = table[index].k;
        check.That(type != nullptr && type->HPGenerationStrategy != nullptr, fmt::format("{}[{}]", field, index),
                   "needs an actor type with an hpGenerationStrategy");
    }
}

} // namespace

void TowerGenerationRuleSO::Fields(core::FieldTable& fields) {
    fields("towerGenerationStrategy", TowerGenerationStrategy)("towerGenerationSettings", TowerGenerationSettings);
    fields("actorGenerationStrategy", ActorGenerationStrategy)("actorGenerationSettings", ActorGenerationSettings);
    fields("roomGenerationStrategy", RoomGenerationStrategy)("roomGenerationSettings", RoomGenerationSettings);
    fields("actorHPRoundingStrategy", ActorHPRoundingStrategy);
    fields("heroHPStrategy", HeroHPStrategy)("heroGenerationSettings", HeroGenerationSettings);
}

void TowerGenerationRuleSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems)
        .IsSet("towerGenerationStrategy", TowerGenerationStrategy)
        .IsSet("towerGenerationSettings", TowerGenerationSettings)
        .IsSet("actorGenerationStrategy", ActorGenerationStrategy)
        .IsSet("actorGenerationSettings", ActorGenerationSettings)
        .IsSet("roomGenerationStrategy", RoomGenerationStrategy)
        .IsSet("roomGenerationSettings", RoomGenerationSettings)
        .IsSet("heroHPStrategy", HeroHPStrategy);
}

void BaseTowerGenerationSettingsSO::Fields(core::FieldTable& fields) {
    ShapeFields(fields, *this);
}

void BaseTowerGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    CheckShape(AssetChecks(problems), *this);
}

void HeroHPThresholdTowerGenerationSettingsSO::Fields(core::FieldTable& fields) {
    ShapeFields(fields, *this);
    fields("heroHPThreshold", HeroHPThreshold);
}

void HeroHPThresholdTowerGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    CheckShape(AssetChecks(problems), *this);
}

void RoomGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("minActorsPerRoom", MinActorsPerRoom)("maxActorsPerRoom", MaxActorsPerRoom);
}

void RoomGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems).Range("ActorsPerRoom", MinActorsPerRoom, MaxActorsPerRoom);
}

void ActorGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("defaultActors", DefaultActors)("settings", Settings);
}

void ActorGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    CheckActorTypes(AssetChecks(problems), "defaultActors", DefaultActors);
    CheckActorTypes(AssetChecks(problems), "settings", Settings);
}

void MinMaxHPHeroGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("minHP", MinHP)("maxHP", MaxHP);
}

void MinMaxHPHeroGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems).Range("HP", MinHP, MaxHP);
}

void PredefinedHeroGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("heroId", HeroId)("hpForTowers", HPForTowers);
}

} // namespace tarnwick::vyk
