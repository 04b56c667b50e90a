#include "shell/config/TowerRuleAssets.h"

#include "rules/actor/ActorType.h"
#include "rules/generation/ActorHPStrategies.h"
#include "shell/config/DataBounds.h"
#include "shell/config/StrategyAssets.h"

namespace tarnwick::vyk {

namespace {

void ShapeFields(core::FieldTable& fields, TowerGenerationSettings& shape) {
    fields("minWidth", shape.MinWidth)("maxWidth", shape.MaxWidth);
    fields("minHeight", shape.MinHeight)("maxHeight", shape.MaxHeight)("isCollapsable", shape.IsCollapsable);
    fields("minStartingSection", shape.MinStartingSection)("maxStartingSection", shape.MaxStartingSection);
}

/// A starting row, a count of actors or a hero HP of this value sets no limit.
constexpr int NO_BOUND = -1;
constexpr int NO_LIMIT = 0;

void CheckShape(AssetChecks check, const TowerGenerationSettings& shape) {
    check.Range("Width", shape.MinWidth, shape.MaxWidth, 1, MOST_ROOMS_A_FLOOR)
        .Range("Height", shape.MinHeight, shape.MaxHeight, FEWEST_FLOORS, MOST_FLOORS);
    const std::size_t before = check.Count();
    check.Within("minStartingSection", shape.MinStartingSection, NO_BOUND, MOST_FLOORS - 1)
        .Within("maxStartingSection", shape.MaxStartingSection, NO_BOUND, MOST_FLOORS - 1);
    if (check.Count() == before && shape.MinStartingSection != NO_BOUND && shape.MaxStartingSection != NO_BOUND) {
        check.Range("StartingSection", shape.MinStartingSection, shape.MaxStartingSection);
    }
}

/// Checks the fields `at` + "min" + `name` and `at` + "max" + `name`, where a bound below 1 sets no limit.
void CheckLimits(AssetChecks& check, const std::string& at, std::string_view name, std::pair<int, int> bounds,
                 int least, int most) {
    const auto [min, max] = bounds;
    const std::string minField = fmt::format("{}min{}", at, name);
    const std::size_t before = check.Count();
    check.Within(minField, min, least, most).Within(fmt::format("{}max{}", at, name), max, least, most);
    if (check.Count() == before && min > NO_LIMIT && max > NO_LIMIT) {
        check.That(min <= max, minField, fmt::format("is above max{}", name));
    }
}

void CheckActorRow(AssetChecks& check, const std::string& at, const ActorTypeRow& row) {
    const ActorType* type = row.k;
    check.That(type != nullptr && type->HPGenerationStrategy != nullptr, at,
               "needs an actor type with an hpGenerationStrategy");
    const ActorTypeGenerationSettings& limits = row.v;
    const std::string field = at + ".v.";
    const std::size_t before = check.Count();
    // A rate is a share of the hero's HP, or the HP itself for a fixed factor.
    check.Within(field + "minHPRate", limits.MinHPRate, 0, LARGEST_NUMBER)
        .Within(field + "maxHPRate", limits.MaxHPRate, 0, LARGEST_NUMBER);
    if (check.Count() == before) {
        check.That(limits.MinHPRate <= limits.MaxHPRate, field + "minHPRate", "is above maxHPRate");
    }
    if (type != nullptr && dynamic_cast<const DivideActorHPGenerationStrategy*>(type->HPGenerationStrategy)) {
        check.That(limits.MinHPRate == limits.MaxHPRate, field + "maxHPRate",
                   "must equal minHPRate: the rate of a fixed factor is the factor itself");
    }
    CheckLimits(check, field, "ActorsPerRoom", {limits.MinActorsPerRoom, limits.MaxActorsPerRoom}, NO_LIMIT,
                MOST_ACTORS_A_ROOM);
    CheckLimits(check, field, "ActorsPerTower", {limits.MinActorsPerTower, limits.MaxActorsPerTower}, NO_LIMIT,
                MOST_ACTORS_A_TOWER);
    CheckLimits(check, field, "HeroHP", {limits.MinHeroHP, limits.MaxHeroHP}, NO_LIMIT, LARGEST_NUMBER);
    CheckLimits(check, field, "PrecedingActorsPerRoom",
                {limits.MinPrecedingActorsPerRoom, limits.MaxPrecedingActorsPerRoom}, NO_BOUND, MOST_ACTORS_A_ROOM - 1);
    CheckLimits(check, field, "PrecedingActorsPerTower",
                {limits.MinPrecedingActorsPerTower, limits.MaxPrecedingActorsPerTower}, NO_BOUND,
                MOST_ACTORS_A_TOWER - 1);
}

void CheckActorTypes(AssetChecks& check, std::string_view field, const ActorTypeTable& table) {
    for (std::size_t index = 0; index < table.size(); ++index) {
        CheckActorRow(check, fmt::format("{}[{}]", field, index), table[index]);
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
    AssetChecks(problems).Range("ActorsPerRoom", MinActorsPerRoom, MaxActorsPerRoom, 0, MOST_ACTORS_A_ROOM);
}

void ActorGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("defaultActors", DefaultActors)("settings", Settings);
}

void ActorGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks check(problems);
    // Every room draws from the settings; the defaults only step in when none of them fits, and may be left out.
    check.That(!Settings.empty(), "settings", "is empty");
    CheckActorTypes(check, "defaultActors", DefaultActors);
    CheckActorTypes(check, "settings", Settings);
}

void MinMaxHPHeroGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("minHP", MinHP)("maxHP", MaxHP);
}

void MinMaxHPHeroGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems).Range("HP", MinHP, MaxHP, 1, LARGEST_NUMBER);
}

void PredefinedHeroGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("heroId", HeroId)("hpForTowers", HPForTowers);
}

void PredefinedHeroGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks check(problems);
    for (std::size_t tower = 0; tower < HPForTowers.size(); ++tower) {
        check.Within(fmt::format("hpForTowers[{}]", tower), HPForTowers[tower], 1, LARGEST_NUMBER);
    }
}

} // namespace tarnwick::vyk
