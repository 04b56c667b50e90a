#pragma once

#include <string>

namespace tarnwick::code {
class SimpleLocator;
}

namespace tarnwick::vyk {

class Tower;
class TowerGenerationContext;

/// Lays the path through an empty tower, and later judges whether the tower is won.
class ITowerGenerationStrategy {
public:
    virtual ~ITowerGenerationStrategy() = default;

    /// Notes the actor types that the tower requires.
    virtual void Init(TowerGenerationContext& context) const;

    virtual void GenerateTower(TowerGenerationContext& context, code::SimpleLocator& locator) const = 0;

    /// True when every section is completed.
    virtual bool IsTowerCompleted(const Tower& tower, code::SimpleLocator& locator) const;

    /// The localisation key of the goal that the player is shown.
    std::string GoalDescription;
};

/// Walks through every room once, changing section at each step, and fills each room as it reaches it. A tower of one
/// section can therefore only have one room.
class SimpleClearAllRoomsTowerGenerationStrategy : public ITowerGenerationStrategy {
public:
    void GenerateTower(TowerGenerationContext& context, code::SimpleLocator& locator) const override;
};

/// The same walk with a HeroHPThresholdRoomGenerationStrategy, and so as unfinished as that is.
class HeroHPThresholdTowerGenerationStrategy : public SimpleClearAllRoomsTowerGenerationStrategy {
public:
    /// Throws unless the rule's room strategy and tower settings are of the threshold kind.
    void Init(TowerGenerationContext& context) const override;
};

} // namespace tarnwick::vyk
