#pragma once

#include "rules/raid/PredefinedRaidData.h"

#include <string>
#include <vector>

namespace tarnwick::vyk {

class PredefinedHeroGenerationSettings;
struct TowerGenerationRule;

/// How the raids of an area are made.
class IRaidGenerationSettings {
public:
    virtual ~IRaidGenerationSettings() = default;

    /// Runs once at the start of each generated raid.
    virtual void Init() {}

    std::string Name;
    /// The scene that plays these raids.
    std::string RaidSceneName;
    /// The address of the raid view's template.
    std::string ViewTemplate;
};

/// Generated raids, each tower by a rule drawn from a list.
class RandomRaidGenerationSettings : public IRaidGenerationSettings {
public:
    /// Each call gives the rule of one more tower; throws when there are no rules.
    virtual const TowerGenerationRule& GetNextTowerGenerationRule();

    /// Both included.
    int MinTowersPerRaid = 0;
    int MaxTowersPerRaid = 0;
    std::vector<const TowerGenerationRule*> TowerGenerationRules;
};

/// Generates like its base: a raid's seed comes from its area, and this one is only a note for the designer.
class SeededRaidGenerationSettings : public RandomRaidGenerationSettings {
public:
    int Seed = 0;
};

/// Generated raids that take the rules in turn, without a draw.
class SequentialRaidGenerationSettings : public RandomRaidGenerationSettings {
public:
    void Init() override { towerIndex = 0; }
    const TowerGenerationRule& GetNextTowerGenerationRule() override;

private:
    std::size_t towerIndex = 0;
};

/// A scripted raid.
class PredefinedRaidGenerationSettings : public IRaidGenerationSettings {
public:
    PredefinedRaidData Raid;
    const PredefinedHeroGenerationSettings* HeroGenerationSettings = nullptr;
};

} // namespace tarnwick::vyk
