/*
 * Exercises the shared popups, curtains, settings, stories, hints and buttons through taps and
 * simulated time, then reads back what is on screen, what was played and which addresses were
 * opened. Most tests build a small stage from JSON templates, while those about the launch call
 * Start and supply an empty tutorial scene for it to land in. Callbacks append to local lists or
 * counters, which shows both their order and that none runs twice.
 */
#include "ScreensTest.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/BaseAdService.h"
#include "framework/debug/HiddenDebugButtonController.h"
#include "framework/social/Links.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/player/PlayerProfileService.h"
#include "shell/config/StoryAssets.h"
#include "shell/ui/conditionalbutton/ConditionalActionButtonController.h"
#include "shell/ui/quickhint/QuickHintButtonController.h"
#include "shell/ui/quickhint/QuickHintPanelController.h"
#include "shell/ui/story/StoryScreenController.h"
#include "shell/ui/timer/TimedRevealingPanelController.h"

#include <glm/gtx/component_wise.hpp>
#include <gmock/gmock.h>

namespace tarnwick::vyk {

namespace {

using SharedScreens = test::ScreensTest;
using Phase = engine::TouchEvent::Phase;
using testing::ElementsAre;
using testing::HasSubstr;

// A stage with nothing but the button that opens the settings; tests reach it by the name Gear.
constexpr const char* SETTINGS_BUTTON = R"([{"name": "Gear", "template": "ui/SettingsButton"}])";

TEST_F(SharedScreens, ADoubleTapClosesOneMessage) {
    StartStage();
    std::vector<std::string> closed;
    for (const std::string text : {"first", "second"}) {
        // The text is captured by copy because the loop variable is gone when the popup closes.
        // Both messages are requested at once, and the second has to wait for the first.
        GlobalUI().ShowMessagePopup("Title", text, MessagePopupType::INFO, [&closed, text] { closed.push_back(text); });
    }
    WaitUntilIdle();
    EXPECT_EQ(TextOf("Message"), "first");

    // The button, and then the overlay: while the popup shrinks, and before the next one has grown.
    Tap("MessagePopup/Ok");
    // Keeps tapping until the second message is on show. The lookup comes first in the condition
    // because for a while there may be no message whose text could be read.
    while (!Find("Message") || TextOf("Message") == "first") {
        TapAt({10, 10});
    }
    WaitUntilIdle();
    EXPECT_THAT(closed, ElementsAre("first"));

    // With the second popup fully open, a tap on the overlay does close it, and nothing is left
    // queued.
    TapAt({10, 10});
    WaitUntilIdle();
    EXPECT_THAT(closed, ElementsAre("first", "second"));
    EXPECT_FALSE(Find("MessagePopup/Overlay"));
}

TEST_F(SharedScreens, TheCurtainTakesAllTouchesAndAlwaysReportsBackInOrder) {
    StartStage(SETTINGS_BUTTON);
    std::vector<bool> wasDown;
    for (const bool on : {true, true, false, false, true}) {
        // Each callback looks for the curtain at the moment it runs. The results must equal the
        // requests one for one, so a request that repeats the current state still gets its answer,
        // and none is merged with a later one.
        GlobalUI().ToggleGameLoading(on, [&] { wasDown.push_back(static_cast<bool>(Find("LoadingCurtain/Curtain"))); });
    }
    // No frame has run since the requests, yet touches are already blocked; the last request
    // leaves them blocked after idling too.
    EXPECT_FALSE(CanTap("Gear"));
    WaitUntilIdle();
    EXPECT_THAT(wasDown, ElementsAre(true, true, false, false, true));
    EXPECT_FALSE(CanTap("Gear"));
}

TEST_F(SharedScreens, ConsentLeadsToTheTutorialWhoseSettingsAdvertiseNothing) {
    device.extraAssets["scenes/RaidTutorial.json"] = "{}";
    Start();
    EXPECT_EQ(App().CurrentScene(), "RaidTutorial");
    EXPECT_TRUE(Service<code::BaseAdService>().IsInitialized());

    // The curtain is still down after the launch and would cover the buttons of the settings.
    GlobalUI().ToggleGameLoading(false, {});
    GlobalUI().ShowGameSettingsPopup();
    WaitUntilIdle();
    EXPECT_TRUE(CanTap("Privacy") && !Find("About"));
}

TEST_F(SharedScreens, AnAdServiceThatNeverStartsHoldsUpNeitherTheGameNorItsRequests) {
    device.extraAssets["scenes/RaidTutorial.json"] = "{}";
    // Must be set before Start, because the ad service is initialized during the launch.
    ads->initializationStalls = true;
    Start();
    EXPECT_EQ(App().CurrentScene(), "RaidTutorial");

    bool wentOn = false;
    // No ad can play here, so the first callback has to run without one, and the ad curtain must
    // not stay behind. The second callback is left empty.
    Service<code::BaseAdService>().ShowVideoAd(code::AdType::REWARDED, [&] { wentOn = true; }, {});
    WaitUntilIdle();
    EXPECT_TRUE(wentOn && !Find("AdsCurtain/Curtain"));
}

TEST_F(SharedScreens, TheGameGoesOnOnceAFailedInterstitialsMessageIsClosed) {
    device.extraAssets["scenes/RaidTutorial.json"] = "{}";
    ads->shows = test::FakeAdMediationSdk::Outcome::FAIL;
    Start();
    device.ShiftUtc(core::TimeSpan::From(0, 1, 0, 0));
    int continuations = 0;
    const auto goOn = [&] { ++continuations; };
    // The same function is passed for both outcomes, so a count of one shows that exactly one of
    // them ran, whichever it was.
    Service<code::BaseAdService>().ShowVideoAd(code::AdType::INTERSTITIAL, goOn, goOn);
    WaitFor("Message");
    // The failure message is open at this point, and the game must not continue behind it.
    EXPECT_EQ(continuations, 0);

    TapAndWait("MessagePopup/Ok"); // The loading curtain is still down, and must not cover it.
    EXPECT_EQ(continuations, 1);
    EXPECT_FALSE(Find("AdsCurtain/Curtain"));
}

TEST_F(SharedScreens, TheEnergyTimerShowsOnlyWhileEnergyIsComingBack) {
    StartStage(R"([{"name": "Refill", "template": "ui/EnergyTimer"}])");
    EXPECT_FALSE(Find("Refill"));
    auto& profile = Service<PlayerProfileService>();
    // Energy has to be below its maximum for the timer to have something to count towards.
    profile.WithdrawResources({{&Asset<GameItemSO>("Energy"), 1}});
    const auto period = core::TimeSpan::From(0, 0, 3, 4);
    profile.StartOrUpdateEnergyRestoreTimer(period, period);
    // The label reads one second more than the period: 3 minutes and 4 seconds appear as 03:05.
    EXPECT_EQ(TextOf("Refill"), "03:05");
    RunSeconds(10);
    // Ten seconds on, the label should stand near 02:55; matching just the start accepts 02:50 to
    // 02:59, which leaves room for frame timing.
    EXPECT_THAT(TextOf("Refill"), testing::StartsWith("02:5"));
    Service<EnergyManagementService>().RestoreMaxEnergy();
    // No frame runs after the refill, so the timer has to hide within the call itself.
    EXPECT_FALSE(Find("Refill"));
}

TEST_F(SharedScreens, SettingsAreSavedOnClosingAndLinksOpen) {
    StartStage(SETTINGS_BUTTON);
    TapAndWait("Gear");
    CheckTexts();
    EXPECT_EQ(TextOf("Version/Number"), device.info.version);
    // The order of the names matters, as the addresses are compared in the order in which they
    // were opened.
    for (const char* link :
         {"Privacy", "Rate", "Games", "News/Button", "Friends/Button", "Photos/Button", "Support/Button"}) {
        Tap(link);
    }
    EXPECT_THAT(device.openedAddresses,
                ElementsAre(code::links::PRIVACY_POLICY_LINK, code::links::QUORVALE_LINK, code::links::FENNIX_LINK,
                            code::links::TWITTER_URL, code::links::FACEBOOK_URL, code::links::INSTAGRAM_URL,
                            code::links::PATREON_URL));

    // The invitation opens its link only where the link is written.
    const auto& invitation = *Find("Invitation")->GetComponent<engine::Text>();
    const engine::Rect line = Find("Invitation")->GetComponent<engine::RectTransform>()->ScreenRect().value();
    std::optional<engine::Vec2> onLink;
    // Walks along the middle of the line in steps of 2 until a point lies on the link, then moves
    // 4 further in, so that the tap does not land on its very edge. If no point matches, the value
    // stays empty and the assertion below ends the test before it is dereferenced.
    for (float x = line.min.x; x < line.max.x && !onLink; x += 2) {
        if (invitation.LinkAt({x, line.Center().y})) {
            onLink = engine::Vec2(x + 4, line.Center().y);
        }
    }
    ASSERT_TRUE(onLink);
    device.openedAddresses.clear();
    // This tap falls on plain text at the start of the line and must open nothing; the single
    // address expected below comes from the second tap.
    TapAt({line.min.x + 4, line.Center().y});
    TapAt(*onLink);
    EXPECT_THAT(device.openedAddresses, ElementsAre("https://example.com/tarnwick"));
    Tap("Settings/Music");
    EXPECT_TRUE(Find("Music/Off") && Find("Sound/On") && !Find("Music/On"));
    // Closing through the overlay has to store the change, because the run is killed right after
    // and the next one must find music off and sound still on.
    TapAndWait("Settings/Overlay");

    Kill();
    StartStage(SETTINGS_BUTTON);
    TapAndWait("Gear");
    EXPECT_TRUE(Find("Music/Off") && Find("Sound/On"));
}

TEST_F(SharedScreens, HiddenTapsOpenTheConsoleWhichRunsHelpAndTakesScreenshots) {
    using Hidden = code::HiddenDebugButtonController;
    StartStage(SETTINGS_BUTTON);
    TapAndWait("Gear");
    // Taps exactly as often as required, then waits out the opening period, since the console does
    // not appear with the last tap.
    for (int tap = 0; tap < Hidden::CLICKS_TO_OPEN_DEBUG_PANEL; ++tap) {
        Tap("Version");
    }
    // The count is there to be read by whoever taps.
    EXPECT_EQ(TextOf("Version/Taps"), std::to_string(Hidden::CLICKS_TO_OPEN_DEBUG_PANEL));
    CheckTexts();
    RunSeconds(Hidden::DEBUG_PANEL_OPEN_WAITING_PERIOD);

    // The field is tapped first to give it the focus for the text event that follows.
    Tap("DebugConsole/Input");
    device.Send(engine::TextEvent{"help"});
    TapAndWait("DebugConsole/Run");
    EXPECT_THAT(TextOf("Log"), HasSubstr("list of all debug commands"));
    EXPECT_THAT(TextOf("Log"), HasSubstr("gameitem"));

    // A long line, in the scripts that the game's fonts hold, keeps its size and scrolls to its end inside the field.
    // A player types more than the translations use: 력, 漢 and the jamo of a word being composed are in no locale.
    const auto rectOf = [](std::string_view path) { return engine::RectTransform::Of(*Find(path))->ScreenRect(); };
    const std::string line = "gameitem add 3:100 " + std::string(60, 'x') + " 한국어 입력 ㅎㅏ テキスト 漢字";
    Tap("DebugConsole/Input");
    device.Send(engine::TextEvent{line});
    RunFrames();
    EXPECT_EQ(TextOf("Line"), "help" + line + "|") << "the field keeps what was run";
    const auto shown = rectOf("Line");
    const auto window = rectOf("Input/Window");
    // The line starts left of the window and ends level with its right edge, which means that it
    // has been scrolled to its end.
    EXPECT_LT(shown->min.x, window->min.x);
    EXPECT_NEAR(shown->max.x, window->max.x, 1);
    EXPECT_LT(rectOf("Input")->max.x, rectOf("Run")->min.x);
    // The text keeps size 40, so a long line is scrolled and not shrunk to fit.
    EXPECT_EQ(Find("Line")->GetComponent<engine::Text>()->FittedSize(), 40);
    CheckTexts();
    RunSeconds(0.5F);
    EXPECT_EQ(TextOf("Line"), "help" + line) << "the caret blinks";
    // The left edge stays where it was when the caret vanishes, so blinking does not shift the
    // text.
    EXPECT_EQ(rectOf("Line")->min, shown->min);

    Tap("Screenshot");
    // Right after the tap the game's UI is gone from view and the console is fully transparent but
    // still present, which keeps both out of the picture.
    EXPECT_FALSE(Find("Gear") || Find("Settings"));
    EXPECT_EQ(Find("DebugConsole")->GetComponent<engine::CanvasGroup>()->Alpha, 0);
    // By now the picture has been taken, and its file name, with digits for the time and size, is
    // in the log.
    RunSeconds(1.1F);
    EXPECT_THAT(TextOf("Log"), testing::ContainsRegex("Screenshot-[0-9-]+x[0-9]+\\.png"));
    TapAndWait("DebugConsole/Hide");
    TapAndWait("Settings/Close");
    EXPECT_TRUE(CanTap("Gear"));
}

TEST_F(SharedScreens, EveryStoryFitsAndCompletesOnceWhetherReadOrSkipped) {
    StartStage(R"([{"name": "Story", "template": "screens/Story"}])");
    const auto screen = Root().GetUIElement<StoryScreenController>();
    for (const StorySO* story : engine::Engine::Current().Data.All<StorySO>()) {
        int completions = 0;
        // The counter is declared per story and shared by both showings: reading to the end brings
        // it to 1, and skipping the second showing brings it to 2.
        screen->ShowStory(*story, [&] { ++completions; });
        for (const StoryStep* step : story->Steps) {
            WaitUntilIdle();
            // A tap beside the button must not advance the story, as the line and the name checked
            // next still belong to this step.
            TapAt({10, 10});
            EXPECT_EQ(TextOf("Line"), Translate(step->Text));
            EXPECT_EQ(TextOf("Plate"), Translate(step->Actor->Name));
            CheckTexts();
            Tap("Next");
        }
        // The last step has already been confirmed, so this extra call must neither fail nor
        // complete the story again.
        screen->ShowNextStep(); // A second tap, while it shrinks.
        WaitUntilIdle();
        EXPECT_EQ(completions, 1);

        screen->ShowStory(*story, [&] { ++completions; });
        TapAndWait("Skip");
        EXPECT_EQ(completions, 2);
        EXPECT_FALSE(Find("Story/Overlay"));
    }
}

TEST_F(SharedScreens, AHintOpensTowardsTheMiddleWhileItsButtonIsHeld) {
    StartStage(R"([
        {"name": "High", "template": "ui/Counter",
         "components": {"RectTransform": {"anchor": "top-right"}, "QuickHintButtonController": {}}},
        {"name": "Low", "template": "ui/Counter",
         "components": {"RectTransform": {"anchor": "bottom-left"}, "QuickHintButtonController": {}}},
        {"name": "Hint", "template": "ui/HintPanel"}])");
    for (const std::string name : {"High", "Low"}) {
        Find(name)->GetComponent<QuickHintButtonController>()->Init(*Asset<GameItemSO>("Gold").ToUIItemData(),
                                                                    Root().GetUIElement<QuickHintPanelController>());
        const engine::Vec2 point = PointOf(name);
        // A short tap is not a hold: a second later there is still no bubble.
        TapAt(point);
        RunSeconds(1);
        EXPECT_FALSE(Find("Bubble"));

        Touch(Phase::DOWN, point);
        RunSeconds(1);
        EXPECT_EQ(TextOf("Bubble/Title"), "Gold");
        // Compares two truth values, as y grows upwards: for High the bubble has to lie below the
        // button, for Low it must not.
        EXPECT_EQ(PointOf("Bubble").y < point.y, name == "High");
        EXPECT_NEAR(PointOf("Arrow").x, point.x, 1);

        // Leaving the button closes the hint even though the finger is still down. The finger is
        // lifted afterwards, so the next round starts with none held.
        Touch(Phase::MOVE, device.screen.size / 2.0F);
        RunSeconds(0.3F);
        EXPECT_FALSE(Find("Bubble") || Find("Arrow"));
        Touch(Phase::UP, device.screen.size / 2.0F);
    }
}

// Corner 1 gives the upper edge and corner 0 the lower one. The test below also takes the left
// edge from corner 0 and the right edge from corner 2.
float TopOf(std::string_view path) {
    return engine::RectTransform::Of(*test::GameDriver::Find(path))->WorldCorners()[1].y;
}

float BottomOf(std::string_view path) {
    return engine::RectTransform::Of(*test::GameDriver::Find(path))->WorldCorners()[0].y;
}

TEST_F(SharedScreens, AHintKeepsToItsArrowOnEveryShapeOfScreen) {
    // Filled on the first screen, 540 by 1170, and kept as the measure for all the others.
    std::optional<engine::Vec2> gapAndWidthOnAPhone;
    for (const engine::Vec2 screen : {engine::Vec2{540, 1170}, {540, 960}, {500, 1170}, {768, 1024}, {900, 1200}}) {
        // The size is set before the stage starts, and the game quits at the end of each round, so
        // every screen gets a fresh layout.
        device.SetScreenSize(screen);
        StartStage(R"([{"name": "High", "template": "ui/Counter",
                        "components": {"RectTransform": {"anchor": "top"}, "QuickHintButtonController": {}}},
                       {"name": "Corner", "template": "ui/Counter",
                        "components": {"RectTransform": {"anchor": "bottom-left"}, "QuickHintButtonController": {}}},
                       {"name": "Hint", "template": "ui/HintPanel"}])");
        for (const char* held : {"High", "Corner"}) {
            SCOPED_TRACE(std::string(held) + " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
            Find(held)->GetComponent<QuickHintButtonController>()->Init(
                *Asset<GameItemSO>("Gold").ToUIItemData(), Root().GetUIElement<QuickHintPanelController>());
            Touch(Phase::DOWN, PointOf(held));
            RunSeconds(1);
            // Converts pixels to canvas units by the larger of the two ratios. On a screen twice
            // as wide as the reference but equally high, the ratios are 0.5 and 1, so one pixel
            // counts as one unit.
            const float unitsPerPixel = glm::compMax(engine::Canvas::REFERENCE_SIZE / screen);
            const auto bubble = engine::RectTransform::Of(*Find("Bubble"))->WorldCorners();
            const float width = (bubble[2].x - bubble[0].x) * unitsPerPixel;
            if (std::string_view(held) == "High") {
                // A bubble, not a banner: on a tablet it keeps the size that it has on a phone.
                const engine::Vec2 gapAndWidth{(BottomOf("Arrow") - TopOf("Bubble")) * unitsPerPixel, width};
                // On the first screen there is nothing to compare with yet, so the value is
                // checked against itself and passes; later screens must agree with it to within
                // one unit.
                EXPECT_NEAR(gapAndWidth.x, gapAndWidthOnAPhone.value_or(gapAndWidth).x, 1);
                EXPECT_NEAR(gapAndWidth.y, gapAndWidthOnAPhone.value_or(gapAndWidth).y, 1);
                gapAndWidthOnAPhone = gapAndWidthOnAPhone.value_or(gapAndWidth);
            }
            const float arrow = PointOf("Arrow").x;
            // The arrow has to point from within the bubble's width, and the bubble must not leave
            // the screen, which is hardest for the button in the corner.
            EXPECT_TRUE(bubble[0].x < arrow && arrow < bubble[2].x) << arrow;
            EXPECT_TRUE(bubble[0].x >= 0 && bubble[2].x <= screen.x) << bubble[0].x << " to " << bubble[2].x;
            Touch(Phase::UP, PointOf(held));
            // Lets the bubble close before the next button is held, or its corners could be read
            // from the old hint.
            RunSeconds(0.5F);
        }
        Quit();
    }
}

TEST_F(SharedScreens, TheRewardsSparklesKeepOffItsTitle) {
    StartStage();
    const auto item = [](std::string_view name) { return &Asset<GameItemSO>(name); };
    // The second reward fills two rows, and so a taller window.
    for (const auto& reward :
         {vyk::ItemCollection{{item("Gold"), 50}}, vyk::ItemCollection{{item("Gold"), 50},
                                                                       {item("Energy"), 3},
                                                                       {item("WisdomPoints"), 2},
                                                                       {item("ConquerPoints"), 4},
                                                                       {item("ExplorationPoints"), 5}}}) {
        GlobalUI().ShowRewardPopup("Area conquered!", reward);
        const Object ribbon = WaitFor("Reward/Ribbon");
        int sparkles = 0;
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            // Read anew on each frame, because the ribbon can move while the window opens.
            const auto title = *engine::RectTransform::Of(*ribbon)->ScreenRect();
            for (const char* system : {"Reward/Stars", "Reward/Sparks"}) {
                const Object sparkle = Find(system);
                for (const engine::Vec3 position :
                     sparkle->GetComponent<engine::ParticleSystem>()->ParticlePositions()) {
                    ++sparkles;
                    // Particle positions are local to their system, so they are taken to world
                    // space and lose their depth before being compared with the title's rectangle.
                    const engine::Vec2 point(sparkle->ToWorld(position));
                    ASSERT_FALSE(title.Contains(point))
                        << system << " at " << point.x << ", " << point.y << " on frame " << frame;
                }
            }
        }
        // Without this, a popup that emitted no particles would pass the loop unnoticed.
        EXPECT_GT(sparkles, 0);
        TapAndWait("Reward/Collect");
    }
}

TEST_F(SharedScreens, AConditionalButtonSoundsAsItAnswers) {
    StartStage(R"([{"name": "Pay", "template": "ui/ConditionalButton"}])");
    const auto button = FindComponent<ConditionalActionButtonController>();
    int coins = 1;
    int refusals = 0;
    // Spends the coin and has the button check its condition again, as a real purchase would.
    const auto pay = [&] {
        --coins;
        button->CheckCondition();
    };
    button->Init(
        pay, [&] { ++refusals; }, [&] { return coins > 0; });

    // Drops earlier sounds, so the exact match below covers the first tap alone.
    device.audio.played.clear();
    TapAndWait("Pay");
    EXPECT_THAT(device.audio.played, ElementsAre(testing::ContainsRegex("button_[0-9]")));
    // The coin is spent, so this tap is refused: the coins stay at 0, one refusal is counted and
    // the other sound is played last.
    TapAndWait("Pay");
    EXPECT_THAT(device.audio.played.back(), HasSubstr("button_refused"));
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(refusals, 1);
}

TEST_F(SharedScreens, AConditionalButtonRebuildsItsCostRowsAndAnswersTheConditionOfTheTap) {
    StartStage(R"([{"name": "Pay", "template": "ui/ConditionalButton"}])");
    const auto button = FindComponent<ConditionalActionButtonController>();
    const auto buttonImage = Find("Pay")->GetComponent<engine::Image>();
    const auto costs = Find("Pay/Costs");
    bool affordable = true;
    std::vector<std::string> ran;
    button->Init([&] { ran.emplace_back("paid"); }, [&] { ran.emplace_back("refused"); }, [&] { return affordable; });
    // Reads the rows in child order, so a comparison covers their number and their sequence as
    // well as their texts.
    const auto amounts = [&] {
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(costs->ChildCount()));
        for (int index = 0; index < costs->ChildCount(); ++index) {
            texts.push_back(costs->Child(index).Find("Amount")->GetComponent<engine::Text>()->GetText());
        }
        return texts;
    };
    const auto tintOfRow = [&](int index) {
        return costs->Child(index).Find("Amount")->GetComponent<engine::Text>()->Tint;
    };

    // A cost row shows its amount as it stands, even when it is marked for translation.
    button->CheckConditionWithItems({{.Description = "7"}, {.Description = "no.such.key"}, {.Description = "3"}});
    EXPECT_THAT(amounts(), ElementsAre("7", "no.such.key", "3"));
    // Remembers the look of the affordable state, against which the later checks compare the tint
    // and the sprite.
    const engine::Color affordableTint = tintOfRow(0);
    const engine::Sprite* enabledSprite = buttonImage->GetSprite();

    affordable = false;
    // One row replaces three, which shows that old rows are removed and not added to. The
    // condition is now false, so the tint and the sprite change as well.
    button->CheckConditionWithItems({{.Description = "12", .SkipDescriptionI18n = true}});
    EXPECT_THAT(amounts(), ElementsAre("12"));
    EXPECT_NE(tintOfRow(0), affordableTint);
    EXPECT_NE(buttonImage->GetSprite(), enabledSprite);

    // A tap asks the condition afresh and restyles nothing.
    affordable = true;
    // The button still looks refused, but the condition holds by now, so the tap pays. The one
    // after it is refused for the same reason in reverse.
    TapAndWait("Pay");
    EXPECT_THAT(ran, ElementsAre("paid"));
    EXPECT_NE(buttonImage->GetSprite(), enabledSprite);
    affordable = false;
    TapAndWait("Pay");
    EXPECT_THAT(ran, ElementsAre("paid", "refused"));

    button->CheckConditionWithItems({});
    EXPECT_EQ(costs->ChildCount(), 0);
    affordable = true;
    // This call restyles the button without being given items, so the enabled sprite comes back.
    button->CheckCondition();
    EXPECT_EQ(buttonImage->GetSprite(), enabledSprite);
}

TEST_F(SharedScreens, EachPassShowsItsOwnElementsAndALookupPrefersADirectOne) {
    StartStage(R"([
        {"name": "Group", "components": {"BaseUIElementController": {"innerUIElements": {"autoFindItems": true}}},
         "children": [{"name": "Nested", "components": {"BaseUIItemController": {"showMode": "ON_CAMERA_READY"}}}]},
        {"name": "Direct", "components": {"BaseUIItemController": {"showMode": "ON_INIT"}}},
        {"children": [{"name": "Unreached", "components": {"BaseUIElementController": {"showMode": "ON_INIT"}}}]}])");
    // Only the initial pass has run so far, so the item that waits for the camera is still hidden.
    EXPECT_TRUE(Find("Direct") && !Find("Nested"));
    Root().OnFirstCameraReady();
    RunFrames();
    // The camera pass goes down through Group to Nested. Unreached sits under an object with no
    // controller, so neither pass gets to it, even though its mode is ON_INIT.
    EXPECT_TRUE(Find("Nested") && !Find("Unreached"));
    // Nested has the same type and comes earlier in the tree, yet the root's own child is
    // preferred. A type that is not on the stage gives null.
    EXPECT_EQ(Root().GetUIElement<BaseUIItemController>()->Name(), "Direct");
    EXPECT_FALSE(Root().GetUIElement<StoryScreenController>());
}

TEST_F(SharedScreens, ATimedPanelCountsFromWhenItIsShown) {
    StartStage(R"([{"name": "Panel", "active": false, "components": {"TimedRevealingPanelController":
            {"time": 3, "timerPanel": "Count", "timerText": "Count", "contentPanel": "Prize"}},
        "children": [{"name": "Count", "components": {"RectTransform": {}, "Text": {}}},
                     {"name": "Prize", "active": false}]}])");
    const auto panel = Root().GetUIElement<TimedRevealingPanelController>();
    panel->StartTimer();
    // Five seconds exceed the panel's time of 3, so a count that ran while hidden would already be
    // over.
    RunSeconds(5);
    panel->SwitchVisibility(true);
    // The half second puts each reading in the middle of a count: 3 at 0.5 seconds, 2 at 1.5 and 1
    // at 2.5. The loop ends at 3.5, past the full time, when the prize has replaced the count.
    RunSeconds(0.5F);
    for (const char* count : {"3", "2", "1"}) {
        EXPECT_EQ(TextOf("Count"), count);
        EXPECT_FALSE(panel->Revealed());
        RunSeconds(1);
    }
    EXPECT_TRUE(panel->Revealed() && Find("Prize") && !Find("Count"));
}

} // namespace

} // namespace tarnwick::vyk
