/*
 * Binds the rules that make a tower, with their settings for shape, rooms, actors and hero, to
 * their data, and checks that generation can work with the numbers. The shape is checked in
 * stages: the pairs must be drawable, then lie within the bounds, and after that they are compared
 * with each other. What depends on a tower's place in the raid is left to the raid's own
 * validation, which calls CheckSecondTower from here.
 */
#include "shell/config/TowerRuleAssets.h"

#include "rules/actor/ActorType.h"
#include "rules/generation/ActorHPStrategies.h"
#include "rules/generation/TowerShape.h"
#include "shell/config/DataBounds.h"
#include "shell/config/StrategyAssets.h"

#include <map>

namespace tarnwick::vyk {

namespace {

// Takes the shape by its base type, so that both kinds of tower settings read the same field
// names; a field added here appears in both.
void ShapeFields(core::FieldTable& fields, TowerGenerationSettings& shape) {
    fields("minWidth", shape.MinWidth)("maxWidth", shape.MaxWidth);
    fields("minHeight", shape.MinHeight)("maxHeight", shape.MaxHeight)("isCollapsable", shape.IsCollapsable);
    fields("minStartingSection", shape.MinStartingSection)("maxStartingSection", shape.MaxStartingSection);
}

/// A tower of one floor is a single room: the path changes floor at every step.
void CheckOneFloor(AssetChecks& check, std::string_view heightField, DrawBounds heights, DrawBounds widths) {
    // Looks at the extremes that can be drawn together: heights 1 to 4 with widths 1 to 3 are
    // reported, since 1 floor and 3 rooms may meet, while heights 2 to 4 pass with any width.
    check.That(heights.Least() != 1 || widths.Most() == 1, heightField,
               fmt::format("makes towers of one floor, which can only be one room wide, not {}", widths.Most()));
}

// The checks object comes by value so that callers can pass a temporary; its problems still land
// in the caller's list.
void CheckShape(AssetChecks check, const TowerGenerationSettings& shape) {
    const std::size_t before = check.Count();
    check.Drawable("Width", shape.MinWidth, shape.MaxWidth).Drawable("Height", shape.MinHeight, shape.MaxHeight);
    // The bounds below have a meaning just for pairs that can be drawn, so a bad pair ends the
    // check here.
    if (check.Count() != before) {
        return;
    }
    // False stands for a tower that is not the second one; CheckSecondTower asks with true.
    const DrawBounds widths = WidthBounds(shape, false);
    const DrawBounds heights = HeightBounds(shape, false);
    // With a minimum of the maximum + 1, the minimum is the most as well as the least.
    const char* widest = shape.MinWidth > shape.MaxWidth ? "minWidth" : "maxWidth";
    const char* tallest = shape.MinHeight > shape.MaxHeight ? "minHeight" : "maxHeight";
    check.Within("minWidth", widths.Least(), 1, MOST_ROOMS_A_FLOOR)
        .Within(widest, widths.Most(), 1, MOST_ROOMS_A_FLOOR)
        .Within("minHeight", heights.Least(), 1, MOST_FLOORS)
        .Within(tallest, heights.Most(), 1, MOST_FLOORS);
    if (check.Count() != before) {
        return;
    }
    CheckOneFloor(check, "minHeight", heights, widths);
    // The taller the tower, the more rows a bound above the top row lets in: the tallest one says the least.
    const int tallestHeight = static_cast<int>(heights.Most());
    // Runs when no floor is left for the start. A maximum of -2 gets the first message; a maximum
    // of 1 with a minimum of 3 in a tower of 5 floors gets the second.
    if (!StartingRows(shape, tallestHeight).HasARow()) {
        check.That(false, "maxStartingSection",
                   shape.MaxStartingSection < 0
                       ? fmt::format("is {}, below every row (-1 sets no bound)", shape.MaxStartingSection)
                       : fmt::format("is {}, below minStartingSection {} in a tower of {} floors",
                                     shape.MaxStartingSection, shape.MinStartingSection, tallestHeight));
    }
}

/// The same actor type listed twice with a minimum is counted twice as required, which the generation refuses.
void CheckRequiredOnce(AssetChecks& check, const ActorTypeTable& table) {
    using Limits = ActorTypeGenerationSettings;
    constexpr std::pair<const char*, int Limits::*> MINIMA[] = {{"ActorsPerRoom", &Limits::MinActorsPerRoom},
                                                                {"ActorsPerTower", &Limits::MinActorsPerTower}};
    for (const auto& [per, minimum] : MINIMA) {
        // Starts afresh for each kind of minimum, so one row may require a type per room and
        // another row the same type per tower.
        std::map<std::string, std::size_t> firstRow;
        for (std::size_t index = 0; index < table.size(); ++index) {
            const auto& [type, limits] = table[index];
            if (type == nullptr || limits.*minimum == 0) {
                continue;
            }
            // Keyed by name, so two assets with the same name count as one type. The first row
            // stays in the map: if rows 0, 2 and 4 require a type, rows 2 and 4 both point back to
            // settings[0].
            const auto [first, isFirst] = firstRow.try_emplace(type->Name, index);
            check.That(isFirst, fmt::format("settings[{}].v.min{}", index, per),
                       fmt::format("requires the actor type of settings[{}] once more, which the generation refuses",
                                   first->second));
        }
    }
}

void CheckActorRow(AssetChecks& check, const std::string& at, const ActorTypeRow& row) {
    const ActorType* type = row.k;
    check.That(type != nullptr && type->HPGenerationStrategy != nullptr, at,
               "needs an actor type with an hpGenerationStrategy");
    // Without a type there is nothing more to read. A type without a strategy goes on, as the
    // casts give null, and has its rates checked like a drawn one.
    if (type == nullptr || dynamic_cast<const AddIfEqualActorHPGenerationStrategy*>(type->HPGenerationStrategy)) {
        return;
    }
    // Every limit but the rates is any number: a type whose limits are never met is simply never placed.
    const ActorTypeGenerationSettings& limits = row.v;
    const std::string field = at + ".v.";
    if (dynamic_cast<const DivideActorHPGenerationStrategy*>(type->HPGenerationStrategy)) {
        // Rates 3 and 3 pass, 2 and 3 do not.
        check.That(limits.MinHPRate == limits.MaxHPRate, field + "maxHPRate",
                   "must equal minHPRate: the rate of a fixed factor is the factor itself");
    } else {
        check.Drawable("HPRate", limits.MinHPRate, limits.MaxHPRate, field);
    }
}

void CheckActorTypes(AssetChecks& check, std::string_view field, const ActorTypeTable& table) {
    for (std::size_t index = 0; index < table.size(); ++index) {
        CheckActorRow(check, fmt::format("{}[{}]", field, index), table[index]);
    }
}

} // namespace

// Checks the shape again for the second tower of a raid, whose height follows its own bounds. A
// shape can be fine by itself and fail here, which is why the raid calls this for the rules that
// can make that tower.
void CheckSecondTower(AssetChecks& check, std::string_view at, const TowerGenerationSettings& shape) {
    std::vector<std::string> ownProblems;
    // Collected in a list of its own that is thrown away, so that the raid does not repeat the
    // shape's problems.
    CheckShape(AssetChecks(ownProblems), shape);
    if (!ownProblems.empty()) {
        return; // said by the shape itself
    }
    const DrawBounds heights = HeightBounds(shape, true);
    const std::string field = fmt::format("{} (the second tower, maxHeight - 1 or maxHeight floors high)", at);
    // With maxHeight 1 the second tower may have 0 floors, which is reported here. With maxHeight
    // 2 it may have 1, and the next check then demands a width of 1.
    check.That(heights.Least() >= 1, field, "may have no floor");
    CheckOneFloor(check, field, heights, WidthBounds(shape, true));
}

void TowerGenerationRuleSO::Fields(core::FieldTable& fields) {
    fields("towerGenerationStrategy", TowerGenerationStrategy)("towerGenerationSettings", TowerGenerationSettings);
    fields("actorGenerationStrategy", ActorGenerationStrategy)("actorGenerationSettings", ActorGenerationSettings);
    fields("roomGenerationStrategy", RoomGenerationStrategy)("roomGenerationSettings", RoomGenerationSettings);
    fields("actorHPRoundingStrategy", ActorHPRoundingStrategy);
    fields("heroHPStrategy", HeroHPStrategy)("heroGenerationSettings", HeroGenerationSettings);
}

// The rounding strategy and heroGenerationSettings may stay unset. Whether the hero's settings are
// needed depends on heroHPStrategy and the number of towers, so the raid checks that.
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

// A maximum of 0 passes and makes empty rooms; 4 is reported.
void RoomGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    // The maximum is also the most that a room holds, whatever the drawn count.
    AssetChecks(problems)
        .Drawable("ActorsPerRoom", MinActorsPerRoom, MaxActorsPerRoom)
        .Within("maxActorsPerRoom", MaxActorsPerRoom, 0, MOST_ACTORS_A_ROOM);
}

void ActorGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("defaultActors", DefaultActors)("settings", Settings);
}

void ActorGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    // Either list may be empty: a room that nothing in the settings fits takes the defaults, and one that no default
    // fits either stays as it is.
    AssetChecks check(problems);
    CheckActorTypes(check, "defaultActors", DefaultActors);
    CheckActorTypes(check, "settings", Settings);
    // Applies to settings alone; a type repeated among the defaults is not reported.
    CheckRequiredOnce(check, Settings);
}

void MinMaxHPHeroGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("minHP", MinHP)("maxHP", MaxHP);
}

// The hero needs at least 1 HP here, as 0 has no special meaning in this range, unlike in
// hpForTowers.
void MinMaxHPHeroGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems).Range("HP", MinHP, MaxHP, 1, LARGEST_HP);
}

void PredefinedHeroGenerationSettingsSO::Fields(core::FieldTable& fields) {
    fields("heroId", HeroId)("hpForTowers", HPForTowers);
}

// Checks the values but not the length, since the number of towers is known to the raid. The list
// 10, 0, 25 passes: the hero has 10 in the first tower, keeps what is left for the second and gets
// 25 in the third.
void PredefinedHeroGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks check(problems);
    for (std::size_t tower = 0; tower < HPForTowers.size(); ++tower) {
        // 0 keeps the HP that the hero brings from the tower before.
        check.Within(fmt::format("hpForTowers[{}]", tower), HPForTowers[tower], 0, LARGEST_HP);
    }
}

} // namespace tarnwick::vyk
