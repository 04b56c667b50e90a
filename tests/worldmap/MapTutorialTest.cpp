/*
 * Plays the tutorial of the world map, which starts when the raid tutorial has been passed and the
 * map's has not. PlayMapTutorialStep makes one step at a time and returns false once it has gone
 * on to the raid. The tests check the normal course, quitting after each step, wandering off, and
 * that the area window keeps clear of the tip.
 */
#include "MapTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "rules/context/GameContext.h"
#include "rules/context/WorldMapDataContext.h"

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
    // The seventh call has no step left to play and leads into the raid.
    ASSERT_FALSE(PlayMapTutorialStep(*this));
    WaitForScene("Raid");
    EXPECT_EQ(Events("tutorial_start").size(), 1);
    EXPECT_EQ(Events("tutorial_step_complete").size(), 5);
    EXPECT_EQ(Events("tutorial_complete").size(), 1);

    // The game is killed during the raid, so the explored Beach and the passed tutorial must
    // already have been saved.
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
        // Starts from the first step each time, because the restart has thrown away the progress
        // of the pass before.
        for (int step = 0; step < stepsPlayed; ++step) {
            ASSERT_TRUE(PlayMapTutorialStep(*this));
        }
        Restart();
        ASSERT_EQ(App().CurrentScene(), "WorldMapTutorial");
        EXPECT_TRUE(Shows("Beach", "Fog"));
        EXPECT_EQ(MapArea("Hills").State, State::HIDDEN);
        // The points are back at 2 even when the exploration had already been played, so the area
        // and its price are reset together.
        EXPECT_EQ(Amount("ExplorationPoints"), 2);
        EXPECT_EQ(Service<vyk::GameContext>().WorldMapContext->CurrentArea->Entity.Get(), &MapArea("Harbour"));
        EXPECT_LT(glm::distance(Find("Map/Hero")->Position(), Find("Map/Harbour/HeroPoint")->Position()), 0.01F);
    }
    PlayMapTutorial(*this);
    EXPECT_EQ(Amount("WorldMapTutorialPassed"), 1);
}

TEST_F(MapTutorial, WaitsForAPlayerWhoWandersOff) {
    Give("RaidTutorialPassed");
    Start();
    TapAndSettle("TapToContinue");
    // Keeps the text of the tip, which must stay the same while the player looks at other areas.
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

    // Walks to and fro twice, so the button must also vanish again when the hero leaves. The last
    // pass ends on Beach, which the raid below needs.
    for (const bool onBeach : {false, true, false, true}) {
        SelectArea(*this, onBeach ? "Beach" : "Harbour");
        EXPECT_EQ(CanTap("StartRaid"), onBeach);
    }
    StartRaidFromMap(*this);
}

TEST_F(MapTutorial, AnAreasWindowOpensClearOfTheTipWhereverTheMapWasLeft) {
    Give("RaidTutorialPassed");
    Start();
    TapAndSettle("TapToContinue");
    const auto rectOf = [](std::string_view path) { return *engine::RectTransform::Of(*Find(path))->ScreenRect(); };
    for (const engine::Vec3 dragTo : {engine::Vec3(-1, 0, -16), engine::Vec3(2, 0, -7)}) {
        DragMapTo(*this, dragTo);
        // The area just below the tip, whose window would grow under it.
        const float tipBottom = rectOf("Tutorial/Tip").min.y;
        std::optional<engine::Vec3> highest;
        const Object areas = Find("Map/Mesh");
        for (int area = 0; area < areas->ChildCount(); ++area) {
            const engine::SceneObject& ground = *areas->Child(area).Find("Ground");
            for (int index = 0; index < ground.ChildCount(); ++index) {
                const engine::Vec3 tile = ground.Child(index).Position();
                const engine::Vec2 pixel = ToScreen(tile);
                // A tile qualifies if it lies below the tip, no UI element would catch the tap
                // there, and it is higher on the screen than the best one so far.
                if (pixel.y < tipBottom && !engine::UISystem::Current().HitTest(pixel).object &&
                    (!highest || pixel.y > ToScreen(*highest).y)) {
                    highest = tile;
                }
            }
        }
        ASSERT_TRUE(highest);
        TapInWorld(*highest);
        int framesShown = 0;
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames();
            // The window is measured on each frame in which it shows, so it must stay below the
            // tip while it grows as well.
            if (Find("AreaWindow/Bubble")) {
                ++framesShown;
                ASSERT_LT(rectOf("AreaWindow/Bubble").max.y, rectOf("Tutorial/Tip").min.y) << "on frame " << frame;
            }
        }
        // If the window had not opened, the check in the loop would not have run at all.
        EXPECT_GT(framesShown, 0);
        CloseAreaWindow(*this);
    }
}

} // namespace

} // namespace tarnwick::test
