/*
 * Pins down the integer and float arithmetic of HP at its edges: the operations between hero and
 * actor, the HP strategies, rounding and the sorting of types. Operations and strategies are
 * called directly on bare values, with no raid around them, so a failure points at a single
 * formula.
 */
#include "framework/math/GameMath.h"
#include "raidlab/SampleRaids.h"
#include "rules/actor/Actor.h"
#include "rules/generation/TowerGenerationContext.h"

#include <gmock/gmock.h>

#include <climits>

namespace tarnwick::vyk {
namespace {

using testing::ElementsAre;

// Gives the operation's result for two actors that have nothing but an id and HP.
template <class Operation> int Meet(int heroHP, int otherHP) {
    Actor hero(0);
    Actor other(1);
    hero.HP = heroHP;
    other.HP = otherHP;
    return Operation().Do(hero, other);
}

// With the minimum rate equal to the maximum, the draw can only give that rate. Seeding keeps the
// call independent of tests that ran before.
template <class Strategy> int HPAtRate(int heroHP, int rate) {
    code::GameMath::InitRandom(0);
    return Strategy().GenerateHP(heroHP, rate, rate);
}

TEST(HpOperations, CompareAtTheirBoundaries) {
    EXPECT_EQ(Meet<AddIfLessOperation>(10, 9), 19);
    EXPECT_EQ(Meet<AddIfLessOperation>(10, 10), 0);
    EXPECT_EQ(Meet<AddIfEqualOperation>(10, 10), 20);
    // A failed comparison for equality gives the difference, hero minus other: 10 - 9 = 1, and 10
    // - 11 = -1 below.
    EXPECT_EQ(Meet<AddIfEqualOperation>(10, 9), 1);
    EXPECT_EQ(Meet<PassIfEqualOperation>(10, 10), 10);
    EXPECT_EQ(Meet<PassIfEqualOperation>(10, 11), -1);
    EXPECT_EQ(Meet<SimpleDivideOperation>(7, 2), 3);
    // Division cuts towards zero, and a divisor of 0 gives 0 instead of trapping.
    EXPECT_EQ(Meet<SimpleDivideOperation>(-7, 2), -3);
    EXPECT_EQ(Meet<SimpleDivideOperation>(7, 0), 0);
}

TEST(HpOperations, WrapAround) {
    EXPECT_EQ(Meet<SimpleAddOperation>(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(Meet<SimpleSubtractOperation>(INT_MIN, 1), INT_MAX);
    // 2,500,000,000 - 2^32 = -1,794,967,296.
    EXPECT_EQ(Meet<SimpleMultiplyOperation>(50'000, 50'000), -1'794'967'296);
    // In plain int arithmetic this quotient overflows, which C++ leaves undefined.
    EXPECT_EQ(Meet<SimpleDivideOperation>(INT_MIN, -1), INT_MIN);
}

TEST(ActorHP, IsASinglePrecisionShareThatTheHeroSurvives) {
    // The exact share is 117, but 0.13 in single precision lies slightly low, and the product is
    // cut to 116.
    EXPECT_EQ(HPAtRate<AddIfLessActorHPGenerationStrategy>(900, 13), 116);
    EXPECT_EQ(HPAtRate<AddIfLessActorHPGenerationStrategy>(100, 29), 29);
    // A full share would equal the hero's HP and block him, so it stops at one less.
    EXPECT_EQ(HPAtRate<AddIfLessActorHPGenerationStrategy>(100, 100), 99);
    EXPECT_EQ(HPAtRate<AddIfLessActorHPGenerationStrategy>(1, 50), 0);
    EXPECT_EQ(HPAtRate<RandomActorHPGenerationStrategy>(0, 50), -1);
    EXPECT_EQ(HPAtRate<RandomActorHPGenerationStrategy>(INT_MAX, 150), INT_MAX - 1);
    EXPECT_EQ(HPAtRate<SubtractActorHPGenerationStrategy>(2, 100), 1);
    EXPECT_EQ(HPAtRate<SubtractActorHPGenerationStrategy>(100, 100), 98);
    EXPECT_EQ(HPAtRate<DivideActorHPGenerationStrategy>(100, 2), 2);
    // Rates of 2 and 3 differ, and this strategy takes a single value only.
    EXPECT_THROW(DivideActorHPGenerationStrategy().GenerateHP(100, 2, 3), core::ArgumentError);
}

TEST(ActorHP, IsRoundedDownByMagnitude) {
    const SampleRule rule;
    Actor actor(0);
    const TowerGenerationContext context(rule, actor);
    // HP below 100 stays as it is; above that the step grows with the digits: 999 falls to a
    // multiple of 5, 9999 to one of 10 and 12,345 to one of 100.
    for (const auto& [hp, rounded] :
         {std::pair{99, 99}, {101, 100}, {999, 995}, {1009, 1000}, {9999, 9990}, {10'099, 10'000}, {12'345, 12'300}}) {
        actor.HP = hp;
        rule.Rounding.RoundHP(actor, context);
        EXPECT_EQ(actor.HP, rounded) << hp;
    }
}

TEST(ActorTypes, SortByArchetypeAndTierOrByOperation) {
    Bestiary types;
    types.Slime.Tier = 2;
    std::vector<const ActorType*> list{&types.Slime, &types.Sword, &types.Archer, &types.Guard};

    // Each group keeps the order of the input list; Guard, which only lets an equal pass, is in
    // neither group checked here.
    const auto byOperation = HeroHPThresholdRoomGenerationStrategy::SortActors(list);
    EXPECT_THAT(byOperation.Adding, ElementsAre(&types.Slime, &types.Archer));
    EXPECT_THAT(byOperation.Multiplying, ElementsAre(&types.Sword));

    // Slime and Archer share an archetype, so the Tier of 2 alone puts Slime behind Archer.
    std::sort(list.begin(), list.end(), [](auto* left, auto* right) { return left->SortsBefore(*right); });
    EXPECT_THAT(list, ElementsAre(&types.Guard, &types.Sword, &types.Archer, &types.Slime));
}

} // namespace
} // namespace tarnwick::vyk
