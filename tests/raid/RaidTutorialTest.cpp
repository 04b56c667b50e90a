/*
 * Plays the raid tutorial from the outside, by touches, and checks what the player sees, the saved
 * amounts and the reported analytics events. Most tests start the fixture's own game, walk to a
 * named step with FollowTheHand or reach the win with WinRaidTutorial, and then try the gesture in
 * question. Tests that need several screens or seeds leave the fixture's game unstarted and create
 * a fresh GameDriver in each pass of the loop. The static helpers find the running raid through
 * global services, so they serve either kind of game, whereas At measures on the fixture's own
 * device. Taps in quick succession depend on whether the helper waits for the game to be idle,
 * which TapFloor does and TapAt does not.
 */
#include "engine/ui/RectTransform.h"
#include "rules/actor/HeroModel.h"
#include "rules/context/GameContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "shell/config/ActorAssets.h"
#include "shell/config/RaidAssets.h"
#include "support/game/GameTest.h"
#include "support/game/RaidTutorialPlayer.h"
#include "support/raid/RaidHands.h"

#include <random>

namespace tarnwick::test {
namespace {

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// These rows index both the floor views and the sections of the first tower's asset. The hero
// starts with 5: the slime raises him to 8, while the rat's floor is too strong for him at the
// start.
constexpr int SLIME_ROW = 0;
constexpr int RAT_ROW = 1;

class RaidTutorialTest : public GameTest {
protected:
    // Takes the first parameter of each such event, in the order of reporting. It has to be a
    // string, or std::get throws, which is why the counts of defeated enemies are compared as "1"
    // and not 1.
    std::vector<std::string> NamesOf(std::string_view event) const {
        std::vector<std::string> names;
        for (const auto& each : Events(event)) {
            names.push_back(std::get<std::string>(each.parameters.at(0).value));
        }
        return names;
    }

    static int HeroHP() { return RaidHands::Raid().Hero->Entity->HP; }
    static float CameraAngle() { return Service<vyk::GameContext>().RaidUserInputContext->Camera->TurnAngle(); }
    // Turns shares of the width and height into a point on the fixture's device. A test that gives
    // its own GameDriver another screen size has to measure on that driver instead, as DragAcross
    // does.
    Vec2 At(float x, float y) const { return device.screen.size * Vec2{x, y}; }

    void TapFloor(int row) {
        TapAt(ToScreen(RaidHands::FloorView(row).Position()));
        WaitUntilIdle();
    }

    /// Drags from right to left, as the hand shows, across that share of the width at the pace of half the width in
    /// 0.3 s, and lifts the finger at rest.
    static void DragAcross(GameDriver& game, float share) {
        using Phase = engine::TouchEvent::Phase;
        // Half the width takes 18 moves, which is 0.3 s at 60 frames a second. A share of 0.5
        // gives 18 * 0.5 * 2 = 18 moves, from 0.75 to 0.25 of the width; a smaller share takes
        // fewer moves at the same pace.
        constexpr float FRAMES_FOR_HALF = 18;
        const int frames = static_cast<int>(std::round(FRAMES_FOR_HALF * share * 2));
        const Vec2 size = game.device.screen.size;
        const Vec2 from{size.x * (0.5F + share / 2), size.y * 0.4F};
        game.Touch(Phase::DOWN, from);
        for (int frame = 1; frame <= frames; ++frame) {
            game.Touch(Phase::MOVE, from - Vec2(size.x * share * static_cast<float>(frame) / frames, 0));
        }
        // The finger stays down without moving before the UP, so the distance is tested and not
        // the speed of a flick.
        game.RunSeconds(0.3F);
        game.Touch(Phase::UP, from - Vec2(size.x * share, 0));
    }
};

TEST_F(RaidTutorialTest, ANewPlayerWhoFollowsTheHandPassesItAndKeepsTheLoot) {
    Start();
    ASSERT_EQ(App().CurrentScene(), "RaidTutorial");
    EXPECT_FALSE(Find("MapButton"));
    const int energy = Amount("Energy");
    const int gold = Amount("Gold");

    // Stops at the last step, before the win, so that the next check can show that the tutorial
    // does not count as passed too early.
    while (!Find("NextTowerStep")) {
        ASSERT_TRUE(FollowTheHand(*this));
    }
    EXPECT_EQ(Amount("RaidTutorialPassed"), 0);
    WinRaidTutorial(*this);

    EXPECT_EQ(TextOf("WinScreen/RaidCount"), "1/1");
    EXPECT_FALSE(Find("ExtraLoot"));
    EXPECT_FALSE(Find("NextRaid"));
    EXPECT_TRUE(CanTap("WinScreen/ToMap"));
    const int loot = std::stoi(TextOf("WinScreen/Loot"));
    EXPECT_THAT(NamesOf("tutorial_start"), ElementsAre("RaidBasics"));
    EXPECT_THAT(NamesOf("tutorial_step_complete"),
                ElementsAre("RaidTutorialFight", "RaidTutorialGrow", "RaidTutorialLook", "RaidTutorialTurn",
                            "RaidTutorialClear", "RaidTutorialNextTower"));
    EXPECT_THAT(NamesOf("tutorial_enemies_defeated"), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    EXPECT_THAT(NamesOf("tutorial_complete"), ElementsAre("RaidBasics"));
    EXPECT_THAT(Events("level_finish"), SizeIs(1));

    // The game is ended on the win screen, without a tap on ToMap. The loot and the passed flag
    // found after the new start must therefore have been saved by the win itself.
    Kill();
    Start();
    EXPECT_EQ(App().CurrentScene(), "WorldMapTutorial");
    EXPECT_EQ(Amount("RaidTutorialPassed"), 1);
    EXPECT_GT(loot, 0);
    EXPECT_EQ(Amount("Gold"), gold + loot);
    EXPECT_EQ(Amount("Energy"), energy);
    EXPECT_THAT(ads->shownUnits, IsEmpty());
    EXPECT_FALSE(ads->bannerVisible);
}

TEST_F(RaidTutorialTest, EachGestureWaitsForItsLesson) {
    Start();
    const float front = CameraAngle();
    TapFloor(SLIME_ROW);
    ASSERT_EQ(HeroHP(), 8);

    EXPECT_FALSE(Find("TurnLeft"));
    // The first tap on the rat's floor only closes the growing step and opens the looking step.
    // The same tap once more, now in the looking step, must not even bring the tip about a strong
    // enemy.
    TapFloor(RAT_ROW);
    EXPECT_TRUE(Find("LookStep"));
    TapFloor(RAT_ROW);
    EXPECT_FALSE(Find("Tip")) << "fighting is closed until the floor has been turned";
    EXPECT_EQ(CameraAngle(), front);
    Swipe(At(0.7F, 0.4F), At(0.3F, 0.4F));
    WaitUntilIdle();
    EXPECT_EQ(RaidHands::Raid().ActiveColumn, 0);

    while (!Find("TurnStep")) {
        ASSERT_TRUE(FollowTheHand(*this));
    }
    EXPECT_NEAR(std::abs(CameraAngle() - front), 180, 1) << "the camera settles where the slime's number shows";
    Swipe(At(0.5F, 0.3F), At(0.5F, 0.6F));
    WaitUntilIdle();
    EXPECT_TRUE(Find("TurnStep")) << "an upright swipe is no turn";
    // The same swipe was ignored before its lesson, when the column stayed 0; now it turns the
    // tower to column 1.
    Swipe(At(0.7F, 0.4F), At(0.3F, 0.4F));
    WaitFor("ClearStep");
    EXPECT_EQ(RaidHands::Raid().ActiveColumn, 1);
}

TEST_F(RaidTutorialTest, OneEasyDragLooksRoundTheBackOnEveryScreenAndANudgeKeepsTheFront) {
    for (const Vec2 screen : {Vec2(540, 1170), Vec2(360, 840), Vec2(600, 800), Vec2(360, 640)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        GameDriver game;
        game.device.SetScreenSize(screen);
        game.Start();
        while (!game.Find("LookStep")) {
            ASSERT_TRUE(FollowTheHand(game));
        }
        game.WaitUntilIdle();
        const float front = CameraAngle();

        // A nudge is as long on every screen: a tenth of a phone's width.
        constexpr float NUDGE_INCHES = 0.27F;
        // Inches times dpi gives pixels, and the width turns them into a share. At 200 dpi, for
        // example, 0.27 inches are 54 pixels, a share of 0.1 on a screen 540 wide: four moves from
        // 0.55 to 0.45.
        DragAcross(game, NUDGE_INCHES * game.device.screen.dpi / screen.x);
        // The remainder brings the difference into -180 to 180, so that a turn from 5 to 355
        // degrees counts as 10 and not as 350.
        EXPECT_LT(std::abs(std::remainder(CameraAngle() - front, 360.0F)), 30);
        EXPECT_TRUE(game.Find("LookStep"));
        DragAcross(game, 0.5F);
        game.WaitUntilIdle();
        EXPECT_TRUE(game.Find("TurnStep"));
    }
}

TEST_F(RaidTutorialTest, TheFirstLessonReadsOnTheSmallestPhoneAndOnTablets) {
    for (const Vec2 screen : {Vec2(360, 640), Vec2(768, 1024), Vec2(1536, 2048)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        GameDriver game;
        game.device.SetScreenSize(screen);
        game.Start();
        game.WaitFor("FightStep");
        game.WaitUntilIdle();
        EXPECT_THAT(game.TextFaults(), IsEmpty());
    }
}

TEST_F(RaidTutorialTest, TheHandPointsAtThePromptOfAStepThatWaitsForATapWholeOnEveryScreen) {
    const auto rectOf = [](std::string_view path) {
        return engine::RectTransform::Of(*Find(path))->ScreenRect().value();
    };
    // Rectangles that merely touch do not overlap: with x from 0 to 10 and from 10 to 20, the
    // common width is 0.
    const auto overlap = [](const engine::Rect& one, const engine::Rect& other) {
        const Vec2 common = glm::min(one.max, other.max) - glm::max(one.min, other.min);
        return common.x > 0 && common.y > 0;
    };
    for (const auto& [screen, language] :
         {std::pair{Vec2(540, 1170), "en"}, {Vec2(360, 840), "ru"}, {Vec2(600, 800), "de"}, {Vec2(360, 640), "de"}}) {
        SCOPED_TRACE(fmt::format("{}x{} {}", screen.x, screen.y, language));
        GameDriver game;
        game.device.info.systemLanguage = language;
        game.device.SetScreenSize(screen);
        game.Start();
        // A too strong enemy first, so that its tip is still up when the lesson starts.
        game.TapAt(ToScreen(RaidHands::FloorView(RAT_ROW).Position()));
        // Waiting for idle here could outlast the tip, which has to be still up when the slime is
        // tapped.
        game.RunFrames();
        ASSERT_TRUE(Find("Tip"));
        game.TapAt(ToScreen(RaidHands::FloorView(SLIME_ROW).Position()));
        // Either event ends the wait, and the next check tells them apart: a hand that comes while
        // the tip is still shown fails it.
        game.WaitUntil([] { return Find("TapHand") || !Find("Tip"); }, "the hand or the end of the tip");
        EXPECT_FALSE(Find("Tip")) << "the hand waits, not to hide under the tip";

        const auto hand = game.WaitFor("TapHand");
        ASSERT_TRUE(Find("GrowStep"));
        const engine::Rect prompt = rectOf("TapToContinue/Prompt");
        const engine::Rect label = rectOf("TapToContinue/Prompt/Label");
        EXPECT_TRUE(prompt.Contains(Vec2(hand->Position()) - Vec2(0, 1))) << "on its top edge";
        EXPECT_FALSE(overlap(prompt, rectOf("InfoButton"))) << "the prompt under the info button";
        // Once round the tap that it makes.
        for (int frame = 0; frame < 60; ++frame, game.RunFrames()) {
            // Read anew in each frame, since the hand moves. Both corners inside the screen are
            // enough to prove the whole rectangle inside.
            const engine::Rect drawn = rectOf("TapHand/Hand");
            const engine::Rect whole{{0, 0}, screen};
            ASSERT_TRUE(whole.Contains(drawn.min) && whole.Contains(drawn.max)) << "frame " << frame;
            ASSERT_FALSE(overlap(drawn, label)) << "frame " << frame << ": over the prompt's words";
        }
    }
}

TEST_F(RaidTutorialTest, TheNextTowersLessonWaitsUntilThatTowerIsInView) {
    Start();
    // The loop has to end in the very frame in which the active tower changes. Waiting for idle
    // after that tap would let the lesson come up unobserved.
    while (RaidHands::Raid().ActiveTower == 0) {
        WaitUntilIdle();
        WaitUntil([] { return Find("TapHand") || Find("DragTrack"); }, "the tutorial's hand");
        if (const auto hand = Find("TapHand")) {
            TapAt(hand->Position()); // Returns in the frame of the tap, before the queue plays.
        } else {
            ASSERT_TRUE(FollowTheHand(*this));
        }
    }
    WaitFor("NextTowerStep");
    // Checked as soon as the step appears, with no wait between, because a later look would find
    // the tower in view even if the lesson had come too early.
    EXPECT_TRUE(RaidHands::FloorView(0).IsActiveInHierarchy());
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((engine::Rect{{0, 0}, device.screen.size}.Contains(ToScreen(RaidHands::FloorView(0).Position()))));
}

TEST_F(RaidTutorialTest, AnEnemyThatIsTooStrongBringsATipInsteadOfADefeat) {
    Start();
    const float front = CameraAngle();
    Drag(At(0.8F, 0.4F), At(0.2F, 0.4F));
    EXPECT_EQ(CameraAngle(), front) << "the camera does not turn before its lesson";

    TapFloor(RAT_ROW);
    EXPECT_THAT(TextOf("Tip"), testing::ContainsRegex(">5<.*>20<"));
    // Counted from the first tap, the second comes after 2 s and the check after 4 s, when the
    // first tip's three seconds are over. One more second ends the second tip's time.
    RunSeconds(2);
    TapFloor(RAT_ROW);
    RunSeconds(2);
    EXPECT_TRUE(Find("Tip")) << "the second tip has its own three seconds";
    RunSeconds(1);
    EXPECT_FALSE(Find("Tip"));
    EXPECT_EQ(HeroHP(), 5);
    // A refused fight is reported too, with the count of enemies beaten so far, here 0 for both
    // taps.
    EXPECT_THAT(NamesOf("tutorial_enemies_defeated"), ElementsAre("0", "0"));
}

TEST_F(RaidTutorialTest, NoFlurryOfTouchesLosesItOrLeavesItStuck) {
    for (unsigned seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        GameDriver game;
        game.Start();
        // A fixed seed makes the sequence repeatable, so the seed in the trace is enough to replay
        // a failure.
        std::mt19937 random(seed);
        const auto share = [&](float from, float to) {
            return std::lerp(from, to, static_cast<float>(random() % 100) / 100);
        };
        // Later seeds play longer, from 20 gestures up to 160, unless the win comes first.
        for (unsigned gesture = 0; gesture < 20 * (seed + 1) && !Find("WinScreen"); ++gesture) {
            const Vec2 from = At(share(0.02F, 0.98F), share(0.25F, 0.75F));
            const Vec2 to = At(share(0.02F, 0.98F), share(0.25F, 0.75F));
            // Drags and swipes get a quarter each; the remaining two values make half of the
            // gestures taps.
            if (const auto kind = random() % 4; kind == 0) {
                game.Drag(from, to);
            } else if (kind == 1) {
                game.Swipe(from, to);
            } else {
                game.TapAt(from);
            }
            // Pauses from none to just under 0.8 s let touches fall into running animations as
            // well as into quiet moments.
            game.RunSeconds(share(0, 0.8F));
        }
        WinRaidTutorial(game);
        EXPECT_THAT(game.Events("user_defeat"), IsEmpty());
        EXPECT_EQ(game.Amount("RaidTutorialPassed"), 1);
    }
}

TEST_F(RaidTutorialTest, ADefeatResetsTheTowerAtOnce) {
    // The asset has to be changed before the scene loads, since the raid is built from it then.
    StartWithoutScene();
    // The rules warn of each actor alone, so only spikes in front of an enemy can beat the hero here.
    auto& sections = Asset<vyk::PredefinedRaidGenerationSettingsSO>("TutorialRaid").Raid.Towers.at(0).Sections;
    auto& actors = sections.at(RAT_ROW).Rooms.at(0).Actors;
    // The copy made next takes over this 4. Each actor alone is below the hero's 5, so no tip
    // stops the fight, but the two together beat him.
    actors.at(0).HP = 4;
    actors.insert(actors.begin(), actors.at(0));
    // The copy also carries the enemy's id, so it needs one of its own.
    actors.at(0).id = 999;
    actors.at(0).ActorType = &Asset<vyk::ActorTypeSO>("Spikes");
    App().LoadRaidTutorialScene();
    WaitForScene("RaidTutorial");
    const int energy = Amount("Energy");

    TapFloor(RAT_ROW);

    ASSERT_THAT(Events("user_defeat"), SizeIs(1));
    EXPECT_THAT(Events("user_defeat")[0].parameters, Contains(engine::AnalyticsParameter{"row", RAT_ROW}));
    EXPECT_FALSE(Find("FailScreen"));
    // He is back at his starting 5, with no fail screen and no energy spent.
    EXPECT_EQ(HeroHP(), 5);
    EXPECT_EQ(Amount("Energy"), energy);
}

TEST_F(RaidTutorialTest, ARestartTeachesItAllAgain) {
    Start();
    while (!Find("ClearStep")) {
        ASSERT_TRUE(FollowTheHand(*this));
    }
    Tap("MenuButton");
    Tap("Restart");
    // The first step has to come back although the lessons up to ClearStep were already taken.
    WaitFor("FightStep");
    WinRaidTutorial(*this);

    EXPECT_THAT(Events("level_restart"), SizeIs(1));
    EXPECT_THAT(ads->shownUnits, IsEmpty());
}

TEST_F(RaidTutorialTest, AReplayCanBeLeftPaysNothingAndIsNotReported) {
    PassTutorials();
    StartWithoutScene();
    App().LoadRaidTutorialScene();
    WaitForScene("RaidTutorial");
    const int gold = Amount("Gold");
    EXPECT_TRUE(CanTap("MapButton"));
    EXPECT_FALSE(Find("LootCounter"));

    WinRaidTutorial(*this);
    Tap("WinScreen/ToMap");
    WaitForScene("WorldMap");

    EXPECT_EQ(Amount("Gold"), gold);
    // Goes through all events recorded, so a tutorial event of whatever kind fails the test, also
    // one sent on the way to the map.
    for (const auto& event : analytics->events) {
        EXPECT_THAT(event.name, testing::Not(HasSubstr("tutorial")));
    }
}

} // namespace
} // namespace tarnwick::test
