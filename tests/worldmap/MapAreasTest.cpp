/*
 * Takes single areas of the world map through exploring, conquering, upgrading and farming, then
 * checks the save, the screen, the events and the shop. Points and area states are mostly set
 * before OpenMap starts the game with them, and touches do most of the rest. Where the buttons
 * would get in the way of a case, the test calls the scene controller or the area service
 * directly. Models and contexts belong to the running game, so they are looked up after OpenMap.
 */
#include "MapTest.h"
#include "engine/ui/Image.h"
#include "framework/log/Log.h"
#include "rules/context/GameContext.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/context/ShopContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "shell/config/WorldMapAssets.h"
#include "worldmap/scene/IWorldMapSceneController.h"
#include "worldmap/ui/WorldMapAreaUIPanelController.h"
#include "worldmap/view/WorldMapAreaView.h"

#include <nlohmann/json.hpp>

namespace tarnwick::test {

namespace {

using MapAreas = MapTest;
using testing::ElementsAre;

// Goes from the area's saved entry to the running game's model by its Id, so the game must have
// been started first.
vyk::WorldMapAreaModel& ModelOf(std::string_view area) {
    return *GameDriver::Service<vyk::WorldMapAreaService>().GetModelById(MapArea(area).Id);
}

TEST_F(MapAreas, AnAreaIsExploredConqueredUpgradedAndFarmed) {
    Give("ConquerPoints", 16);
    OpenMap();
    SelectArea(*this, "Beach");
    // The point is fixed before the first tap, so the second needs no lookup of the button. Had
    // the second tap explored again, the count of explore_area events at the end would be 2.
    const auto explore = ToScreen(Find("AreaWindow/Explore")->Position());
    TapAt(explore);
    TapAt(explore); // The window is still there to be tapped.
    TapAndSettle("Collect");
    EXPECT_TRUE(Shows("Beach", "Details") && !Shows("Beach", "Fog") && !Shows("Beach", "Conquered"));
    EXPECT_EQ(MapArea("Hills").State, State::VISIBLE);

    ConquerArea(*this, "Beach");
    TapAndSettle("Collect");
    EXPECT_TRUE(Shows("Beach", "Conquered"));
    EXPECT_LT(glm::distance(Find("Map/Hero")->Position(), Find("Map/Beach/HeroPoint")->Position()), 0.01F);
    UpgradeArea(*this, "Beach");
    SelectArea(*this, "Beach");
    EXPECT_EQ(TextOf("Income/Amount"), "40");

    FarmArea(*this, "Beach");
    ExtraFarmArea(*this, "Harbour");
    WaitUntil([] { return MapArea("Harbour").IsFarmed; }, "the ad's reward");
    WaitUntilIdle();
    EXPECT_FALSE(Find("Harvest"));
    EXPECT_EQ(ads->shownUnits.size(), 1);

    KillAndStart();
    EXPECT_EQ(MapArea("Beach").State, State::CONQUERED);
    EXPECT_EQ(MapArea("Beach").UpgradeLevel, 1);
    // The last two terms come from farming: 40 from Beach at its upgraded income, and Harbour's 10
    // doubled by the ad. With the 20 and 50 from before, that makes the 130 on the counter.
    EXPECT_EQ(Amount("Gold"), 20 + 50 + 40 + 2 * 10);
    EXPECT_EQ(TextOf("Counters/Gold"), "130");
    EXPECT_EQ(Amount("WisdomPoints"), 1);
    // Both areas are still growing back after the restart, so their farm timers were saved too.
    EXPECT_EQ(FindAll("Farm/Timer").size(), 2);
    for (const char* event : {"explore_area", "conquer_area", "upgrade_area"}) {
        EXPECT_EQ(Events(event).size(), 1) << event;
    }
}

/// The window closes while the area grows, and comes back with what the new level yields and what the next one costs.
TEST_F(MapAreas, AnUpgradeShowsTheNewIncomeAndTheNextCost) {
    Give("WisdomPoints", 1 + 2 + 3);
    OpenMap({{"Beach", State::CONQUERED}});
    UpgradeArea(*this, "Beach");
    // Each row describes the window after one more upgrade. The first row belongs to the upgrade
    // just made, and a row with a next cost pays for the following one: 40, pay 2, 60, pay 3, 80.
    // An empty cost stands for the top level, where the button is gone.
    for (const auto& [income, nextCost] : {std::pair{"40", "2"}, {"60", "3"}, {"80", ""}}) {
        ASSERT_TRUE(Find("AreaWindow/Income")) << "after the upgrade to an income of " << income;
        EXPECT_EQ(TextOf("AreaWindow/Income/Amount"), income);
        if (*nextCost != 0) {
            EXPECT_EQ(TextOf("AreaWindow/Upgrade/Costs"), nextCost);
            TapAndSettle("AreaWindow/Upgrade");
        } else {
            EXPECT_FALSE(Find("AreaWindow/Upgrade"));
        }
    }
    EXPECT_EQ(MapArea("Beach").UpgradeLevel, 3);
}

TEST_F(MapAreas, AShortfallOpensTheShopOnThatItem) {
    using vyk::ShopLayout;
    // Takes away the ten points of energy that a new player has, so that the raid falls short as
    // well.
    Give("Energy", -10);
    OpenMap({{"Beach", State::EXPLORED}, {"Hills", State::VISIBLE}});
    const core::Owner listener;
    std::vector<ShopLayout> opened;
    Service<vyk::GameContext>().ShopContext->ShowShopLayout.Subscribe(&listener,
                                                                      [&](ShopLayout page) { opened.push_back(page); });

    // The shop has to be closed after each act, or it would cover the map for the next one. The
    // order here is the order in which the pages are expected below.
    for (const auto& [act, area] :
         {std::pair(&UpgradeArea, "Harbour"), {&ExploreArea, "Hills"}, {&ConquerArea, "Beach"}}) {
        act(*this, area);
        EXPECT_FALSE(Find("AreaWindow"));
        TapAndSettle("Shop/Close");
    }
    PressStartRaid(*this);
    TapAndSettle("Shop/Close");
    EXPECT_THAT(opened, ElementsAre(ShopLayout::WISDOM_POINTS, ShopLayout::EXPLORATION_POINTS,
                                    ShopLayout::CONQUER_POINTS, ShopLayout::ENERGY));
}

TEST_F(MapAreas, RefusedActionsSendNoEvents) {
    OpenMap();
    // Going straight to the controller leaves out the window and its buttons, so the refusal has
    // to come from behind them. The sizes cannot be negative, so a sum of 0 means that none of the
    // three events was sent.
    const auto scene = FindComponent<vyk::IWorldMapSceneController>();
    scene->ExploreArea(ModelOf("Hills"));
    scene->ConquerArea(ModelOf("Beach"));
    scene->UpgradeArea(ModelOf("Harbour"));
    EXPECT_EQ(Events("explore_area").size() + Events("conquer_area").size() + Events("upgrade_area").size(), 0);
}

TEST_F(MapAreas, WithoutEnergyARaidIsRefusedWithAWarning) {
    OpenMap({{"Beach", State::EXPLORED}});
    SelectArea(*this, "Beach");
    // Taking away exactly what is there leaves zero, whatever the player started with.
    Give("Energy", -Amount("Energy"));
    auto& input = *Service<vyk::GameContext>().WorldMapUserInputContext.Value();
    int raidStarts = 0;
    input.RaidStart.Subscribe(&input, [&] { ++raidStarts; });
    // Release builds keep the log in memory.
    code::Log::FlushLogs();
    // Empties the console, so that the warning found later can only come from StartRaid.
    device.TakeConsole(engine::Severity::INFO);

    FindComponent<vyk::IWorldMapSceneController>()->StartRaid();
    // Gives a scene switch time to begin; checked at once, the expectations below could pass too
    // early.
    RunSeconds(2);
    code::Log::FlushLogs();
    EXPECT_THAT(device.TakeConsole(engine::Severity::INFO),
                testing::Contains(testing::HasSubstr("Not enough energy to start raid")));
    EXPECT_FALSE(Service<vyk::GameContext>().RaidGenerationContext);
    EXPECT_EQ(raidStarts, 0);
    EXPECT_EQ(App().CurrentScene(), "WorldMap");
    EXPECT_FALSE(App().IsSwitchingScene());
}

TEST_F(MapAreas, AHarvestThatWasTakenDuringTheAdIsNotPaidAgain) {
    ads->adSeconds = 3;
    OpenMap();
    ExtraFarmArea(*this, "Harbour");
    // The area must be farmed while the ad is still running. The ad lasts 3 seconds and the 6
    // seconds after the harvest outlast it, so its reward has had its chance to arrive. Gold of 10
    // is one plain harvest; a doubled one on top would show.
    WaitUntil([&] { return !ads->shownUnits.empty(); }, "the ad");
    Service<vyk::WorldMapAreaService>().FarmArea(ModelOf("Harbour"));
    RunSeconds(6);
    EXPECT_EQ(Amount("Gold"), 10);
}

TEST_F(MapAreas, AnAreaThatYieldsNothingGetsNoFarmButtons) {
    auto beach = nlohmann::json::parse(device.ReadAsset("data/areas/beach.json").value());
    beach["BeachSettings"]["farmLoot"] = nlohmann::json::array();
    // The changed settings must be in place before OpenMap starts the game.
    device.extraAssets["data/areas/beach.json"] = beach.dump();
    Give("ConquerPoints", 16);
    OpenMap({{"Beach", State::EXPLORED}});
    // Harbour has a harvest of its own, which would otherwise be found by the search for "Harvest"
    // below.
    FarmArea(*this, "Harbour");
    ConquerArea(*this, "Beach");
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "on the conquest");
        // Looked up again on each pass, because the restart at the end of the loop replaces the
        // scene that the panel belongs to.
        const auto& panel = *Find("Map/Mesh/Beach")->GetComponent<vyk::WorldMapAreaView>()->Panel();
        EXPECT_TRUE(Shows("Beach", "Conquered"));
        EXPECT_EQ(panel.Object().Find("Marker")->GetComponent<engine::Image>()->GetSprite()->name,
                  "ui/marker_conquered");
        // The Farm object remains in the panel and is merely switched off, so its active flag is
        // what counts.
        EXPECT_FALSE(panel.Object().Find("Farm")->IsActiveSelf());
        EXPECT_FALSE(Find("Harvest"));
        Restart();
    }
}

TEST_F(MapAreas, AreasOutOfReachExplainThemselvesAndTheHeroStays) {
    OpenMap();
    for (const auto& [area, title] : {std::pair("Reef", "Coming soon"), {"Hills", "Unknown land"}}) {
        SelectArea(*this, area);
        EXPECT_EQ(TextOf("AreaWindow/Title"), title);
        EXPECT_FALSE(Find("AreaWindow/Costs"));
        EXPECT_TRUE(Shows(area, "Outline"));
    }
    // Hills was picked after Reef, so a single outline means that the first one was cleared.
    EXPECT_EQ(FindAll("Outline").size(), 1);
    EXPECT_EQ(Service<vyk::GameContext>().WorldMapContext->CurrentArea.Get(), &ModelOf("Harbour"));

    TapInWorld({-4, 0, -6});
    WaitUntilIdle();
    EXPECT_FALSE(Find("AreaWindow") || Find("Outline"));
}

TEST_F(MapAreas, ATapOnAMarkerSelectsItsArea) {
    OpenMap({{"Beach", State::EXPLORED}, {"Hills", State::EXPLORED}, {"Dunes", State::EXPLORED}});
    for (const char* area : {"Beach", "Hills", "Dunes", "Canyon", "Volcano"}) {
        // A window left from the previous area could cover the next marker.
        CloseAreaWindow(*this);
        const auto panel = Find(std::string("Map/") + area)->GetComponent<vyk::WorldMapAreaView>()->Panel();
        DragMapTo(*this, panel->Object().Position());
        // The marker stands above the panel's origin, so the point is given in the panel's own
        // units and turned into world space for the tap.
        TapInWorld(panel->Object().ToWorld({0, 70, 0}));
        WaitUntilIdle();
        EXPECT_TRUE(Shows(area, "Outline")) << area;
    }
}

} // namespace

} // namespace tarnwick::test
