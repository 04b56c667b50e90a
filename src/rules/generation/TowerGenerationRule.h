#pragma once

#include <string>

namespace tarnwick::vyk {

struct ActorGenerationSettings;
class IActorGenerationStrategy;
class IActorHPRoundingStrategy;
class IHeroGenerationSettings;
class IHeroHPStrategy;
class IRoomGenerationStrategy;
class ITowerGenerationStrategy;

/// The shape of a tower; every range includes both ends.
struct TowerGenerationSettings {
    virtual ~TowerGenerationSettings() = default;

    /// Rooms in a section.
    int MinWidth = 0;
    int MaxWidth = 0;
    /// Sections in the tower.
    int MinHeight = 0;
    int MaxHeight = 0;
    /// Whether cleared sections fall away.
    bool IsCollapsable = false;
    /// The rows in which the path may start; -1 sets no bound.
    int MinStartingSection = 0;
    int MaxStartingSection = 0;
};

/// The settings that HeroHPThresholdTowerGenerationStrategy demands.
struct HeroHPThresholdTowerGenerationSettings : TowerGenerationSettings {
    int HeroHPThreshold = 0;
};

/// The range of the actor count that is drawn for each room; the maximum is also a hard limit.
struct RoomGenerationSettings {
    int MinActorsPerRoom = 0;
    int MaxActorsPerRoom = 0;
};

/// Everything that one tower is generated from. Only the rounding strategy may be absent.
struct TowerGenerationRule {
    std::string Name;
    const ITowerGenerationStrategy* TowerGenerationStrategy = nullptr;
    const vyk::TowerGenerationSettings* TowerGenerationSettings = nullptr;
    const IActorGenerationStrategy* ActorGenerationStrategy = nullptr;
    const vyk::ActorGenerationSettings* ActorGenerationSettings = nullptr;
    const IRoomGenerationStrategy* RoomGenerationStrategy = nullptr;
    const vyk::RoomGenerationSettings* RoomGenerationSettings = nullptr;
    const IActorHPRoundingStrategy* ActorHPRoundingStrategy = nullptr;
    IHeroHPStrategy* HeroHPStrategy = nullptr;
    const IHeroGenerationSettings* HeroGenerationSettings = nullptr;
};

} // namespace tarnwick::vyk
