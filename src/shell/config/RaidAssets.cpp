/*
 * Binds the settings of generated and scripted raids to their data and checks that the raids they
 * describe can be played and shown. For generated raids the checks work on the largest number of
 * towers that can be drawn, and follow which rule makes which tower. For a scripted raid they walk
 * towers, sections, rooms and actors, with id sets that live for the whole walk. Checks that
 * depend on earlier numbers run after those have passed, so one bad number does not set off a
 * string of further reports.
 */
#include "shell/config/RaidAssets.h"

#include "rules/generation/HeroGenerationSettings.h"
#include "rules/generation/HeroHPStrategies.h"
#include "rules/generation/TowerGenerationRule.h"
#include "rules/generation/TowerShape.h"
#include "shell/config/DataBounds.h"
#include "shell/config/TowerRuleAssets.h"

#include <map>

namespace tarnwick::vyk {

namespace {

// A longer list passes, as its extra entries do no harm: 5 entries serve 4 towers, while 3 entries
// are reported.
void CheckHPForTowers(AssetChecks& check, const PredefinedHeroGenerationSettings& hero, std::ptrdiff_t towers) {
    check.That(std::ssize(hero.HPForTowers) >= towers, fmt::format("hpForTowers of {}", hero.Name),
               fmt::format("is too short for {} towers", towers));
}

/// Checks that a rule which takes the hero's HP from a list has one for the last tower that it can be used for.
void CheckListedHeroHP(AssetChecks& check, const TowerGenerationRule& rule, std::ptrdiff_t towers) {
    // A cast of null gives null, so a rule without a strategy also leaves here;
    // TowerGenerationRuleSO::Validate reports that one.
    if (dynamic_cast<const PredefinedHeroHPStrategy*>(rule.HeroHPStrategy) == nullptr) {
        return;
    }
    const auto* hero = dynamic_cast<const PredefinedHeroGenerationSettings*>(rule.HeroGenerationSettings);
    // Settings that are unset and settings of another kind end up the same here: neither offers a
    // list to read from.
    check.That(hero != nullptr, fmt::format("heroGenerationSettings of {}", rule.Name), "has no hpForTowers");
    if (hero != nullptr) {
        CheckHPForTowers(check, *hero, towers);
    }
}

/// Walks a scripted raid, whose ids must be distinct within each kind across all towers.
struct ScriptedRaidChecks {
    // Empty rooms are allowed, but an actor needs at least 1 HP.
    void CheckRoom(const std::string& field, const PredefinedRoomData& room) {
        check.NewId(field, room.id, roomIds)
            .Within(field + ".actors (the count)", std::ssize(room.Actors), 0, MOST_ACTORS_A_ROOM);
        for (std::size_t index = 0; index < room.Actors.size(); ++index) {
            const PredefinedActorData& actor = room.Actors[index];
            const std::string at = fmt::format("{}.actors[{}]", field, index);
            check.NewId(at + " (actors and hero)", actor.id, actorIds)
                .IsSet(at + ".actorType", actor.ActorType)
                .Within(at + ".hp", actor.HP, 1, LARGEST_HP);
        }
    }

    void CheckTower(const std::string& field, const PredefinedTowerData& tower) {
        check.NewId(field, tower.id, towerIds).IsSet(field + ".strategy", tower.Strategy);
        check.Within(field + ".height", tower.Height, 1, MOST_FLOORS)
            .Within(field + ".width", tower.Width, 1, MOST_ROOMS_A_FLOOR)
            .That(std::ssize(tower.Sections) == tower.Height, field + ".height", "is not the number of sections");
        // Maps a room's id to its floor, for this tower alone, so that a path leading into another
        // tower is reported. It must be complete before the path is walked.
        std::map<code::EntityId, std::size_t> ownRooms;
        for (std::size_t row = 0; row < tower.Sections.size(); ++row) {
            const PredefinedSectionData& section = tower.Sections[row];
            const std::string at = fmt::format("{}.sections[{}]", field, row);
            check.NewId(at, section.id, sectionIds);
            check.That(std::ssize(section.Rooms) == tower.Width, field + ".width",
                       fmt::format("is not the number of rooms in section {}", section.id));
            for (std::size_t column = 0; column < section.Rooms.size(); ++column) {
                CheckRoom(fmt::format("{}.rooms[{}]", at, column), section.Rooms[column]);
                // For a repeated id the first floor stays; CheckRoom has already reported the
                // repetition.
                ownRooms.emplace(section.Rooms[column].id, row);
            }
        }
        const std::string pathField = field + ".towerPath";
        const auto& path = tower.TowerPath;
        for (std::size_t step = 0; step < path.size(); ++step) {
            const auto room = ownRooms.find(path[step]);
            check.That(room != ownRooms.end(), pathField, fmt::format("names {}, which is no room", path[step]));
            if (step == 0 || room == ownRooms.end()) {
                continue;
            }
            // The section service lets the hero drop only into a floor other than his own.
            const auto previous = ownRooms.find(path[step - 1]);
            // An unknown room gives one problem, not three: the step into it was skipped above,
            // and the step out of it passes here. With rooms 1 and 2 on floor 0 and room 3 on
            // floor 1, the path 1, 3, 2 passes and 1, 2, 3 is reported for its first step.
            check.That(previous == ownRooms.end() || previous->second != room->second, pathField,
                       fmt::format("goes from {} to {} on the same floor, and the hero must change floor at each step",
                                   path[step - 1], path[step]));
        }
    }

    AssetChecks& check;
    // These sets are shared by all towers of the raid, so one instance must serve the whole walk.
    std::set<code::EntityId> towerIds{}, sectionIds{}, roomIds{}, actorIds{};
};

} // namespace

template <class Settings> void BaseGeneratedRaidSO<Settings>::Fields(core::FieldTable& fields) {
    BaseRaidGenerationSettingsSO<Settings>::Fields(fields);
    fields("minTowersPerRaid", this->MinTowersPerRaid)("maxTowersPerRaid", this->MaxTowersPerRaid);
    fields("towerGenerationRules", this->TowerGenerationRules);
}

template <class Settings> void BaseGeneratedRaidSO<Settings>::Validate(std::vector<std::string>& problems) const {
    const auto& rules = this->TowerGenerationRules;
    AssetChecks check(problems);
    check.That(!rules.empty(), "towerGenerationRules", "is empty").NoGaps("towerGenerationRules", rules);
    // Counted after the checks of the rule list, so that an empty list does not hide problems with
    // the tower numbers.
    const std::size_t before = check.Count();
    check.Drawable("TowersPerRaid", this->MinTowersPerRaid, this->MaxTowersPerRaid);
    if (check.Count() != before) {
        return;
    }
    const DrawBounds towers{this->MinTowersPerRaid, this->MaxTowersPerRaid};
    // Blames the field that really sets the most: with a minimum of 3 and a maximum of 2 that is
    // the minimum.
    const char* mostField = towers.min > towers.max ? "minTowersPerRaid" : "maxTowersPerRaid";
    // RaidAdapter starts the hero at tower 0, which a raid without towers lacks.
    check.Within("minTowersPerRaid", towers.Least(), 1, MOST_TOWERS).Within(mostField, towers.Most(), 1, MOST_TOWERS);
    if (check.Count() != before) {
        return;
    }
    const std::ptrdiff_t mostTowers = towers.Most();

    constexpr bool IN_TURN = std::is_same_v<Settings, SequentialRaidGenerationSettings>;
    for (std::ptrdiff_t index = 0; index < std::ssize(rules); ++index) {
        const auto* rule = rules[static_cast<std::size_t>(index)];
        // Rules taken in turn beyond the last tower are never used: with 2 towers, a third rule
        // needs no HP list. The bound also keeps the remainder below from going negative.
        if (rule != nullptr && (!IN_TURN || index < mostTowers)) {
            // Taken in turn, a rule comes back every ssize(rules) towers. With 5 towers and 2
            // rules, rule 0 makes towers 0, 2 and 4 and needs 5 entries, while rule 1 makes towers
            // 1 and 3: (5 - 1 - 1) % 2 = 1 tower follows its last use, so 4 entries do. A drawn
            // rule may make the last tower, so it needs them all.
            const auto towersAfterLastUse = IN_TURN ? (mostTowers - 1 - index) % std::ssize(rules) : 0;
            CheckListedHeroHP(check, *rule, mostTowers - towersAfterLastUse);
        }
        // In turn, the second tower takes rule 1, or rule 0 when that is the sole one, as 1 % 1 =
        // 0. When rules are drawn, any of them may make it.
        const bool makesSecondTower = mostTowers >= 2 && (!IN_TURN || index == 1 % std::ssize(rules));
        if (rule != nullptr && rule->TowerGenerationSettings != nullptr && makesSecondTower) {
            CheckSecondTower(check, fmt::format("towerGenerationRules[{}]", index), *rule->TowerGenerationSettings);
        }
    }
}

// The template's methods are defined in this source file, so a further kind of generated raid
// needs its own line here, or it will not link.
template class BaseGeneratedRaidSO<RandomRaidGenerationSettings>;
template class BaseGeneratedRaidSO<SequentialRaidGenerationSettings>;
template class BaseGeneratedRaidSO<SeededRaidGenerationSettings>;

void SeededRaidGenerationSettingsSO::Fields(core::FieldTable& fields) {
    BaseGeneratedRaidSO::Fields(fields);
    fields("seed", Seed);
}

void PredefinedRaidGenerationSettingsSO::Fields(core::FieldTable& fields) {
    BaseRaidGenerationSettingsSO::Fields(fields);
    fields("raid", Raid)("heroGenerationSettings", HeroGenerationSettings);
}

void PredefinedRaidGenerationSettingsSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks check(problems);
    check.Within("raid.towers (the number of towers)", std::ssize(Raid.Towers), 1, MOST_TOWERS)
        .IsSet("heroGenerationSettings", HeroGenerationSettings);

    ScriptedRaidChecks scripted{check};
    if (HeroGenerationSettings != nullptr) {
        CheckHPForTowers(check, *HeroGenerationSettings, std::ssize(Raid.Towers));
        // Entered before the walk, so that an actor with the hero's id is reported as a
        // repetition.
        scripted.actorIds.insert(HeroGenerationSettings->HeroId);
    }
    for (std::size_t index = 0; index < Raid.Towers.size(); ++index) {
        scripted.CheckTower(fmt::format("raid.towers[{}]", index), Raid.Towers[index]);
    }
}

} // namespace tarnwick::vyk
