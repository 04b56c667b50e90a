/*
 * Plays the game's data through the rules services and asks whether a campaign can be finished,
 * how hard its raids are, and whether the raid checks catch broken data. The fixture loads the
 * data, registers the services and fakes in one locator, and starts a world map. Tests then
 * alternate two steps: Advance spends points to explore or conquer an area, and Raid plays one
 * raid there, which may earn more. Both work on the same area models and player profile, so the
 * outcome of one raid decides what the next step can afford.
 */
#include "app/GameTypes.h"
#include "app/validation/RaidChecks.h"
#include "engine/Engine.h"
#include "framework/Framework.h"
#include "framework/timedevent/TimedEventService.h"
#include "rules/FakeServices.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/generation/ActorHPStrategies.h"
#include "rules/generation/HeroGenerationSettings.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/generation/TowerGenerationRule.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/RaidService.h"
#include "rules/raid/RaidSetUp.h"
#include "rules/save/GameContextService.h"
#include "rules/shop/ShopService.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "rules/worldmap/WorldMapService.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "shell/config/DataBounds.h"
#include "support/FakeDevice.h"
#include "support/solver/RaidSolver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tarnwick::vyk {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's real data on the rules alone: no scene, no ads, no store, and a clock that stands still.
class CampaignTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the services and fakes still exist during
    // the reset.
    ~CampaignTest() override { code::ResetFramework(); }

    // The order matters: settings come from the loaded data, the rules from the settings, and the
    // game context and world map from services found through the locator. A failed load ends the
    // set-up here, and GoogleTest then skips the test body.
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(device, GameTypes());
        ASSERT_THAT(engine->Data.Load(), IsEmpty());
        settings = &Asset<ApplicationSettingsSO>("ReleaseAppSettings");
        hero = settings->initialHeroType;

        rules.emplace(locator, settings->RulesSettings(Asset<GameItemService>("GameItemService")));
        locator.Add<IGameContextSaveLoadService>(&save).Add<code::II18nService>(&i18n).Add<code::IAudioService>(&audio);
        Get<GameContextService>().InitGameContext(*settings->playerProfile, *settings->worldMap, *hero);
        Get<code::TimedEventService>().SetCurrentTime(device.UtcNow());
        Get<WorldMapService>().StartWorldMap();
    }

    template <class T> T& Asset(const std::string& name) const { return engine->Data.Get<T>(name); }
    template <class T> T& Get() const { return *locator.Get<T>(); }
    PlayerProfileService& Player() const { return Get<PlayerProfileService>(); }

    // Area names are short forms of asset names: "Beach" finds the asset "BeachOnMap", whose Id
    // leads to the live model.
    WorldMapAreaModel& Area(const std::string& name) const {
        return *Get<WorldMapAreaService>().GetModelById(Asset<WorldMapArea>(name + "OnMap").Id);
    }

    /// Walks into the area and plays its next raid, as the scenes do. True when it is won.
    bool Raid(WorldMapAreaModel& area, const test::RaidPlayer& player = test::FollowThePath) {
        const WorldMapAreaType& type = *area.Entity->AreaType;
        // Expectations rather than assertions, because GoogleTest's ASSERT macros return without a
        // value and cannot stand in a function that returns bool.
        EXPECT_TRUE(WorldMapAreaService::IsAreaValidToMoveIn(area)) << type.Name;
        EXPECT_TRUE(Get<EnergyManagementService>().IsEnoughEnergyToStartRaid(&type)) << type.Name;
        Get<WorldMapAreaService>().MoveHeroToArea(area);

        // The context must be in place before InitNextRaidSeed, since its Seed is read right after
        // that call to set up the raid.
        const auto generation = std::make_shared<RaidGenerationContext>();
        generation->HeroType = hero;
        generation->RaidWorldMapArea = area.Entity;
        Get<GameContext>().RaidGenerationContext = generation;
        auto& raids = Get<RaidService>();
        raids.InitNextRaidSeed();
        raids.StartRaid(SetUpRaid(locator, type, generation->Seed));

        const bool won = test::PlayRaid(locator, player);
        // A tutorial raid is completed whether won or lost, with the loss passed as a flag. An
        // ordinary raid that ends unwon with the hero still alive is neither completed nor failed,
        // only quit below.
        if (type.Settings->IsTutorialArea) {
            raids.CompleteTutorialRaid(!won);
        } else if (won) {
            raids.CompleteRaid();
        } else if (!raids.IsCurrentHeroAlive()) {
            raids.FailRaid();
        }
        raids.QuitCurrentRaid();
        return won;
    }

    /// Explores or conquers the area, whichever is next, if the player can pay for it.
    bool Advance(WorldMapAreaModel& area) {
        // The services may leave the area as it was, so success is judged by comparing states. One
        // call takes at most one step: a visible area needs two successful calls to be conquered,
        // and an area in any other state gives false.
        const WorldMapAreaState before = area.Entity->State;
        if (before == WorldMapAreaState::VISIBLE) {
            Get<WorldMapAreaService>().ExploreArea(area);
        } else if (before == WorldMapAreaState::EXPLORED) {
            Get<WorldMapAreaService>().ConquerArea(area);
        }
        return area.Entity->State != before;
    }

    void ExpectTheWholeMapConquered() const {
        for (const auto& area : Get<GameContext>().WorldMapContext->WorldMap->Entity->Areas) {
            EXPECT_EQ(area->State, WorldMapAreaState::CONQUERED) << area->AreaType->Name;
        }
    }

    // Members are destroyed from the bottom up, so this order keeps the rules from outliving the
    // locator they were built on, the locator from outliving the fakes whose addresses it holds,
    // and the engine from outliving its device.
    test::FakeDevice device;
    std::unique_ptr<engine::Engine> engine;
    const ApplicationSettingsSO* settings = nullptr;
    // Raid reads this at each call, so a test changes heroes by assigning it between raids.
    const HeroType* hero = nullptr;
    FakeSaveLoadService save;
    FakeI18nService i18n;
    FakeAudioService audio;
    code::SimpleLocator locator;
    std::optional<GameRules> rules;
};

using AreaNames = std::vector<std::string>;

// Both roads share their first two areas and part at the third. Harbour is absent because the test
// plays its raid before following the road.
const AreaNames WEST_FIRST = {"Beach", "Hills", "Forest", "Marsh", "Peaks", "Dunes", "Canyon", "Volcano", "Citadel"};
const AreaNames EAST_FIRST = {"Beach", "Hills", "Dunes", "Canyon", "Volcano", "Citadel", "Forest", "Marsh", "Peaks"};

/// Takes the order in which the player would like to explore.
class WholeCampaignTest : public CampaignTest, public testing::WithParamInterface<AreaNames> {};

TEST_P(WholeCampaignTest, WinningEachRaidOnceConquersTheMapWithoutWaitingOrPaying) {
    ASSERT_TRUE(Raid(Area("Harbour")));
    EXPECT_TRUE(Get<TutorialService>().IsRaidTutorialPassed());

    // The thief earns no points of his own, so no other choice of heroes comes off worse.
    hero = &Asset<HeroType>("Thief");
    int raidsWon = 0;
    for (AreaNames left = GetParam(); !left.empty();) {
        // The predicate has a side effect: Advance explores the first area on the list that can be
        // explored, and the search stops there, so later areas stay untouched in this round.
        const auto next = std::ranges::find_if(left, [this](const std::string& name) { return Advance(Area(name)); });
        ASSERT_NE(next, left.end()) << "No area is affordable after " << raidsWon << " raids";
        WorldMapAreaModel& area = Area(*next);
        for (; !WorldMapAreaService::IsAreaReachedMaxSeed(*area.Entity); ++raidsWon) {
            ASSERT_TRUE(Raid(area)) << *next << ", seed " << area.Entity->Seed;
        }
        EXPECT_TRUE(Advance(area)) << *next << " cannot be conquered with the points of its own raids";
        // Erased last, because the messages above still read the name through this iterator.
        left.erase(next);
    }

    ExpectTheWholeMapConquered();
    EXPECT_GE(raidsWon, 100);
    // The test never advances the clock, so full energy here cannot come from waiting.
    EXPECT_TRUE(Get<EnergyManagementService>().IsEnergyMaximal());
    EXPECT_TRUE(Get<ShopService>().IsShopUnlocked());
    EXPECT_EQ(Player().GetAvailableHeroTypes().size(), settings->heroTypeStorage->ItemsList.size());
    for (const auto* item : engine->Data.All<GameItemSO>()) {
        EXPECT_TRUE(!item->AssetName.ends_with("StoryDue") || Player().HasGameItem(item)) << item->AssetName;
    }
}

// The third name is where the roads differ, which gives the distinct test names ForestFirst and
// DunesFirst.
INSTANTIATE_TEST_SUITE_P(Roads, WholeCampaignTest, testing::Values(WEST_FIRST, EAST_FIRST),
                         [](const auto& road) { return road.param[2] + "First"; });

// Brings the player to zero energy through lost raids, empties the four currencies, lets one
// restore period pass, and then conquers the map on nothing but replays of Beach.
TEST_F(CampaignTest, APlayerWithNothingLeftCanStillEarnEverything) {
    WorldMapAreaModel& beach = Area("Beach");
    ASSERT_TRUE(Advance(beach));
    const test::RaidPlayer takeTheLastRoomFirst = [](const code::SimpleLocator& game) {
        const auto& path = CurrentRaid(game)->Raid->Entity->TowerAt(0).TowerPath;
        return test::RaidMove{.kind = test::RaidMove::Kind::DROP, .row = path.back()->Row};
    };
    // Ends only because a lost raid costs energy; a win would stop the test at the assertion.
    while (Player().PlayerEnergyAmount() > 0) {
        ASSERT_FALSE(Raid(beach, takeTheLastRoomFirst));
    }
    for (const char* currency : {"Gold", "ExplorationPoints", "ConquerPoints", "WisdomPoints"}) {
        Player().Player()->Entity->GameItems.Set(&Asset<GameItem>(currency), 0);
    }

    // One second beyond the period, so the result does not hang on whether the exact moment counts
    // as due.
    Get<code::TimedEventService>().Tick(settings->defaultEnergyRestorePeriod.ToTimeSpan() +
                                        core::TimeSpan::FromSeconds(1));
    for (const std::string& name : EAST_FIRST) {
        // The area's next step is tried first, and Beach is replayed only when that step fails.
        // Rounds count both: three wins, exploring, five wins and conquering would make ten. The
        // limit of 200 keeps a dead end from looping forever.
        for (int replays = 0; Area(name).Entity->State != WorldMapAreaState::CONQUERED; ++replays) {
            ASSERT_LT(replays, 200) << name;
            ASSERT_TRUE(Advance(Area(name)) || Raid(beach));
        }
    }
    ExpectTheWholeMapConquered();
}

// Measures difficulty by letting a simple strategy play the raids of each area, then holds its
// share of wins within a band for that area.
TEST_F(CampaignTest, TakingTheSmallestNumberWinsAtFirstAndLosesLater) {
    struct Band {
        const char* area;
        int leastPercent;
        int mostPercent;
    };
    constexpr Band BANDS[] = {{"Beach", 100, 100}, {"Hills", 70, 100}, {"Forest", 30, 60},
                              {"Dunes", 30, 60},   {"Marsh", 0, 35},   {"Canyon", 0, 35},
                              {"Peaks", 0, 20},    {"Volcano", 0, 20}, {"Citadel", 0, 10}};

    // Pays for the many raids that are meant to be lost, as the clock brings no energy back.
    Player().DepositGameItem(&Asset<GameItem>("Energy"), 1000);
    for (const auto& [name, leastPercent, mostPercent] : BANDS) {
        WorldMapAreaModel& area = Area(name);
        // Set directly, so the area can be raided without earning the way to it.
        area.Entity->State = WorldMapAreaState::EXPLORED;
        const int raids = area.Entity->AreaType->Settings->MaxSeed;
        const auto winsOf = [&](const test::RaidPlayer& player) {
            int wins = 0;
            for (int seed = 0; seed < raids; ++seed) {
                // Set before each raid, so both strategies meet the same seeds, from 0 up to but
                // not including MaxSeed, whatever the raid before did to the area.
                area.Entity->Seed = seed;
                wins += Raid(area, player) ? 1 : 0;
            }
            return wins;
        };
        const int wins = winsOf(test::TakeTheSmallestNumber);
        // The second strategy is played for the printed table alone; no band applies to it.
        fmt::print("{:8} {:2} raids: the smallest number wins {:2}, the smallest safe number {:2}\n", name, raids, wins,
                   winsOf(test::TakeTheSmallestSafeNumber));
        // Multiplying first keeps the integer division useful, and the result is rounded down: 7
        // wins in 11 raids give 700 / 11 = 63, which is outside the 30 to 60 of Forest.
        EXPECT_THAT(100 * wins / raids, AllOf(testing::Ge(leastPercent), testing::Le(mostPercent))) << name;
    }
}

// The untouched data must pass first, so that the problems found later stem from the faults
// planted here. They change only this test's data, as each test loads its own engine.
TEST_F(CampaignTest, TheRaidChecksPassAndNoticeEachKindOfFault) {
    EXPECT_THAT(CheckEveryRaid(engine->Data), IsEmpty());

    // Minimum and maximum move together, so the range stays valid and each height drawn from it is
    // one floor too many.
    Asset<TowerGenerationSettings>("BeachHutShape").MinHeight = MOST_FLOORS + 1;
    Asset<TowerGenerationSettings>("BeachHutShape").MaxHeight = MOST_FLOORS + 1;
    // Half the limit is itself within range, so the complaint expected for Hills concerns a number
    // that has grown past it.
    Asset<MinMaxHPHeroGenerationSettings>("HillsBarnHero").MinHP = LARGEST_HP / 2;
    Asset<MinMaxHPHeroGenerationSettings>("HillsBarnHero").MaxHP = LARGEST_HP / 2;
    Asset<ActorType>("Guard").HPGenerationStrategy = &Asset<IActorHPGenerationStrategy>("WeakerThanHero");
    // Shortens the path but leaves the tower's rooms alone, which is what the last expectation
    // reports.
    Asset<PredefinedRaidGenerationSettings>("TutorialRaid").Raid.Towers.back().TowerPath.pop_back();

    const auto problems = CheckEveryRaid(engine->Data);
    EXPECT_THAT(problems, Contains("BeachRaids, seed 7: a tower's height is 51, not 1 to 50"));
    EXPECT_THAT(problems, Contains(AllOf(HasSubstr("HillsRaids"), HasSubstr("not 1 to 9999999"))));
    EXPECT_THAT(problems, Contains(AllOf(HasSubstr("CitadelRaids"), HasSubstr("Hero cannot move into section"))));
    EXPECT_THAT(problems, Contains("TutorialRaid, seed 0: its path leaves out a room"));
}

} // namespace

} // namespace tarnwick::vyk
