/*
 * Checks what surrounds the areas on the world map: counters, hero cards, stories, timers, hints,
 * labels, the info window and the camera. The tests start the map with OpenMap, act by touch or
 * through a service, and let frames run until the screen has settled. Several sample the screen on
 * every frame, because the fault they look for would be gone by the end. Layout tests repeat their
 * checks over several screen sizes and compare rectangles in screen pixels, where y grows upwards.
 */
#include "MapTest.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/formatter/DateTimeFormatter.h"
#include "rules/context/GameContext.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/player/PlayerProfileService.h"
#include "shell/config/ItemAssets.h"
#include "shell/config/PlayerAssets.h"
#include "shell/config/WorldMapAssets.h"

#include <fmt/core.h>

namespace tarnwick::test {

namespace {

using MapHud = MapTest;
using engine::Vec2;
using Phase = engine::TouchEvent::Phase;

TEST_F(MapHud, AHeroIsUnlockedWithAStoryChosenAndTakenOnARaid) {
    Give("ExplorationPoints", 30);
    OpenMap({{"Forest", State::VISIBLE}});
    EXPECT_EQ(FindAll("Heroes/Locked").size(), 3);
    // Warrior is still locked, so choosing him must leave Scout on the map.
    ChooseHero(*this, "Warrior");
    EXPECT_TRUE(Find("Hero/Scout"));

    ExploreArea(*this, "Forest");
    // The story waits until the reward has been collected; that it unlocks a hero shows in the
    // locked cards going from 3 to 2.
    EXPECT_FALSE(Find("Story/Next"));
    TapAndSettle("Collect");
    TapAndSettle("Story/Skip");
    EXPECT_EQ(FindAll("Heroes/Locked").size(), 2);
    ChooseHero(*this, "Warrior");
    EXPECT_TRUE(Find("Hero/Warrior") && !Find("Hero/Scout"));
    EXPECT_EQ(FindAll("Heroes/Chosen").size(), 1);

    SelectArea(*this, "Forest");
    EXPECT_EQ(TextOf("StartRaid/LevelInfo"), "Raid 1 - 12");
    StartRaidFromMap(*this);
    WaitForScene("Raid");
    const auto& raid = *Service<vyk::GameContext>().RaidGenerationContext;
    // Compares addresses: the raid must hold the very asset of the chosen hero, not just one like
    // it.
    EXPECT_EQ(raid.HeroType, &Asset<vyk::HeroTypeSO>("Warrior"));
    EXPECT_EQ(raid.RaidWorldMapArea.Get(), &MapArea("Forest"));

    Tap("MapButton");
    WaitForScene("WorldMap");
    // The story was skipped before the raid, and coming back to the map must not tell it again.
    EXPECT_FALSE(Find("Story/Next"));
    EXPECT_TRUE(Find("Hero/Warrior"));
    EXPECT_EQ(TextOf("StartRaid/AreaInfo"), "Snapwood");
    SelectArea(*this, "Harbour");
    EXPECT_TRUE(Find("CompletedIcon") && !Find("RaidIcon"));
}

TEST_F(MapHud, ACounterShortensAnAmountEitherSideOfZeroToFitTheSmallestPhone) {
    device.SetScreenSize({360, 640});
    device.screen.dpi = 133;
    OpenMap();
    struct Gain {
        std::string item;
        int amount;
        /// Once the counter has counted.
        std::string shown;
        /// Seven characters are more than a counter holds there, whatever their sign.
        bool fits = true;
    };
    // An amount that subtracts the present balance sets the total, so -10 - Amount("Gold") leaves
    // exactly -10. The second Gold row adds to that: -10 - 13,668 = -13,678, shown as -13.6K
    // because further digits are cut off, not rounded. Likewise 99,999 gives 99.9K, where rounding
    // would give 100.0K. The last row goes to the lowest int to show that the sign and the suffix
    // hold even there.
    const std::vector<Gain> gains{
        {"Gold", -10 - Amount("Gold"), "-10"},
        {"Gold", -13'668, "-13.6K"},
        {"WisdomPoints", -1'234 - Amount("WisdomPoints"), "-1.2K"},
        {"ExplorationPoints", 99'999 - Amount("ExplorationPoints"), "99.9K"},
        {"ConquerPoints", std::numeric_limits<int>::min(), "-2147.4M", false},
    };
    auto& profile = Service<vyk::PlayerProfileService>();
    for (const Gain& gain : gains) {
        SCOPED_TRACE(fmt::format("{} {}", gain.amount, gain.item));
        profile.DepositGameItem(&Asset<vyk::GameItemSO>(gain.item), gain.amount);
        // The counter counts up or down to its new total, so its text is read once that is over.
        RunSeconds(3);
        WaitUntilIdle();
        EXPECT_EQ(TextOf("Counters/" + gain.item), gain.shown);
        if (gain.fits) {
            EXPECT_THAT(TextFaults(), testing::IsEmpty());
        }
    }
}

TEST_F(MapHud, StoriesThatAreDueAreToldOneAfterAnother) {
    Give("HillsStoryDue");
    Give("DunesStoryDue");
    OpenMap();
    // The flag is set when a story opens, not when it ends: it is 0 while the Hills story is on
    // screen, and 1 after the first skip, with the Dunes story still to be skipped.
    EXPECT_EQ(Amount("DunesStoryShown"), 0);
    TapAndSettle("Story/Skip");
    EXPECT_EQ(Amount("DunesStoryShown"), 1);
    TapAndSettle("Story/Skip");
    EXPECT_FALSE(Find("Story/Skip"));
}

TEST_F(MapHud, AFarmAndEnergyRipenWhileTheGameIsClosed) {
    OpenMap();
    FarmArea(*this, "Harbour");
    for (int defeat = 0; defeat < 2; ++defeat) {
        Service<vyk::EnergyManagementService>().FailRaid(&Asset<vyk::WorldMapAreaTypeSO>("BeachArea"));
    }
    Restart(core::TimeSpan::From(0, 0, 4, 0));
    RunSeconds(2);
    // Two defeats brought energy from 10 to 8. A point takes three minutes, so after four minutes
    // one is back and the next has just under two minutes left. The farm takes five minutes, which
    // leaves it under one.
    EXPECT_EQ(TextOf("Counters/Energy"), "9");
    EXPECT_THAT(TextOf("EnergyTimer"), testing::StartsWith("01:5"));
    EXPECT_THAT(TextOf("Farm/Timer"), testing::MatchesRegex("5[0-9]"));

    Restart(core::TimeSpan::From(0, 0, 4, 0));
    RunSeconds(2);
    // Eight minutes have passed in all, more than the six that two points need. Energy is full
    // again, so there is no countdown, and Harbour can give its second harvest of 10.
    EXPECT_EQ(TextOf("Counters/Energy"), "10");
    EXPECT_FALSE(Find("EnergyTimer"));
    FarmArea(*this, "Harbour");
    EXPECT_EQ(Amount("Gold"), 20);
}

TEST_F(MapHud, TheEnergyCountdownRunsOutJustAsThePointComesBack) {
    OpenMap();
    for (int defeat = 0; defeat < 2; ++defeat) {
        Service<vyk::EnergyManagementService>().FailRaid(&Asset<vyk::WorldMapAreaTypeSO>("BeachArea"));
    }
    const auto& timer = *Service<vyk::PlayerProfileService>().Player()->Entity->EnergyRestoreTimer;
    // Start and period are copied, because the timer is set anew for the next point as soon as
    // this one comes back.
    const core::DateTime start = timer.StartTime;
    const core::TimeSpan period = timer.Period;
    std::string shown;
    // The text is read before each frame, so after the loop it holds the last one shown before the
    // point came back. The frame limit ends the loop if the point never does.
    for (int frame = 0; Amount("Energy") == 8 && frame < 4 * 60 * 60; ++frame) {
        shown = TextOf("EnergyTimer");
        ASSERT_NE(shown, "0");
        RunFrames();
    }
    const core::TimeSpan waited = device.UtcNow() - start;
    // The point may not come early, and the countdown may not linger: the wait is longer than the
    // period by at most 1.1 seconds.
    EXPECT_GT(waited, period);
    EXPECT_LE(waited, period + core::TimeSpan::FromSeconds(1.1)) << "more than a tick late";
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(TextOf("EnergyTimer"), code::DateTimeFormatter::ShortFormatTimeSpan(period)) << "for the next point";
}

TEST_F(MapHud, ACounterCountsItsChange) {
    OpenMap();
    const auto textsAfter = [&](int change) {
        Give("Energy", change);
        std::vector<std::string> texts;
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames();
            texts.push_back(TextOf("Counters/Energy"));
        }
        // Drops only repeats that stand next to each other, so a text that flickered back would
        // still appear in the list.
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        return texts;
    };
    // The old total stays first, then the change is counted step by step, then the new total
    // appears. The second call goes on from the 7 that the first one left, so the two cannot be
    // swapped.
    EXPECT_THAT(textsAfter(-3), testing::ElementsAre("10", "-1", "-2", "-3", "7"));
    EXPECT_THAT(textsAfter(2), testing::ElementsAre("7", "+1", "+2", "9"));
}

TEST_F(MapHud, HoldingACounterOrALockedHeroShowsItsHint) {
    OpenMap();
    for (const auto& [held, title] : {std::pair("Counters/Gold", "Gold"), {"Heroes/Locked", "Warrior"}}) {
        // The position is kept for the release, so that the finger goes up exactly where it went
        // down.
        const Vec2 point = Find(held)->Position();
        Touch(Phase::DOWN, point);
        RunSeconds(1);
        EXPECT_EQ(TextOf("HintPanel/Title"), title);
        Touch(Phase::UP, point);
        RunSeconds(0.5F);
        EXPECT_FALSE(Find("HintPanel/Title"));
    }
}

TEST_F(MapHud, WallsKeepTheCameraOverTheIsland) {
    OpenMap();
    for (const Vec2 way : {Vec2(1, 1), Vec2(-1, -1)}) {
        Vec2 finger = device.screen.size * Vec2(0.2F, 0.7F);
        Touch(Phase::DOWN, finger);
        for (int frame = 0; frame < 300; ++frame) {
            Touch(Phase::MOVE, finger += way);
        }
        Touch(Phase::UP, finger);
        const engine::Vec3 target = Find("Target")->Position();
        // The map follows the finger, so the camera's target moves the opposite way. Dragging by
        // (1, 1) must end near x = -3.6 and z = -10.5, and the reverse drag at the opposite
        // corner.
        EXPECT_NEAR(target.x, -way.x * 3.6, 0.2);
        EXPECT_NEAR(target.z, -way.y * 10.5, 0.2);
    }
}

TEST_F(MapHud, TheCameraKeepsPaceWithTheHeroAsHeHopsToTheAreaPicked) {
    OpenMap({{"Beach", State::EXPLORED},
             {"Hills", State::EXPLORED},
             {"Forest", State::EXPLORED},
             {"Peaks", State::EXPLORED}});
    const Vec2 screen = device.screen.size;
    // The farthest area in sight of the harbour, tapped without looking round first.
    TapInWorld(Find("Map/Mesh/Peaks/Ground")->Child(0).Position());
    // Ends when the window opens, or after 150 frames at the latest. The hero's place is checked
    // after each frame, since a camera that lost him halfway and caught up would look right at the
    // end.
    for (int frame = 0; frame < 150 && !Find("AreaWindow/Bubble"); ++frame) {
        RunFrames();
        // Well in sight all the way, not down by the hero cards.
        const Vec2 hero = ToScreen(Find("Map/Hero")->Position());
        ASSERT_TRUE(hero.x > 0 && hero.x < screen.x && hero.y > screen.y / 4 && hero.y < screen.y * 3 / 4)
            << "the hero at " << hero.x << ", " << hero.y << " on frame " << frame;
    }
    WaitUntilIdle();
    EXPECT_LT(glm::distance(Find("Map/Hero")->Position(), Find("Map/Peaks/HeroPoint")->Position()), 0.01F);
    EXPECT_EQ(TextOf("AreaWindow/Title"), "Mirror Peaks");
}

TEST_F(MapHud, ACameraMoveThatArrivesDuringAHopHoldsNothingUp) {
    OpenMap({{"Beach", State::EXPLORED}});
    const engine::Vec3 start = Find("Map/Hero")->Position();
    TapInWorld(Find("Map/Mesh/Beach/Ground")->Child(0).Position());
    // The camera may only be moved once the hero has left his place, or the move would come before
    // the hop and not during it.
    WaitUntil([&] { return Find("Map/Hero")->Position() != start; }, "the hop to begin");
    // One unit off the hero's point on both axes, so that the final target tells this move apart
    // from the camera simply following the hero.
    const engine::Vec3 lookAt = Find("Map/Beach/HeroPoint")->Position() + engine::Vec3(1, 0, -1);
    Service<vyk::GameContext>().WorldMapUserInputContext.Value()->Camera.Value()->MoveToPosition(lookAt.x, lookAt.y,
                                                                                                 lookAt.z);
    WaitUntilIdle();
    EXPECT_EQ(TextOf("AreaWindow/Title"), "Roundabout Beach");
    const engine::Vec3 target = Find("Target")->Position();
    EXPECT_NEAR(target.x, lookAt.x, 0.01);
    EXPECT_NEAR(target.z, lookAt.z, 0.01);
    // Another area can still be picked, so neither the hop nor the camera has left the input
    // blocked.
    SelectArea(*this, "Harbour");
}

TEST_F(MapHud, AComingSoonLabelShowsWholeOrNotAtAll) {
    OpenMap();
    const auto rectOf = [](const Object& object) { return *engine::RectTransform::Of(*object)->ScreenRect(); };
    // Two rectangles overlap when they do so on both axes. The comparisons are strict, so a label
    // that just touches the counters does not count as covered.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    int shown = 0;
    int hidden = 0;
    for (const Vec2 screen : {Vec2(540, 1260), Vec2(540, 960), Vec2(900, 1200)}) {
        device.SetScreenSize(screen);
        for (const engine::Vec3 lookAt : {engine::Vec3(-0.9F, 0, -9.8F), engine::Vec3(-6, 0, 10),
                                          engine::Vec3(-3, 0, 5), engine::Vec3(5, 0, -10), engine::Vec3(3, 0, -4)}) {
            DragMapTo(*this, lookAt);
            RunSeconds(0.5F);
            const engine::Rect free{{0, 0}, screen};
            for (const char* area : {"SkyIsle", "Reef"}) {
                const Object panel = Find(std::string("Map/") + area + "/AreaPanel");
                const Object tag = Find(std::string("Map/") + area + "/AreaPanel/Tag");
                ASSERT_TRUE(panel && tag);
                // Only a label that is fully transparent counts as hidden. One that is still
                // partly visible has to pass the checks below, which is why half a second is given
                // after the drag.
                if (panel->GetComponent<engine::CanvasGroup>()->Alpha == 0) {
                    ++hidden;
                    continue;
                }
                ++shown;
                const engine::Rect label = rectOf(tag);
                SCOPED_TRACE(std::string(area) + " at " + std::to_string(screen.y));
                EXPECT_TRUE(free.Contains(label.min) && free.Contains(label.max));
                EXPECT_FALSE(overlap(label, rectOf(Find("Counters")))) << label.max.y;
                EXPECT_FALSE(overlap(label, rectOf(Find("StartRaid")))) << label.min.y;
            }
        }
    }
    // Without both outcomes the loop would prove little: labels that were hidden everywhere would
    // pass each check above.
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
}

TEST_F(MapHud, TheInfoWindowIsWholeAndUncoveredForEveryAreaAndScreen) {
    std::map<std::string, State> states;
    for (const char* area : {"Beach", "Hills", "Forest", "Marsh", "Dunes", "Canyon", "Peaks", "Volcano", "Citadel"}) {
        // The right side is evaluated before the new entry is made, so Beach sees a size of 0 and
        // is explored, Hills sees 1 and is conquered, and so on in turn. Both kinds of window get
        // covered this way.
        states[area] = states.size() % 2 == 0 ? State::EXPLORED : State::CONQUERED;
    }
    OpenMap(states);
    const auto rectOf = [](std::string_view path) { return *engine::RectTransform::Of(*Find(path))->ScreenRect(); };

    for (const Vec2 screen : {Vec2(540, 1170), Vec2(540, 960), Vec2(540, 1260), Vec2(768, 1024)}) {
        device.SetScreenSize(screen);
        const Object areas = Find("Map/Mesh");
        // Goes through the areas on the map itself, so those without a state in the list above are
        // checked too.
        for (int index = 0; index < areas->ChildCount(); ++index) {
            const std::string& area = areas->Child(index).Name;
            SCOPED_TRACE(area + " at height " + std::to_string(screen.y));
            SelectArea(*this, area);
            EXPECT_TRUE(Shows(area, "Outline"));
            // The space left for the window: from the top edge of the raid button to the bottom
            // edge of the menu, over the full width.
            const engine::Rect free{{0, rectOf("StartRaid").max.y}, {screen.x, rectOf("Menu").min.y}};
            for (const char* part : {"AreaWindow/Bubble", "AreaWindow/Title", "AreaWindow/Close"}) {
                EXPECT_TRUE(free.Contains(rectOf(part).min) && free.Contains(rectOf(part).max)) << part;
            }
            // Looks at all texts in the loaded scenes, not just the window's, as a narrow screen
            // can squeeze the others too.
            for (const auto& text : engine::Engine::Current().Scenes.FindComponents<engine::Text>()) {
                EXPECT_FALSE(text->Overflows()) << text->GetText();
            }
        }
    }
}

} // namespace

} // namespace tarnwick::test
