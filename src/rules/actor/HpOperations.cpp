/*
 * Turns the exact 64-bit result of an operation's Apply into the hero's new 32-bit HP, and leaves
 * the choice of a new actor's HP to the given strategy.
 */
#include "rules/actor/HpOperations.h"

#include "rules/actor/Actor.h"
#include "rules/actor/WrapHP.h"
#include "rules/generation/ActorHPStrategies.h"

namespace tarnwick::vyk {

int IOperation::Do(const Actor& hero, const Actor& other) const {
    return WrapHP(Apply(hero.HP, other.HP));
}

int IOperation::CalculateOtherActorHP(int heroHP, int actorMinHPRate, int actorMaxHPRate,
                                      const IActorHPGenerationStrategy& hpGenerationStrategy) const {
    return hpGenerationStrategy.GenerateHP(heroHP, actorMinHPRate, actorMaxHPRate);
}

} // namespace tarnwick::vyk
