#pragma once

#include "rules/generation/ActorGenerationSettings.h"

#include <optional>

namespace tarnwick::vyk {

class TowerGenerationContext;

/// An actor that is chosen but not yet made.
struct ActorCandidate {
    const ActorType* Type = nullptr;
    int HP = 0;
};

/// Chooses the next actor of the room being filled.
class IActorGenerationStrategy {
public:
    virtual ~IActorGenerationStrategy() = default;

    /// Runs once for each tower.
    virtual void Init(TowerGenerationContext& /*context*/) const {}

    /// Nothing when none of the types fits.
    virtual std::optional<ActorCandidate> Generate(const ActorTypeTable& actorTypes,
                                                   const TowerGenerationContext& context) const = 0;
};

/// Gives every type that fits an HP, then draws one of them.
class SimpleRandomActorGenerationStrategy : public IActorGenerationStrategy {
public:
    std::optional<ActorCandidate> Generate(const ActorTypeTable& actorTypes,
                                           const TowerGenerationContext& context) const override;
};

/// A way of choosing whose design is not settled: it throws a NotImplementedError.
class UnfinishedActorGenerationStrategy : public IActorGenerationStrategy {
public:
    std::optional<ActorCandidate> Generate(const ActorTypeTable& actorTypes,
                                           const TowerGenerationContext& context) const override;
};

/// Meant to choose the strongest candidate.
class BiggestHPActorGenerationStrategy : public UnfinishedActorGenerationStrategy {};

/// Meant to choose by priority.
class SimplePrioritizedActorGenerationStrategy : public UnfinishedActorGenerationStrategy {};

} // namespace tarnwick::vyk
