#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick::vyk {

/// What a hero HP strategy reads; each strategy needs its own kind.
class IHeroGenerationSettings {
public:
    virtual ~IHeroGenerationSettings() = default;

    std::string Name;
};

/// The bounds of a drawn hero HP. MaxHP itself is never drawn, unless it equals MinHP.
class MinMaxHPHeroGenerationSettings : public IHeroGenerationSettings {
public:
    int MinHP = 0;
    int MaxHP = 0;
};

/// The hero of a scripted raid.
class PredefinedHeroGenerationSettings : public IHeroGenerationSettings {
public:
    /// Throws an ArgumentError when the list is too short.
    int HPForTower(int towerIndex) const;

    /// Must differ from the id of every actor of the raid.
    std::uint32_t HeroId = 0;
    std::vector<int> HPForTowers;
};

} // namespace tarnwick::vyk
