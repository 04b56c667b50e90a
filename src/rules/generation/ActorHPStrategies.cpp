/*
 * Computes a new actor's HP from the hero's, and rounds an HP that has been generated. The share
 * strategies draw a percentage through DrawShareOf and then force the result into the range that
 * their operation needs, while the others return the hero's HP or the rate itself.
 */
#include "rules/generation/ActorHPStrategies.h"

#include "core/Errors.h"
#include "rules/actor/Actor.h"
#include "rules/actor/WrapHP.h"
#include "rules/generation/Draws.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick::vyk {

namespace {

/// Single precision is part of every raid's identity: 13% of 900 is 116.
int DrawShareOf(int heroHP, int minRate, int maxRate) {
    const float rate = static_cast<float>(DrawInclusive(minRate, maxRate)) / 100.0F;
    const float share = std::floor(rate * static_cast<float>(heroHP));

    // Processors disagree on a float that does not fit an int.
    using Limits = std::numeric_limits<int>;
    // The clamp works in double, which holds both int limits exactly. As a float, 2,147,483,647
    // becomes 2,147,483,648, which would not fit.
    return static_cast<int>(std::clamp<double>(share, Limits::min(), Limits::max()));
}

} // namespace

int AddIfEqualActorHPGenerationStrategy::GenerateHP(int heroHP, int /*actorMinHPRate*/, int /*actorMaxHPRate*/) const {
    return heroHP;
}

int AddIfLessActorHPGenerationStrategy::GenerateHP(int heroHP, int actorMinHPRate, int actorMaxHPRate) const {
    const int share = DrawShareOf(heroHP, actorMinHPRate, actorMaxHPRate);
    // The cap is applied last and wins over the minimum of 1, so a hero with 1 HP gives 0.
    return std::min(std::max(share, 1), WrapHP(std::int64_t{heroHP} - 1));
}

int SubtractActorHPGenerationStrategy::GenerateHP(int heroHP, int actorMinHPRate, int actorMaxHPRate) const {
    const int share = DrawShareOf(heroHP, actorMinHPRate, actorMaxHPRate);
    // Here the minimum of 1 wins. A full share of 10 HP is cut to 8, but a hero with 2 HP still
    // meets an actor of 1.
    return std::max(std::min(share, WrapHP(std::int64_t{heroHP} - 2)), 1);
}

int DivideActorHPGenerationStrategy::GenerateHP(int /*heroHP*/, int actorMinHPRate, int actorMaxHPRate) const {
    if (actorMinHPRate != actorMaxHPRate) {
        throw core::ArgumentError("actorMinHPRate != actorMaxHPRate");
    }
    return DrawInclusive(actorMinHPRate, actorMinHPRate);
}

void SimpleActorHPRoundingStrategy::RoundHP(Actor& actor, const TowerGenerationContext& /*context*/) const {
    // The largest bound is tested first, because 12,345 also exceeds the lower ones. It becomes
    // 12,300, 1,234 becomes 1,230, 104 becomes 100, and 100 stays.
    if (actor.HP > 10'000) {
        actor.HP -= actor.HP % 100;
    } else if (actor.HP > 1'000) {
        actor.HP -= actor.HP % 10;
    } else if (actor.HP > 100) {
        actor.HP -= actor.HP % 5;
    }
}

} // namespace tarnwick::vyk
