#include "MapTest.h"

namespace tarnwick::test {

namespace {

using MapTutorial = MapTest;

/// Welcome, open, explore, the reward, tap to continue, walk; then only the raid is left.
constexpr int STEPS_BEFORE_THE_RAID = 6;

TEST_F(MapTutorial, LeadsToTheFirstRaidAndThenTheOpeningStoryIsToldOnce) {
    Give("RaidTutorialPassed");
    Start();
    for (int step = 0; step < STEPS_BEFORE_THE_RAID; ++step) {
        EXPECT_FALSE(Find("StartRaid")) << step;
        ASSERT_TRUE(PlayMapTutorialStep(*this));
    }
    ASSERT_FALSE(PlayMapTutorialStep(*this));
    WaitForScene("Raid");
    EXPECT_EQ(Events("tutorial_start").size(), 1);
    EXPECT_EQ(Events("tutorial_step_complete").size(), 5);
    EXPECT_EQ(Events("tutorial_complete").size(), 1);

    KillAndStart();
    ASSERT_EQ(App().CurrentScene(), "WorldMap");
    EXPECT_EQ(MapArea("Beach").State, State::EXPLORED);
    EXPECT_EQ(TextOf("StartRaid/AreaInfo"), "Roundabout Beach");
    int lines = 0;
    for (; CanTap("Story/Next"); ++lines) {
        TapAndSettle("Story/Next");
    }
    EXPECT_EQ(lines, 5);
    Restart();
    EXPECT_FALSE(CanTap("Story/Next"));
}

TEST_F(MapTutorial, BeginsAgainAfterAQuitAtAnyStep) {
    Give("RaidTutorialPassed");
    Start();
    for (int stepsPlayed = 1; stepsPlayed <= STEPS_BEFORE_THE_RAID; ++stepsPlayed) {
        for (int step = 0; step < stepsPlayed; ++step) {
            ASSERT_TRUE(PlayMapTutorialStep(*this));
        }
        Restart();
        ASSERT_EQ(App().CurrentScene(), "WorldMapTutorial");
        EXPECT_TRUE(Shows("Beach", "Fog"));
        EXPECT_EQ(MapArea("Hills").State, State::HIDDEN);
        EXPECT_EQ(Amount("ExplorationPoints"), 2);
    }
    PlayMapTutorial(*this);
    EXPECT_EQ(Amount("WorldMapTutorialPassed"), 1);
}

TEST_F(MapTutorial, WaitsForAPlayerWhoWandersOff) {
    Give("RaidTutorialPassed");
    Start();
    TapAndSettle("TapToContinue");
    const std::string openTheBeach = TextOf("Tip");
    for (const char* area : {"Reef", "Hills", "Harbour"}) {
        SelectArea(*this, area);
        EXPECT_EQ(TextOf("Tip"), openTheBeach) << area;
    }
    SelectArea(*this, "Beach");
    FarmArea(*this, "Harbour");
    ExploreArea(*this, "Beach");
    TapAndSettle("Collect");
    TapAndSettle("TapToContinue");

    for (const bool onBeach : {false, true, false, true}) {
        SelectArea(*this, onBeach ? "Beach" : "Harbour");
        EXPECT_EQ(CanTap("StartRaid"), onBeach);
    }
    StartRaidFromMap(*this);
}

} // namespace

} // namespace tarnwick::test
