/*
 * Plays scripted towers through drops, turns and resets, and checks the exact order of the events
 * that the moves raise. A test hands its floors to `Start`, moves the hero with `Drop` and `Turn`,
 * and compares the event names that have gathered. Events pile up until they are taken, so turns
 * made before a drop also appear in that drop's list unless `From` cuts them off.
 */
#include "rules/RaidTest.h"
#include "rules/player/TutorialService.h"
#include "rules/tower/TowerService.h"

namespace tarnwick::vyk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RaidMoves : public RaidTest {
protected:
    /// The events from the one at `first` on.
    static Events From(const std::string& first, const Events& all) {
        // Copies the tail, so the result outlives the temporary list that `Drop` returns. If the
        // event never came the result is empty, and a match against expected names fails.
        return {std::find(all.begin(), all.end(), first), all.end()};
    }

    const RoomScript EMPTY{};
    const ActorType* slime = &types.Slime;
};

TEST_F(RaidMoves, ADropLeavesEntersAndFightsEachKindOfActorInItsOwnOrder) {
    types.Slime.Loot = {{&gold, 5}, {&gold, 3}};
    // The hero's HP runs 10 + 4 = 14, + 6 = 20, + 5 = 25, then - 24 = 1: spikes take HP where the
    // other actors add theirs. The third floor is never entered, so the tower stays open and no
    // completion events join the exact lists.
    Start({{10, {{{{slime, 4}}}, {{{&types.Archer, 6}, {&types.Potion, 5}, {&types.Spikes, 24}}}, {EMPTY}}}});

    EXPECT_THAT(Drop(0),
                ElementsAre("floor0 HeroEnters", "hero EntersSection", "room0.0 HeroEnters", "hero EntersRoom", //
                            "hero Attack", "Slime4 Defeat", "raid ActorDefeated Slime4", "hero UpdateHP 10 14 true",
                            "hero GetLoot 5", "hero GetLoot 3"));
    EXPECT_THAT(Drop(1),
                ElementsAre("room0.0 HeroLeaves", "hero LeavesRoom", "floor0 HeroLeaves", "hero LeavesSection", //
                            "floor1 HeroEnters", "hero EntersSection", "room1.0 HeroEnters", "hero EntersRoom", //
                            "Archer6 AttackImmediately", "hero Attack", "hero UpdateHP 14 20 true", "Archer6 Defeat",
                            "raid ActorDefeated Archer6", //
                            "hero Pickup", "Potion5 Attack", "Potion5 Defeat", "raid ActorDefeated Potion5",
                            "hero UpdateHP 20 25 true", //
                            "Spikes24 Attack", "Spikes24 Defeat", "raid ActorDefeated Spikes24",
                            "hero UpdateHP 25 1 true"));
    EXPECT_THAT(Drop(1), IsEmpty()) << "his own floor";
    EXPECT_THAT(From("hero EntersRoom", Drop(0)), ElementsAre("hero EntersRoom")) << "a completed room";
}

TEST_F(RaidMoves, CompletedTowersLeadToTheNextAndThenEndTheRaid) {
    // The first tower's 10 is the hero's HP at the start. For a later tower, 0 lets him keep what
    // he has (14), while 7 replaces it.
    Start({{10, {{{{slime, 4}}}}}, {0, {{EMPTY}}}, {7, {{EMPTY}}}});

    const auto& lastTower = Running().Raid->Entity->TowerAt(2);
    Get<SectionService>().DropHeroInSection(Running().Hero, Get<SectionService>().ModelOf(lastTower.SectionAt(0)));
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "only the active tower takes the hero";

    EXPECT_THAT(From("raid TowerCompleted", Drop(0)),
                ElementsAre("raid TowerCompleted", "hero TowerComplete", "tower0 Completed", "room0.0 HeroLeaves",
                            "raid HeroMoveToTower 1", "hero UpdateHP 14 14 false"));
    EXPECT_EQ(ActiveTower().EnteringHeroHP, 14);
    EXPECT_EQ(Drop(0).back(), "hero UpdateHP 14 7 false");
    EXPECT_THAT(From("raid TowerCompleted", Drop(0)),
                ElementsAre("raid TowerCompleted", "hero TowerComplete", "tower2 Completed", "raid Completed"));
}

TEST_F(RaidMoves, TheHeroTurnsWithHisFloorAndNoOtherTurns) {
    const FloorScript ring{{{slime, 1}}, {{slime, 2}}, {{slime, 3}}};
    Start({{10, {ring, ring}}});
    Drop(0);

    Turn(1);
    EXPECT_EQ(ActiveTower().SectionAt(0).ToString(), " | Slime:3 | Slime:1 | Slime:2 | ");
    EXPECT_EQ(Running().ActiveColumn, 1);
    // A direction of 0 turns the floor just as -1 does: the active column goes from 1 to 0 here
    // and wraps to 2 with the next turn.
    Turn(0);
    Turn(-1);
    EXPECT_EQ(Running().ActiveColumn, 2);
    // The hero stands on floor 0, so this raises no event and leaves floor 1 as it was: `room1.1`
    // is still found in column 1 at the end of the test.
    Get<SectionService>().RotateSection(Floor(1), 1, true);
    EXPECT_THAT(TakeEvents(), ElementsAre("floor0 Turn 1 true", "floor0 Turn 0 true", "floor0 Turn -1 true"));

    Turn(-1);
    EXPECT_EQ(Floor(0)->Entity->Turns, -2);
    // Three rooms make a full round, so a third step back gives 0 and not -3.
    Turn(-1);
    EXPECT_EQ(Floor(0)->Entity->Turns, 0);
    Turn(1);
    EXPECT_THAT(Drop(1), Contains("room1.1 HeroEnters"));
}

TEST_F(RaidMoves, BlockersBarTheFloorsBeyondThemAndGuardsAllButTheirEqual) {
    Start({{10, {{EMPTY}, {EMPTY}, {{{&types.Ogre, 2}}}, {{{&types.Guard, 12}}}, {EMPTY}}}});
    Drop(4);
    EXPECT_FALSE(Get<SectionService>().IsSectionAbleToRotate(*Floor(4))) << "a single room";

    // The way from floor 4 down to 0 passes the guard on floor 3 but ends at the ogre on floor 2.
    // The blocker is shown first, then the rooms beyond it, from the nearest to the target.
    EXPECT_THAT(Drop(0), ElementsAre("Ogre2 ShowBlock", "room1.0 ShowBlock", "room0.0 ShowBlock"));
    // The guard refuses 10 HP against its 12; the ogre's 2 then makes the two equal. Beating the
    // guard adds nothing, so 12 stays 12.
    EXPECT_THAT(Drop(3), ElementsAre("Guard12 ShowBlock"));
    EXPECT_THAT(Drop(2), Contains("Ogre2 Defeat"));
    EXPECT_THAT(Drop(3), Contains("hero UpdateHP 12 12 true"));
    EXPECT_THAT(Drop(0), Contains("room0.0 HeroEnters"));
}

TEST_F(RaidMoves, CompletedFloorsCollapseWhileMoreThanTwoStand) {
    Start({{10, {{EMPTY}, {EMPTY}, {EMPTY}, {EMPTY}}}});
    Drop(0);
    EXPECT_THAT(Drop(1), Not(Contains("floor0 Collapse"))) << "scripted floors stay";

    for (int row = 0; row < 4; ++row) {
        Floor(row)->IsCollapsable = true;
    }
    // Floor 1 collapses before the hero has left its room, and the floors above it move down
    // starting with the top one.
    Events leaving = Drop(0);
    // Keeps the first four events. A shorter list would be padded with empty strings and fail the
    // match.
    leaving.resize(4);
    EXPECT_THAT(leaving, ElementsAre("floor1 Collapse", "floor3 MoveDown", "floor2 MoveDown", "room1.0 HeroLeaves"));
    // Three floors stand before this drop and two after it, so floor 2 stays when the hero leaves
    // it next.
    EXPECT_THAT(Drop(2), Contains("floor0 Collapse"));
    EXPECT_THAT(Drop(3), Not(Contains("floor2 Collapse")));
}

TEST_F(RaidMoves, ADefeatStopsTheFightsAndAResetRestoresTheTower) {
    types.Slime.Loot = {{&gold, 2}};
    // HP runs 5 + 1 = 6 in the first tower and 6 + 2 = 8 on the lowest floor of the second. Two
    // turns bring the hero to column 2, where the slime of 8 equals his HP. A tie loses the fight,
    // and the slime of 3 never gets its turn.
    Start(
        {{5, {{{{slime, 1}}}}},
         {0, {{{{slime, 2}}, EMPTY, EMPTY}, {EMPTY, EMPTY, {{slime, 8}, {slime, 3}}}, {EMPTY, EMPTY, {{slime, 9}}}}}});
    Drop(0);
    Drop(0);
    Turn(1);
    Turn(1);
    EXPECT_THAT(From("hero EntersRoom", Drop(1)),
                ElementsAre("hero EntersRoom", "Slime8 Attack", "hero UpdateHP 8 0 true", "hero Defeat",
                            "raid ActorDefeated hero"));
    EXPECT_FALSE(Get<RaidService>().IsCurrentHeroAlive());
    EXPECT_THAT(Drop(2), testing::IsEmpty()) << "a defeated hero stays where he fell";

    // Marked by hand, so that the reset has one collapsed floor to report with `true`.
    Floor(2)->IsCollapsed = true;
    Get<RaidService>().ResetActiveRaidTower();
    // The reset undoes the two turns one step at a time and gives back the 6 HP that the hero
    // brought into this tower. It takes back this tower's 2 gold alone. The slime of 9, whose room
    // he never entered, raises no `Reset`.
    EXPECT_THAT(TakeEvents(), ElementsAre("raid TowerReset", "floor2 ReturnToOrigin true",
                                          "floor1 ReturnToOrigin false", "floor0 ReturnToOrigin false", //
                                          "floor0 Turn -1 false", "floor0 Turn -1 false", "Slime2 Reset",
                                          "Slime8 Reset", "Slime3 Reset", //
                                          "hero Reset", "hero UpdateHP 0 6 false", "raid HeroMoveToTower 1",
                                          "room1.2 HeroLeaves", "hero GetLoot -2"));
    EXPECT_TRUE(Get<RaidService>().IsCurrentHeroAlive());
    EXPECT_FALSE(Floor(2)->IsCollapsed);
    EXPECT_EQ(Running().Loot.At(&gold), 2) << "the first tower's loot stays";
    EXPECT_THAT(Drop(0), Contains("hero UpdateHP 6 8 true"));
}

TEST_F(RaidMoves, TheTutorialRefusesALosingDropAndMayResetInTheMiddleOfADefeat) {
    camp.settings.IsTutorialArea = true;
    Start({{10, {{{{slime, 10}}}, {{{&types.Spikes, 6}, {&types.Spikes, 7}, {slime, 1}}}}}});
    Record(Get<TutorialService>().OnWrongEnemyAttacked, "wrong enemy");
    // A tie counts as losing here too, so 10 against 10 is refused before the hero enters.
    EXPECT_THAT(Drop(0), ElementsAre("wrong enemy"));

    // The spikes bring the hero from 10 to 4 and then to defeat, and the reset runs inside that
    // event. He is back at 10 HP and could beat the slime of 1, yet that fight must not take
    // place.
    Running().Hero->Defeat.Subscribe(this, [this] { Get<RaidService>().ResetActiveRaidTower(); });
    EXPECT_THAT(Drop(1), Not(Contains("Slime1 Defeat")));
    EXPECT_EQ(HeroHP(), 10);
    EXPECT_FALSE(Running().HeroRoom);
}

TEST_F(RaidMoves, AListenerThatEndsTheRaidStopsTheFightWithAnError) {
    Start({{10, {{{{slime, 1}, {slime, 2}}}}}});
    // `Attack` comes before the enemy's `Defeat`, so the raid is gone in the middle of the first
    // fight, with the second slime still ahead.
    Running().Hero->Attack.Subscribe(this, [this] { Get<RaidService>().QuitCurrentRaid(); });
    EXPECT_THROW(Drop(0), core::NullReferenceError);
}

TEST_F(RaidMoves, SwappingSectionsExchangesTheirRows) {
    Start({{10, {{{{slime, 1}}}, {{{slime, 2}}}}}});
    Get<SectionService>().SwapSections(*Get<TowerService>().ModelOf(ActiveTower()), 0, 1);
    // The text lists the top row first. The slime of 1 began on row 0 and now stands on row 1, and
    // the section's own `Row` has to follow.
    EXPECT_EQ(ActiveTower().ToString(), "1 | Slime:1 | \n0 | Slime:2 | \n");
    EXPECT_EQ(ActiveTower().SectionAt(1).Row, 1);
}

} // namespace
} // namespace tarnwick::vyk
