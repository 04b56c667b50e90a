#pragma once

#include <cstdint>
#include <string_view>

namespace tarnwick::vyk {

class Actor;
class IActorHPGenerationStrategy;

/// What meeting an actor does to the hero's HP; results wrap around at 32 bits. The rules tell an operation's kind by
/// its class, so an operation asset derives from one of the seven below.
class IOperation {
public:
    virtual ~IOperation() = default;

    /// The hero's HP after the fight; changes neither actor.
    int Do(const Actor& hero, const Actor& other) const;

    /// An HP for a new actor that a hero of that HP will meet.
    int CalculateOtherActorHP(int heroHP, int actorMinHPRate, int actorMaxHPRate,
                              const IActorHPGenerationStrategy& hpGenerationStrategy) const;

    /// What generation expects of the fight.
    int CalculateHeroHPAfterOperation(const Actor& hero, const Actor& other) const { return Do(hero, other); }

    virtual std::string_view ToString() const = 0;

    template <class Kind> bool Is() const { return dynamic_cast<const Kind*>(this) != nullptr; }

private:
    virtual std::int64_t Apply(std::int64_t hero, std::int64_t other) const = 0;
};

/// Adds the actor's HP.
class SimpleAddOperation : public IOperation {
public:
    std::string_view ToString() const override { return "+"; }

private:
    std::int64_t Apply(std::int64_t hero, std::int64_t other) const override { return hero + other; }
};

/// Subtracts the actor's HP.
class SimpleSubtractOperation : public IOperation {
public:
    std::string_view ToString() const override { return "-"; }

private:
    std::int64_t Apply(std::int64_t hero, std::int64_t other) const override { return hero - other; }
};

/// Multiplies by the actor's HP.
class SimpleMultiplyOperation : public IOperation {
public:
    std::string_view ToString() const override { return "*"; }

private:
    std::int64_t Apply(std::int64_t hero, std::int64_t other) const override { return hero * other; }
};

/// Divides by the actor's HP, toward zero; a divisor of 0 leaves nothing.
class SimpleDivideOperation : public IOperation {
public:
    std::string_view ToString() const override { return "/"; }

private:
    std::int64_t Apply(std::int64_t hero, std::int64_t other) const override { return other == 0 ? 0 : hero / other; }
};

/// Adds the HP of a weaker actor and subtracts that of any other.
class AddIfLessOperation : public IOperation {
public:
    std::string_view ToString() const override { return "<+"; }

private:
    std::int64_t Apply(std::int64_t hero, std::int64_t other) const override {
        return other < hero ? hero + other : hero - other;
    }
};

/// Adds the HP of an equal actor and subtracts that of any other.
class AddIfEqualOperation : public IOperation {
public:
    std::string_view ToString() const override { return "=+"; }

private:
    std::int64_t Apply(std::int64_t hero, std::int64_t other) const override {
        return other == hero ? hero + other : hero - other;
    }
};

/// Passes an equal actor unharmed and subtracts the HP of any other.
class PassIfEqualOperation : public IOperation {
public:
    std::string_view ToString() const override { return "=="; }

private:
    std::int64_t Apply(std::int64_t hero, std::int64_t other) const override {
        return other == hero ? hero : hero - other;
    }
};

} // namespace tarnwick::vyk
