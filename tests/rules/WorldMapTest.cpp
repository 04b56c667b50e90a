/*
 * Drives the world map rules through a row of areas and checks states, payments, rewards, timers
 * and the order of the signals. SetUp prices the beach within the profile's 100 gold and the
 * forest just above it, then launches the game and starts the world map. Signals are noted as
 * words in the shared events list, which TakeEvents empties, so that the next comparison sees only
 * what came after it.
 */
#include "rules/RulesTest.h"

#include "rules/context/WorldMapPlayerInputContext.h"
#include "rules/player/HeroTypeService.h"
#include "rules/worldmap/WorldMapHeroService.h"
#include "rules/worldmap/WorldMapService.h"

namespace tarnwick::vyk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorldMapTest : public RulesTest {
protected:
    void SetUp() override {
        beach.settings.ExplorationCost = {{&gold, 10}};
        beach.settings.ExplorationReward = {{&energy, 1}};
        beach.settings.ConquerCost = {{&gold, 20}};
        beach.settings.ConquerReward = {{&warriorMarker, 1}};
        beach.settings.UpgradeCost = {{&gold, 15}};
        beach.settings.MaxUpgradeLevel = 2;
        beach.settings.FarmLoot = {{&gold, 10}, {&energy, 1}};
        beach.settings.FarmDelay.minutes = 5;
        forest.settings.ExplorationCost = forest.settings.ConquerCost = forest.settings.UpgradeCost = {{&gold, 101}};
        forest.settings.MaxUpgradeLevel = 1;
        Launch();
        Get<WorldMapService>().StartWorldMap();
    }

    WorldMapAreaService& Areas() const { return Get<WorldMapAreaService>(); }
    WorldMapPlayerInputContext& Input() const { return *Context().WorldMapUserInputContext.Value(); }
};

// Gold goes 100 - 10 - 20 - 15 - 30 = 25: the price of an upgrade grows with the level, 15 * 1 and
// then 15 * 2. Each action raises the hide signal first, then pays, then announces the new state,
// and a reward popup comes last.
TEST_F(WorldMapTest, AnAreaIsExploredConqueredAndUpgradedWithItsHooksInOrder) {
    auto& area = Area(beach);
    Record(Input().AreaHideInfo, "hide");
    Record(Input().AreaExplore, "exploring");
    Record(Input().AreaConquer, "conquering");
    Record(Input().AreaUpgrade, "upgrading");
    Record(area.Explore, "explored");
    Record(area.Conquer, "conquered");
    Record(area.Upgrade, "upgraded");
    Record(area.ReadyToFarm, "ready");
    Record(Area(camp).Reveal, "camp revealed");
    Record(Area(forest).Reveal, "forest revealed");
    Get<PlayerProfileService>().Player()->GameItemAmountChanged.Subscribe(
        this, [this](const GameItem*, int change) { events.push_back(std::to_string(change)); });
    Context().GlobalUIContext.ShowRewardPopup.Subscribe(
        this, [this](const std::string& title, const ItemCollection&) { events.push_back(title); });

    // Only direct neighbours that are still hidden are revealed: the forest appears, the camp is
    // already explored and the peak is two steps away.
    Areas().ExploreArea(area);
    EXPECT_THAT(TakeEvents(), ElementsAre("hide", "exploring", "-10", "1", "explored", "forest revealed",
                                          "<worldmap.area.explore.reward.title>"));
    EXPECT_EQ(Area(forest).Entity->State, WorldMapAreaState::VISIBLE);
    EXPECT_EQ(Area(peak).Entity->State, WorldMapAreaState::HIDDEN);
    EXPECT_FALSE(Areas().IsAreaReadyToFarm(area));

    Areas().ConquerArea(area);
    EXPECT_THAT(TakeEvents(), ElementsAre("hide", "conquering", "-20", "1", "conquered", "ready",
                                          "<worldmap.area.conquer.reward.title>"));
    EXPECT_TRUE(Areas().IsAreaReadyToFarm(area));

    Areas().UpgradeArea(area);
    Areas().UpgradeArea(area);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("hide", "upgrading", "-15", "upgraded", "hide", "upgrading", "-30", "upgraded"));

    // Writing to the collection directly raises no amount signal. With gold to spare, only the
    // maximum level of 2 can stop the third upgrade, which still hides the info but neither pays
    // nor saves.
    Profile().GameItems.Set(&gold, 1000);
    Areas().UpgradeArea(area);
    EXPECT_THAT(TakeEvents(), ElementsAre("hide"));
    EXPECT_EQ(save.Saves, 4);
    EXPECT_EQ(beach.area.State, WorldMapAreaState::VISIBLE) << "the authored map must stay as it is";
}

TEST_F(WorldMapTest, ARefusedActionChangesNothing) {
    const auto before = core::ToJsonText(Get<GameContextService>().ToPersistentData(), false);
    Record(Input().AreaHideInfo, "hide");

    Areas().ExploreArea(Area(forest));
    Areas().ConquerArea(Area(forest));
    Areas().UpgradeArea(Area(forest));
    Areas().ConquerArea(Area(camp));

    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(save.Saves, 0);
    EXPECT_EQ(core::ToJsonText(Get<GameContextService>().ToPersistentData(), false), before);
}

// The second farm restarts the delay of 5 minutes. After 3 + 3 minutes the first delay would be
// over, but only 3 minutes of the second have passed.
TEST_F(WorldMapTest, ASecondFarmWaitsItsWholeDelay) {
    Area(beach).Entity->State = WorldMapAreaState::CONQUERED;
    Areas().FarmArea(Area(beach));
    Wait(Minutes(3));
    Areas().ExtraFarmArea(Area(beach));
    Wait(Minutes(3));
    EXPECT_FALSE(Areas().IsAreaReadyToFarm(Area(beach)));
}

// Loot is the base times the level plus one: at level 1 gold pays 10 * 2 = 20, and at level 2 it
// would pay 30. The extra farm doubles gold alone, so gold goes 120 + 40 = 160, while energy goes
// 5 + 2 + 2 = 9.
TEST_F(WorldMapTest, AFarmPaysByLevelAndRipensAlsoWhileTheGameIsClosed) {
    Area(beach).Entity->State = WorldMapAreaState::CONQUERED;
    Area(beach).Entity->UpgradeLevel = 1;
    EXPECT_EQ(Areas().CalculateAreaFarmLootForNextLevel(Area(beach)).At(&gold), 30);
    core::TimeSpan timeLeft;
    Area(beach).FarmTimerChange.Subscribe(this, [&](core::TimeSpan left) { timeLeft = left; });

    Areas().FarmArea(Area(beach));
    EXPECT_EQ(Amount(gold), 120);
    // After 300 steps the last report is one second left and the farm is not ready yet. It takes a
    // further step, which the extra minute contains.
    Wait(Minutes(5));
    EXPECT_EQ(timeLeft.TotalSeconds(), 1);
    EXPECT_FALSE(Areas().IsAreaReadyToFarm(Area(beach)));
    Wait(Minutes(1));
    EXPECT_TRUE(Areas().IsAreaReadyToFarm(Area(beach)));

    Areas().ExtraFarmArea(Area(beach));
    EXPECT_EQ(Amount(gold), 160);
    EXPECT_EQ(Amount(energy), 9) << "only the gold is doubled";
    // The extra farm began at minute 6, so its delay ends at minute 11, even though the game is
    // closed in between.
    Launch(START + Minutes(10));
    EXPECT_FALSE(Areas().IsAreaReadyToFarm(Area(beach)));
    Launch(START + Minutes(11));
    EXPECT_TRUE(Areas().IsAreaReadyToFarm(Area(beach)));
}

// The camp is refused because the hero stands there, the beach because it is only visible until it
// is explored.
TEST_F(WorldMapTest, TheHeroMovesOnlyToAnotherExploredArea) {
    Record(Area(camp).HeroLeft, "left");
    Record(Area(beach).HeroEnters, "entered");
    Areas().MoveHeroToArea(Area(camp));
    Areas().MoveHeroToArea(Area(beach));
    EXPECT_THAT(events, IsEmpty());

    Areas().ExploreArea(Area(beach));
    Areas().MoveHeroToArea(Area(beach));
    EXPECT_THAT(events, ElementsAre("left", "entered"));
    EXPECT_EQ(Context().WorldMapContext->CurrentArea.Get(), &Area(beach));
}

// Seed 0 allows both rewards, seed 1 only the extra loot, and the MaxSeed of 3 neither; further
// wins leave the seed at 3. For a tutorial area the seed no longer counts, and holding raidPassed
// ends both.
TEST_F(WorldMapTest, VictoryRewardsFollowTheSeedOrInTheTutorialAreaTheMarker) {
    WorldMapArea& area = *Area(beach).Entity;
    const auto eligible = [&] {
        return std::pair(Areas().IsAreaEligibleForFirstRaidVictoryReward(area),
                         Areas().IsAreaEligibleForRaidExtraLootFromHeroType(area));
    };
    EXPECT_EQ(eligible(), std::pair(true, true));
    Areas().UpdateAreaSeed(area);
    EXPECT_EQ(eligible(), std::pair(false, true));
    for (int wins = 0; wins < 5; ++wins) {
        Areas().UpdateAreaSeed(area);
    }
    EXPECT_EQ(area.Seed, 3);
    EXPECT_EQ(eligible(), std::pair(false, false));

    beach.settings.IsTutorialArea = true;
    EXPECT_EQ(eligible(), std::pair(true, true));
    Get<PlayerProfileService>().DepositGameItem(&raidPassed, 1);
    EXPECT_EQ(eligible(), std::pair(false, false));
}

TEST_F(WorldMapTest, AnUnlockedHeroTypeCanBeChosenAndItsModelEndsWithTheScene) {
    EXPECT_EQ(Get<PlayerProfileService>().GetAvailableHeroTypes().size(), 1);
    Get<HeroTypeService>().UnlockWarrior();
    // The entries do not keep their models alive: types[0] turns empty when StopWorldMap ends the
    // models, and the later GetAllHeroTypes gives two again.
    const auto types = Get<PlayerProfileService>().GetAvailableHeroTypes();
    ASSERT_EQ(types.size(), 2);
    Record(types[0]->Deselect, "deselect");
    Record(Context().WorldMapContext->Hero->ChangeHeroType, "change");

    Get<WorldMapHeroService>().SelectHeroType(*types[1]);
    EXPECT_THAT(events, ElementsAre("deselect", "change"));
    EXPECT_EQ(Context().WorldMapContext->Hero->Entity->HeroType, &warrior);

    Get<WorldMapService>().StopWorldMap();
    EXPECT_FALSE(types[0]);
    EXPECT_EQ(Get<HeroTypeService>().GetAllHeroTypes().size(), 2);
}

// One object plays all three views. Ready is raised when the last missing view arrives, not when
// one leaves, and again once the gap is filled.
TEST_F(WorldMapTest, TheInputContextIsReadyWheneverAViewArrivesAndNoneIsMissing) {
    struct Views : core::Owner, IWorldMapCameraView, IWorldMapView, IWorldMapHeroView {
        void Init(code::SimpleLocator&) override {}
        void Init(code::SimpleLocator&, const HeroType*) override {}
        void OnEntersArea(core::Handle<IWorldMapAreaView>) override {}
        void OnChangeHeroType(const HeroType*) override {}
        bool HasHopAhead() const override { return false; }
        bool IsGliding() const override { return false; }
        const AreaViews& AreasByType() const override { return areas; }
        AreaViews areas;
    } views;
    Record(Context().WorldMapUserInputContext.Ready, "ready");

    Input().Hero.SetValue(&views);
    Input().WorldMap.SetValue(&views);
    EXPECT_THAT(events, IsEmpty());
    Input().Camera.SetValue(&views);
    Input().Hero.SetValue(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre("ready"));
    Input().Hero.SetValue(&views);
    EXPECT_THAT(events, ElementsAre("ready"));
}

} // namespace
} // namespace tarnwick::vyk
