/*
 * Checks the life of the application as a whole: when it saves, how timers follow the clock, how
 * scenes change, how it ends on broken data and when its log is written. Tests send events to a
 * fake device or move its clock, then look at the running game or start it again. Quit leaves a
 * save behind, while Kill keeps only what was saved before.
 */
#include "engine/tween/Tweens.h"
#include "framework/animation/AnimationSequencer.h"
#include "framework/timedevent/TimedEventService.h"
#include "rules/player/PlayerProfileService.h"
#include "shell/application/LogProviders.h"
#include "shell/config/ItemAssets.h"
#include "support/game/GameTest.h"

namespace tarnwick::vyk {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Application = test::GameTest;

TEST_F(Application, SavesOnPauseOnLosingFocusAndOnQuit) {
    // The last row is the counter-test: gaining focus saves nothing, so the deposit of 5 is lost
    // with Kill. It also shows that a deposit alone does not save, without which the other rows
    // would prove nothing.
    const std::vector<std::pair<engine::DeviceEvent, bool>> saves{{engine::PauseEvent{true}, true},
                                                                  {engine::FocusEvent{false}, true},
                                                                  {engine::QuitEvent(), true},
                                                                  {engine::FocusEvent{true}, false}};
    for (const bool debug : {false, true}) {
        device.info.isDebugBuild = debug;
        for (const auto& [event, isSaved] : saves) {
            StartWithoutScene();
            const int gold = Amount("Gold");
            Service<PlayerProfileService>().DepositGameItem(&Asset<GameItemSO>("Gold"), 5);
            device.Send(event);
            RunFrames();
            Kill();

            Launch();
            EXPECT_EQ(Amount("Gold"), isSaved ? gold + 5 : gold) << "event " << event.index();
            Kill();
        }
    }
}

TEST_F(Application, TimersFollowTheClockWhileRunningPausedAndClosed) {
    StartWithoutScene();
    int ticks = 0;
    auto& timers = Service<code::TimedEventService>();
    const auto timer = timers.Create(core::TimeSpan::FromSeconds(100), {});
    timers.ScheduleEvent(
        timer, [&] { ++ticks; }, [] {}, [] {});
    // Ticks come once a second, so 5.5 seconds give 5; the half second keeps the count off the
    // edge of a step.
    RunSeconds(5.5F);
    EXPECT_EQ(ticks, 5);

    device.Send(engine::PauseEvent{true});
    RunFrames();
    // The clock moves 200 seconds while the game is paused, past the timer's 100, so the timer is
    // gone after the resume.
    device.ShiftUtc(core::TimeSpan::FromSeconds(200));
    device.Send(engine::PauseEvent{false});
    RunFrames();
    EXPECT_FALSE(timer);

    Service<PlayerProfileService>().StartEnergyForAdsTimer(core::TimeSpan::FromSeconds(60));
    // 40 seconds pass in each round, so the timer of 60 has 20 left after the first and is over
    // after the second.
    for (const bool isOver : {false, true}) {
        Quit();
        device.ShiftUtc(core::TimeSpan::FromSeconds(40));
        StartWithoutScene();
        EXPECT_EQ(!Service<PlayerProfileService>().Player()->Entity->EnergyForAdsTimer, isOver);
    }
}

TEST_F(Application, ASwitchWaitsForTheQueueStopsTweensAndIgnoresASecondRequest) {
    for (const std::string scene : {"First", "Second", "Third"}) {
        device.extraAssets["scenes/" + scene + ".json"] = "{}";
    }
    StartWithoutScene();
    App().LoadScene("First");
    WaitForScene("First");

    const core::Owner test;
    std::vector<std::string> steps;
    const auto animate = [&](float seconds) { return engine::tween::Value(&test, 0, 1, seconds, [](float) {}); };
    // This tween is outside the queue and would run for 100 seconds; the switch must kill it and
    // not wait for it. The queued one must play to its end first.
    const auto unqueued = animate(100).Play();
    code::AnimationSequencer::Instance()->EnqueueAnimation(
        code::TweenAnimationProvider(animate(1), "queued", nullptr, [&] { steps.emplace_back("played"); }));
    App().OnSceneChange.Subscribe(
        &test, [&] { steps.emplace_back(unqueued.IsKilled() && Find("First") ? "change" : "change out of order"); });

    App().LoadScene("Second");
    App().LoadScene("Third");
    WaitUntilIdle();
    EXPECT_THAT(steps, ElementsAre("played", "change"));
    EXPECT_EQ(engine::Engine::Current().Scenes.ActiveScene()->Name, "Second");
    EXPECT_FALSE(Find("First") || Find("Third"));

    const auto loaded = Find("Second");
    App().ReloadScene();
    WaitForScene("Second");
    EXPECT_TRUE(!loaded && Find("Second"));
}

// Each round passes the tutorial just seen and quits, so the next start reads it from the save.
// The last marker has no round after it.
TEST_F(Application, TheFirstSceneFollowsTheTutorialsPassed) {
    const std::vector<std::pair<std::string, std::string>> sceneThenMarker{
        {"RaidTutorial", "RaidTutorialPassed"}, {"WorldMapTutorial", "WorldMapTutorialPassed"}, {"WorldMap", "Gold"}};
    for (const auto& [scene, marker] : sceneThenMarker) {
        device.extraAssets["scenes/" + scene + ".json"] = "{}";
        Start();
        EXPECT_EQ(App().CurrentScene(), scene);
        Give(marker);
        Quit();
    }
}

TEST_F(Application, NoGameStartsWithoutItsScenesAndOneThatFailsLaterSaysSoAndEnds) {
    PassTutorials();
    device.removedAssets.insert("scenes/WorldMapTutorial.json");
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<core::DataError>(testing::EndsWith(
                    "data is broken:\nscenes/WorldMapTutorial.json: the file is missing, and the game loads it")));

    device.removedAssets.clear();
    Start();
    // The broken scene is put in place after Start, so the failure comes when a running game loads
    // it.
    device.extraAssets["scenes/WorldMapTutorial.json"] = R"({"components": {"Teapot": {}}})";
    App().LoadWorldMapTutorialScene();
    EXPECT_THAT([this] { RunSeconds(3); }, testing::ThrowsMessage<test::PlayFailure>(testing::HasSubstr("Teapot")));
    WaitUntilIdle();
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("could not be loaded")));
    // The game ends as the message closes, before the driver has done with the tap.
    try {
        Tap("MessagePopup/Ok");
    } catch (const core::Error&) {
    }
    EXPECT_FALSE(IsRunning());
}

TEST_F(Application, TheReleaseLogIsHeldBackUntilItIsFullOrTheGameQuits) {
    InMemoryLogProvider log(device, 100, true);
    for (int line = 0; line < 100; ++line) {
        log.log("line");
    }
    EXPECT_THAT(device.TakeConsole(engine::Severity::INFO), IsEmpty());
    log.Warning("one too many");
    EXPECT_THAT(device.TakeConsole(engine::Severity::INFO), SizeIs(11));
    log.FlushLogs();
    EXPECT_THAT(device.TakeConsole(engine::Severity::INFO), ElementsAre("one too many\n"));

    StartWithoutScene();
    EXPECT_THAT(device.TakeConsole(engine::Severity::INFO), IsEmpty());
    Quit();
    EXPECT_THAT(device.TakeConsole(engine::Severity::INFO), testing::Contains(testing::HasSubstr("SaveLoad")));
}

} // namespace

} // namespace tarnwick::vyk
