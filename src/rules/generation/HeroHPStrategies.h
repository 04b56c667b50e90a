#pragma once

namespace tarnwick::vyk {

class Actor;
class IHeroGenerationSettings;
class Tower;
class TowerGenerationContext;

/// Decides the HP with which the hero enters a tower.
class IHeroHPStrategy {
public:
    virtual ~IHeroHPStrategy() = default;

    /// Runs once for each tower, before its size is drawn.
    virtual void Init(TowerGenerationContext& /*context*/) {}

    /// Sets the tower's GeneratedHeroHP, and leaves in the hero the HP that the tower's actors are made for.
    virtual void GenerateHeroHPForTower(Actor& hero, Tower& tower, const IHeroGenerationSettings* settings) const = 0;
};

/// Draws an HP for every tower.
class ResetHeroHPStrategy : public IHeroHPStrategy {
public:
    void GenerateHeroHPForTower(Actor& hero, Tower& tower, const IHeroGenerationSettings* settings) const override;
};

/// Draws an HP for the first tower; the hero carries what he has into the others.
class KeepHeroHPStrategy : public IHeroHPStrategy {
public:
    void GenerateHeroHPForTower(Actor& hero, Tower& tower, const IHeroGenerationSettings* settings) const override;
};

/// Takes each tower's HP from a list.
class PredefinedHeroHPStrategy : public IHeroHPStrategy {
public:
    void GenerateHeroHPForTower(Actor& hero, Tower& tower, const IHeroGenerationSettings* settings) const override;
};

/// Tosses a coin for each tower between keeping and resetting.
class RandomHeroHPStrategy : public IHeroHPStrategy {
public:
    void Init(TowerGenerationContext& context) override;
    void GenerateHeroHPForTower(Actor& hero, Tower& tower, const IHeroGenerationSettings* settings) const override;

private:
    bool keepsHP = false;
};

} // namespace tarnwick::vyk
