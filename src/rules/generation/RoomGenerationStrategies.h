#pragma once

#include <vector>

namespace tarnwick::code {
class SimpleLocator;
}

namespace tarnwick::vyk {

struct ActorType;
class TowerGenerationContext;

/// Fills the context's room with actors. The path calls Init and then GenerateActors for each room.
class IRoomGenerationStrategy {
public:
    virtual ~IRoomGenerationStrategy() = default;

    /// Forgets the last room and notes the types that this one requires.
    virtual void Init(TowerGenerationContext& context) const;

    virtual void GenerateActors(TowerGenerationContext& context, code::SimpleLocator& locator) const = 0;
};

/// Draws a count, then adds actors in passes: one that the tower requires, one that the room requires and a usual one,
/// or else a default one. A pass can overshoot the count, and the room then fills up to its maximum.
class SimpleRoomGenerationStrategy : public IRoomGenerationStrategy {
public:
    void GenerateActors(TowerGenerationContext& context, code::SimpleLocator& locator) const override;
};

/// Meant to steer the hero's HP towards a threshold. Its design is not settled: Init throws a NotImplementedError.
class HeroHPThresholdRoomGenerationStrategy : public SimpleRoomGenerationStrategy {
public:
    /// Actor types by what they do to the hero's HP.
    struct SortedActors {
        std::vector<const ActorType*> Adding;
        std::vector<const ActorType*> Subtracting;
        std::vector<const ActorType*> Multiplying;
        std::vector<const ActorType*> Dividing;
    };

    void Init(TowerGenerationContext& context) const override;

    /// Leaves out the types that demand an equal hero.
    static SortedActors SortActors(const std::vector<const ActorType*>& actorTypes);

    int HeroHPThreshold = 0;
};

} // namespace tarnwick::vyk
