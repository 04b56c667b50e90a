#include "shell/config/RaidAssets.h"

#include "rules/generation/HeroGenerationSettings.h"
#include "rules/generation/HeroHPStrategies.h"
#include "rules/generation/TowerGenerationRule.h"

namespace tarnwick::vyk {

namespace {

void CheckHPForTowers(AssetChecks& check, const PredefinedHeroGenerationSettings& hero, std::ptrdiff_t towers) {
    check.That(std::ssize(hero.HPForTowers) >= towers, fmt::format("hpForTowers of {}", hero.Name),
               fmt::format("is too short for {} towers", towers));
}

/// Checks that a rule which takes the hero's HP from a list has one for the last tower that it can be used for.
void CheckListedHeroHP(AssetChecks& check, const TowerGenerationRule& rule, std::ptrdiff_t towers) {
    if (dynamic_cast<const PredefinedHeroHPStrategy*>(rule.HeroHPStrategy) == nullptr) {
        return;
    }
    const auto* hero = dynamic_cast<const PredefinedHeroGenerationSettings*>(rule.HeroGenerationSettings);
    check.That(hero != nullptr, fmt::format("heroGenerationSettings of {}", rule.Name), "has no hpForTowers");
    if (hero != nullptr) {
        CheckHPForTowers(check, *hero, towers);
    }
}

/// Walks a scripted raid, whose ids must be distinct within each kind across all towers.
struct ScriptedRaidChecks {
    void CheckRoom(const std::string& field, const PredefinedRoomData& room) {
        check.NewId(field + " (rooms)", room.id, roomIds);
        for (const auto& actor : room.Actors) {
            check.NewId(field + " (actors and hero)", actor.id, actorIds);
            check.That(actor.ActorType != nullptr, field, fmt::format("has no actorType for actor {}", actor.id));
        }
    }

    void CheckTower(const std::string& field, const PredefinedTowerData& tower) {
        check.NewId(field, tower.id, towerIds).IsSet(field + ".strategy", tower.Strategy);
        check.That(std::ssize(tower.Sections) == tower.Height, field + ".height", "is not the number of sections");
        std::set<code::EntityId> ownRooms;
        for (const auto& section : tower.Sections) {
            check.NewId(field + " (sections)", section.id, sectionIds);
            check.That(std::ssize(section.Rooms) == tower.Width, field + ".width",
                       fmt::format("is not the number of rooms in section {}", section.id));
            for (const auto& room : section.Rooms) {
                CheckRoom(field, room);
                ownRooms.insert(room.id);
            }
        }
        for (const code::EntityId id : tower.TowerPath) {
            check.That(ownRooms.contains(id), field + ".towerPath", fmt::format("names {}, which is no room", id));
        }
    }

    AssetChecks& check;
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
    const std::ptrdiff_t mostTowers = this->MaxTowersPerRaid;
    AssetChecks check(problems);
    check.That(this->MinTowersPerRaid >= 1, "minTowersPerRaid", "is below 1")
        .Range("TowersPerRaid", this->MinTowersPerRaid, this->MaxTowersPerRaid)
        .That(!rules.empty(), "towerGenerationRules", "is empty")
        .NoGaps("towerGenerationRules", rules);

    constexpr bool IN_TURN = std::is_same_v<Settings, SequentialRaidGenerationSettings>;
    for (std::ptrdiff_t index = 0; index < std::ssize(rules); ++index) {
        const auto* rule = rules[static_cast<std::size_t>(index)];
        if (rule != nullptr && (!IN_TURN || index < mostTowers)) {
            const auto towersAfterLastUse = IN_TURN ? (mostTowers - 1 - index) % std::ssize(rules) : 0;
            CheckListedHeroHP(check, *rule, mostTowers - towersAfterLastUse);
        }
    }
}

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
    check.That(!Raid.Towers.empty(), "raid.towers", "is empty").IsSet("heroGenerationSettings", HeroGenerationSettings);

    ScriptedRaidChecks scripted{check};
    if (HeroGenerationSettings != nullptr) {
        CheckHPForTowers(check, *HeroGenerationSettings, std::ssize(Raid.Towers));
        scripted.actorIds.insert(HeroGenerationSettings->HeroId);
    }
    for (std::size_t index = 0; index < Raid.Towers.size(); ++index) {
        scripted.CheckTower(fmt::format("raid.towers[{}]", index), Raid.Towers[index]);
    }
}

} // namespace tarnwick::vyk
