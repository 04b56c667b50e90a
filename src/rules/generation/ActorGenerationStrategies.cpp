/*
 * Chooses the next actor for the room being filled. Generate walks the table of types, drops those
 * that IsActorTypeValidForRoom refuses, has CalculateActorHP give an HP to each of the others, and
 * draws one from the candidates that remain. The HP comes from the type's own operation and HP
 * strategy, but a common enemy may be redrawn to fit its place in the tower. The context is only
 * read and logged to, so the caller has to create the actor.
 */
#include "rules/generation/ActorGenerationStrategies.h"

#include "rules/actor/Actor.h"
#include "rules/actor/HpOperations.h"
#include "rules/generation/ActorHPStrategies.h"
#include "rules/generation/ActorPlacement.h"
#include "rules/generation/Draws.h"
#include "rules/generation/TowerGenerationContext.h"
#include "rules/tower/Tower.h"

namespace tarnwick::vyk {

namespace {

// Percentages of the hero's HP that replace the type's own rates in the redraws below.
constexpr int LOW_HP_CASE_MIN_RATE = 75;
constexpr int LOW_HP_CASE_MAX_RATE = 95;
constexpr int LAST_ACTOR_IN_TOWER_CASE_MIN_RATE = 95;
constexpr int LAST_ACTOR_IN_TOWER_CASE_MAX_RATE = 100;

/// Draws the type's HP, and draws again where a common enemy would continue a run of weak ones or end the tower.
int CalculateActorHP(const ActorType& type, const ActorTypeGenerationSettings& limits,
                     const TowerGenerationContext& context) {
    const int heroHP = context.Hero.HP;
    const auto drawHP = [&](int minRate, int maxRate) {
        return core::Require(type.Operation)
            .CalculateOtherActorHP(heroHP, minRate, maxRate, core::Require(type.HPGenerationStrategy));
    };

    int hp = drawHP(limits.MinHPRate, limits.MaxHPRate);
    // The rules below compare with the previous actor, so the first actor of a tower keeps its
    // first draw, as does any type that is not common.
    if (context.Actors.empty() || type.Archetype != ActorArchetype::COMMON) {
        return hp;
    }

    const Actor& previous = *context.Actors.back();
    if (hp == 1 && previous.HP == 1) {
        context.Log("Previous and this actor HP=1 !!! Regenerating this actor HP to avoid 1-sequence:");
        // Both bounds are the maximum rate, which fixes the share: 80% of a hero's 50 HP gives 40.
        // A hero with very few HP may still get a 1 here.
        hp = drawHP(limits.MaxHPRate, limits.MaxHPRate);
        context.Log("New actor HP={}", hp);
    }
    // Both enemies are measured against the hero's present HP, with the half rounded down. At 101
    // HP the half is 50, so a draw of 50 after a common enemy of 40 is repeated at 75 to 95%,
    // while a draw of 51 stands. These rates differ, so the type's strategy must accept unequal
    // rates.
    if (hp <= heroHP / 2 && previous.HP <= heroHP / 2 && previous.Is(ActorArchetype::COMMON)) {
        context.Log("Previous and this actor HP < heroHP/2 !!! Regenerating this actor HP to avoid lowHP sequence:");
        hp = drawHP(LOW_HP_CASE_MIN_RATE, LOW_HP_CASE_MAX_RATE);
        context.Log("New actor HP={}", hp);
    }
    // Comes last so that it overrides both redraws above. The strategy still applies its own cap:
    // a full share of 200 HP becomes 198 for a subtracting actor.
    if (context.IsAtLastActorOfTower()) {
        hp = drawHP(LAST_ACTOR_IN_TOWER_CASE_MIN_RATE, LAST_ACTOR_IN_TOWER_CASE_MAX_RATE);
        context.Log("Last actor {} of the last room of tower {} gets MAX HP = {}", type.Name, context.Tower->Id, hp);
    }
    return hp;
}

} // namespace

std::optional<ActorCandidate>
SimpleRandomActorGenerationStrategy::Generate(const ActorTypeTable& actorTypes,
                                              const TowerGenerationContext& context) const {
    if (actorTypes.empty()) {
        return std::nullopt;
    }
    context.Log("Searching random actor among {} actor types...", actorTypes.size());

    std::vector<ActorCandidate> candidates;
    candidates.reserve(actorTypes.size());
    for (const auto& [actorType, limits] : actorTypes) {
        const ActorType& type = core::Require(actorType);
        context.Log("Checking actor type {}:", type.Name);
        if (!context.Log.Answer("Actor type is valid for room", IsActorTypeValidForRoom(type, limits, context))) {
            continue;
        }
        // Every type that fits gets its HP before one is chosen, so a change to the rows also
        // changes the draws that follow.
        const int hp = CalculateActorHP(type, limits, context);
        // A strategy can yield 0: the add-if-less one does so for a hero with 1 HP, since its
        // result must stay below the hero's.
        if (hp == 0) {
            context.Log("Actor {} would have invalid HP = 0!", type.Name);
            continue;
        }
        candidates.push_back({&type, hp});
        context.Log("Adding actor type {} with HP {} to candidates", type.Name, hp);
    }

    if (candidates.empty()) {
        context.Log("Can't find actor type for hero with HP = {}", context.Hero.HP);
        return std::nullopt;
    }
    const ActorCandidate chosen = DrawOneOf(candidates);
    context.Log("Generated random actor of type {} with {} HP", chosen.Type->Name, chosen.HP);
    return chosen;
}

std::optional<ActorCandidate>
UnfinishedActorGenerationStrategy::Generate(const ActorTypeTable& /*actorTypes*/,
                                            const TowerGenerationContext& /*context*/) const {
    throw core::NotImplementedError();
}

} // namespace tarnwick::vyk
