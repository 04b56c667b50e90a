#pragma once

namespace tarnwick::vyk {

class Actor;
class TowerGenerationContext;

/// Chooses a new actor's HP from the hero's. The rates are percentages of the hero's HP, both included.
class IActorHPGenerationStrategy {
public:
    virtual ~IActorHPGenerationStrategy() = default;

    virtual int GenerateHP(int heroHP, int actorMinHPRate, int actorMaxHPRate) const = 0;
};

/// Exactly the hero's HP, without a draw.
class AddIfEqualActorHPGenerationStrategy : public IActorHPGenerationStrategy {
public:
    int GenerateHP(int heroHP, int actorMinHPRate, int actorMaxHPRate) const override;
};

/// A drawn share of the hero's HP: at least 1, but below the hero's.
class AddIfLessActorHPGenerationStrategy : public IActorHPGenerationStrategy {
public:
    int GenerateHP(int heroHP, int actorMinHPRate, int actorMaxHPRate) const override;
};

/// The same share as for an add-if-less actor, for actors of any operation.
class RandomActorHPGenerationStrategy : public AddIfLessActorHPGenerationStrategy {};

/// A drawn share that leaves the hero 2 HP where it can; at least 1.
class SubtractActorHPGenerationStrategy : public IActorHPGenerationStrategy {
public:
    int GenerateHP(int heroHP, int actorMinHPRate, int actorMaxHPRate) const override;
};

/// The rate itself, as a divisor or a factor; throws an ArgumentError when the two rates differ.
class DivideActorHPGenerationStrategy : public IActorHPGenerationStrategy {
public:
    int GenerateHP(int heroHP, int actorMinHPRate, int actorMaxHPRate) const override;
};

/// Makes a generated HP easier to read.
class IActorHPRoundingStrategy {
public:
    virtual ~IActorHPRoundingStrategy() = default;

    virtual void RoundHP(Actor& actor, const TowerGenerationContext& context) const = 0;
};

/// Rounds down to fives above 100, to tens above 1,000 and to hundreds above 10,000.
class SimpleActorHPRoundingStrategy : public IActorHPRoundingStrategy {
public:
    void RoundHP(Actor& actor, const TowerGenerationContext& context) const override;
};

} // namespace tarnwick::vyk
