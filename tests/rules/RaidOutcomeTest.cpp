/*
 * Follows raids from the start to the payout and checks gold, energy, seeds and the number of
 * saves. Generated raids have two towers, which the helpers win by following each tower's own
 * `TowerPath`; scripted raids serve where exact HP or room ids matter. Payouts add up loot and
 * rewards, then multiply by 1.5 and round down. Raids started within one test share the area's
 * progress, so their order decides the rewards and seeds.
 */
#include "raidlab/RaidDigest.h"
#include "rules/RaidTest.h"
#include "rules/item/GameItemModifier.h"

namespace tarnwick::vyk {
namespace {

using testing::Contains;
using testing::ElementsAre;

class RaidOutcome : public RaidTest {
protected:
    RaidOutcome() {
        types.Slime.Loot = {{&gold, 1}};
        camp.settings.FirstRaidVictoryReward = {{&gold, 10}};
        camp.settings.UsualRaidVictoryReward = {{&gold, 2}};
        scout.VictoryReward = {{&gold, 1}};
        scout.VictoryModifiers = {&moreGold, &moreEnergy};

        rule.Shape.IsCollapsable = true;
        rule.Actors.Settings = {{&types.Slime, {.MinHPRate = 60, .MaxHPRate = 95}}};
        // Exactly two towers: `WinARaid` relies on this with its two calls of `WinActiveTower`.
        generated.MinTowersPerRaid = generated.MaxTowersPerRaid = 2;
        generated.TowerGenerationRules = {&rule};
    }

    /// Turns and drops as a player would, to reach the room.
    Events GoTo(const Room& room) {
        // While the hero is in no room there is no floor to turn. The room has to be on another
        // floor than his, since a drop into his own does nothing.
        while (Running().HeroRoom && Running().ActiveColumn != room.Column) {
            Turn(-1);
        }
        return Drop(room.Row);
    }

    void WinActiveTower() {
        // The path is looked up once, so the loop stays with this tower even when its last room
        // moves the hero on to the next. A failed `ASSERT_THAT` leaves this function alone; the
        // caller goes on.
        for (const auto& room : ActiveTower().TowerPath) {
            ASSERT_THAT(GoTo(*room), Contains("hero Attack"));
        }
    }

    /// Starts and wins a raid; the gold that it paid.
    int WinARaid() {
        Start(generated);
        // Read after the start, so that the difference holds the payout and not a cost paid on
        // starting.
        const int before = Amount(gold);
        WinActiveTower();
        WinActiveTower();
        Get<RaidService>().CompleteRaid();
        return Amount(gold) - before;
    }

    GameItemModifier Multiplier(const GameItem& item, float factor) const {
        GameItemModifier modifier;
        modifier.Item = &item;
        modifier.Operation = &multiply;
        modifier.Value = factor;
        return modifier;
    }

    MultiplyGameItemModifierOperation multiply;
    GameItemModifier moreGold = Multiplier(gold, 1.5F);
    GameItemModifier moreEnergy = Multiplier(energy, 2);
    SampleRule rule;
    RandomRaidGenerationSettings generated;
};

TEST_F(RaidOutcome, AGeneratedRaidIsLostResetWonAndPaidThreefold) {
    Start(generated);
    auto& raids = Get<RaidService>();
    EXPECT_EQ(Amount(energy), 3);
    EXPECT_EQ(save.Saves, 1);
    WinActiveTower();

    const auto path = ActiveTower().TowerPath;
    const std::string asGenerated = ActiveTower().ToString();
    // Each slime pays 1 gold and the first tower gave 6, so this is also the gold from the fights
    // in both towers.
    const int enemies = 6 + static_cast<int>(path.size());
    GoTo(*path[0]);
    // The last room of the path that is on another floor than the first one, where the hero now
    // stands. With a single room won he is too weak for it.
    const auto strongest =
        std::find_if(path.rbegin(), path.rend(), [&](auto room) { return room->Row != path[0]->Row; });
    EXPECT_EQ(GoTo(**strongest).back(), "raid ActorDefeated hero");
    raids.FailRaid();
    raids.ResetActiveRaidTower();
    EXPECT_EQ(ActiveTower().ToString(), asGenerated);
    // The slime in `path[0]` had paid 1 more, which the reset took back.
    EXPECT_EQ(Running().Loot.At(&gold), 6);
    EXPECT_EQ(save.Saves, 1);

    WinActiveTower();
    ASSERT_TRUE(Running().Raid->IsCompleted);
    raids.CompleteRaid();
    // The slimes' gold, the first victory, the usual victory and the hero's own reward are summed
    // before the factor applies. Whole-number division rounds down: 13 without any slimes' gold
    // would give 13 * 3 / 2 = 19.
    const int loot = (enemies + 10 + 2 + 1) * 3 / 2;
    // Compares the whole collection: the multiplier for energy adds no entry when the raid paid no
    // energy.
    EXPECT_EQ(Running().Loot, (ItemCollection{{&gold, loot}}));
    EXPECT_EQ(Amount(gold), 100 + loot);
    EXPECT_EQ(Area(camp).Entity->Seed, 1);
    EXPECT_EQ(save.Saves, 2);

    raids.GetExtraLoot();
    EXPECT_EQ(Running().ExtraLoot, (ItemCollection{{&gold, 2 * loot}}));
    EXPECT_EQ(Amount(gold), 100 + 3 * loot);

    raids.QuitCurrentRaid();
    EXPECT_FALSE(Context().RaidContext || Context().RaidUserInputContext || Context().RaidGenerationContext);
    EXPECT_EQ(save.Saves, 3);
}

TEST_F(RaidOutcome, RewardsShrinkAndSeedsTurnRandomAsTheSeriesEnds) {
    camp.settings.RaidCost = {{&energy, 1}};
    types.Slime.Loot.clear();

    // A braced list is evaluated from left to right, so these are four wins in a row. The first
    // pays (10 + 2 + 1) * 1.5 = 19 and the next two (2 + 1) * 1.5 = 4, both rounded down.
    const std::vector<int> paid{WinARaid(), WinARaid(), WinARaid(), WinARaid()};
    EXPECT_THAT(paid, ElementsAre(19, 4, 4, 2));

    std::set<int> seeds;
    // At even odds, 200 draws practically never miss one of three seeds, so the exact set can be
    // expected.
    for (int raid = 0; raid < 200; ++raid) {
        Get<RaidService>().InitNextRaidSeed();
        seeds.insert(Context().RaidGenerationContext->Seed);
    }
    EXPECT_THAT(seeds, ElementsAre(0, 1, 2));
}

TEST_F(RaidOutcome, ALostRaidCostsALifeAndComesBackTheSame) {
    const LivesEnergyManagementStrategy lives;
    settings.EnergyManagementStrategy = &lives;
    Start(generated);
    const std::string first = Describe(*Running().Raid->Entity);
    Get<RaidService>().FailRaid();
    EXPECT_EQ(Amount(energy), 3);

    Start(generated);
    EXPECT_EQ(Describe(*Running().Raid->Entity), first);
    // Starts the same raid once more and wins it, which moves the area's seed on; the loss before
    // did not.
    WinARaid();
    Start(generated);
    EXPECT_NE(Describe(*Running().Raid->Entity), first);
}

TEST_F(RaidOutcome, AReplayedTutorialPaysNothing) {
    camp.settings.IsTutorialArea = true;
    scriptedHero.HeroId = 7;
    // The first round pays (1 + 10 + 2 + 1) * 1.5 = 21 on top of 100 and adds two saves. The
    // replay leaves the gold alone and adds one.
    for (const auto& [isReplay, goldAfter, saves] : {std::tuple{false, 121, 2}, {true, 121, 3}}) {
        Start({{10, {{{{&types.Slime, 1}}}}}});
        EXPECT_EQ(Running().Hero->Id(), 7U);
        Drop(0);
        Get<RaidService>().CompleteTutorialRaid(isReplay);
        EXPECT_EQ(Amount(gold), goldAfter);
        EXPECT_EQ(save.Saves, saves);
        EXPECT_EQ(Area(camp).Entity->Seed, 0);
    }
}

TEST_F(RaidOutcome, AScriptedRaidFollowsItsPathOfRoomIdsAndRejectsBadRecords) {
    Start({{10, {{{{&types.Slime, 15}}}, {{{&types.Slime, 9}}}}}});
    // The reference and the path set through it last because `Start(scripted)` reuses these
    // records. The overload that takes towers would replace them.
    auto& tower = scripted.Raid.Towers[0];
    const auto check = [&](std::vector<code::EntityId> path) {
        tower.TowerPath = std::move(path);
        Start(scripted);
        Get<RaidService>().CheckRaidPath(Running());
    };
    camp.settings.RaidCost = {{&energy, 0}};
    const code::EntityId strong = tower.Sections[0].Rooms[0].id;
    const code::EntityId weak = tower.Sections[1].Rooms[0].id;

    // From 10 HP, the slime of 9 brings the hero to 19, enough for the one of 15. In the other
    // order he meets 15 with 10 and falls in the first room.
    check({weak, strong});
    EXPECT_TRUE(Running().Raid->IsCompleted);
    EXPECT_THAT(
        [&] {
            check({strong, weak});
        },
        testing::ThrowsMessage<core::Error>(
            "Hero defeated in raid: tower index = 0, section row = 0, room column = 0"));
    // No room has this id: ids count up from 100, which gives the two rooms 102 and 105.
    EXPECT_THROW(check({999}), core::NullReferenceError);

    // `Start(scripted)` does not refill this list, so the hero is left without HP for the tower.
    scriptedHero.HPForTowers.clear();
    EXPECT_THROW(Start(scripted), core::ArgumentError);
}

} // namespace
} // namespace tarnwick::vyk
