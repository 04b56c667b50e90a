/*
 * Runs framework components in small scenes built from JSON: translated texts, a tutorial,
 * triggers and events, the debug console and a few helpers. A test puts its assets on the fake
 * device first, then starts the scene, then drives it by calls, clicks or passing frames.
 * Callbacks leave notes in one shared string, whose order shows which listener ran when. Failures
 * inside the framework are expected to end as warnings or log lines, not to escape into the
 * caller.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UISystem.h"
#include "framework/FrameworkTest.h"
#include "framework/debug/DebugLogProvider.h"
#include "framework/debug/DebugService.h"
#include "framework/debug/HiddenDebugButtonController.h"
#include "framework/i18n/I18nService.h"
#include "framework/i18n/I18nText.h"
#include "framework/json/JsonService.h"
#include "framework/trigger/CustomEventListener.h"
#include "framework/tutorial/Tutorial.h"
#include "framework/util/SecureBool.h"
#include "framework/util/Singleton.h"

namespace tarnwick::code {

namespace {

// Offers two good locales and three broken ones: "de" repeats a key, "fr" is cut short and "it"
// has no items. The label has no key of its own in the scene; its initial text "gold" serves as
// the key.
struct Localisation : FrameworkTest {
    Localisation() {
        const std::map<std::string, std::string> files = {
            {"en", R"({"items": [{"k": "gold", "v": "{0} gold"}]})"},
            {"jp", R"({"items": [{"k": "gold", "v": "金{0}"}]})"},
            {"de", R"({"items": [{"k": "gold", "v": "a"}, {"k": "gold", "v": "b"}]})"},
            {"fr", R"({"items": [)"},
            {"it", "{}"}};
        // Every locale in the database points to an asset of its own, which has to exist before
        // the first load.
        for (const auto& [locale, json] : files) {
            device.extraAssets["test/" + locale] = json;
            database.database.push_back({locale, {"test/" + locale}});
        }
        locator.Add<JsonService>(&jsonService);
        Start(R"({"components": {"Canvas": {}}, "children": [{"name": "Label",
            "components": {"RectTransform": {}, "Text": {"text": "gold"}, "I18nText": {}}}]})");
        service.OnLocaleLoaded.Subscribe(&listener, Note("loaded"));
    }

    // Loading takes frames, so right after the request the locale does not yet count as loaded.
    // The event comes before the caller's callback, and both come even when the file is broken or
    // the locale unknown.
    void Load(const std::string& locale) {
        service.LoadLocale(locale, Note("complete"));
        EXPECT_FALSE(service.IsLocaleLoaded());
        RunFrames(2);
        EXPECT_EQ(TakeHeard(), "loaded complete") << locale;
    }

    I18nDatabaseSO database;
    JsonService jsonService{locator};
    I18nService service{locator, database};
};

TEST_F(Localisation, TextsFollowTheLocaleAndFallBackToEnglish) {
    // The device reports the language as "ja" while the database calls the locale "jp", so
    // GetDeviceLocale has to map one to the other.
    device.info.systemLanguage = "ja";
    Load(service.GetDeviceLocale());
    auto& label = Get<I18nText>("Label");
    label.InitText(&service);
    label.UpdateText({"5"});
    EXPECT_EQ(label.Text(), "金5");
    // A key without a translation comes back in brackets, and its arguments are ignored.
    EXPECT_EQ(service.Text("silver", {"5"}), "[silver]");

    // An unknown locale loads English, and the label follows by itself. Its earlier argument "5"
    // is not kept, so the placeholder shows until UpdateText is called again.
    Load("xx");
    EXPECT_EQ(label.Text(), "{0} gold");
    device.info.systemLanguage = "nl";
    EXPECT_EQ(service.GetDeviceLocale(), "en");
}

TEST_F(Localisation, ABrokenFileKeepsThePreviousTexts) {
    Load("en");
    for (const char* broken : {"de", "fr", "it"}) {
        Load(broken);
        // The file is judged as a whole: "de" has a usable first entry for gold, yet the text
        // stays the English one.
        EXPECT_EQ(service.Text("gold", {"1"}), "1 gold");
    }
    EXPECT_EQ(log->warnings.size(), 3U);
    // A label set up after the loading gets its text at once, without waiting for another locale
    // event.
    Get<I18nText>("Label").InitText(&service);
    EXPECT_EQ(Get<engine::Text>("Label").GetText(), "{0} gold");
}

// Lists the tutorial among its fields so that the scene's JSON can fill in the steps.
struct TutorialScreen : engine::Component {
    void Fields(core::FieldTable& fields) override { fields("tutorial", tutorial); }

    Tutorial tutorial;
};

using Tutorials = FrameworkTest;

TEST_F(Tutorials, StepsAdvanceByTapsAndTriggers) {
    // The scene below names this component, so its type has to be registered before Start.
    types.components.Add<TutorialScreen>();
    device.extraAssets["data/test.json"] = R"({
        "Opened": {"type": "CustomTriggerSO"}, "Turned": {"type": "CustomTriggerSO"},
        "Greet": {"type": "TutorialStepDataSO", "text": "hello", "tapToComplete": true},
        "Turn": {"type": "TutorialStepDataSO", "text": "turn", "startTriggers": ["Opened"],
                 "completeTriggers": ["Turned"]}})";
    Start(R"({"children": [{"name": "Hand"}, {"name": "Screen", "components": {"TutorialScreen": {"tutorial":
        {"steps": [{"stepData": "Greet"}, {"stepData": "Turn", "itemsToShowOnStart": ["Hand"]}]}}}}]})");
    Tutorial& tutorial = Get<TutorialScreen>("Screen").tutorial;
    // The steps refer to the triggers by name. Taking them from the steps gives the test the very
    // objects that the tutorial listens to.
    CustomTriggerSO& opened = *tutorial.Steps[1].StepData->StartTriggers[0];
    CustomTriggerSO& turned = *tutorial.Steps[1].StepData->CompleteTriggers[0];

    // Every callback leaves a note, so the order of the whole run can be read from one string. The
    // show and hide callback adds the number of items it was given.
    tutorial.Init(
        {Note("begin"), Note("activate"), Note("start"), Note("complete"),
         [this](const auto& items, bool show) { Note((show ? "show" : "hide") + std::to_string(items.size()))(); },
         [this](TutorialStep&, const std::string& text) { Note(text)(); }, Note("end")});
    // Init itself hides what a later step will show. It does so without the callback, as no
    // "hide1" is heard.
    EXPECT_FALSE(Object("Hand").IsActiveSelf());
    tutorial.StartTutorial();
    EXPECT_EQ(TakeHeard(), "begin activate hello show0 start");
    // The first tap completes Greet and activates Turn. The second tap and the early "Turned" find
    // Turn active but not started, so they do nothing and are not remembered.
    tutorial.OnTap();
    tutorial.OnTap();
    turned.Trigger();
    EXPECT_EQ(TakeHeard(), "hide0 complete activate");
    // Turn starts on the first firing; the second must not start it again.
    opened.Trigger();
    opened.Trigger();
    EXPECT_EQ(TakeHeard(), "turn show1 start");
    turned.Trigger();
    EXPECT_EQ(TakeHeard(), "hide0 complete end");
    EXPECT_TRUE(tutorial.IsCompleted());
    EXPECT_THAT(log->warnings, IsEmpty());
}

using Triggers = FrameworkTest;

// A listener whose action can be swapped while it stays registered. Being an Owner, it lets a
// trigger notice that it has ended.
struct Hearer : core::Owner {
    explicit Hearer(core::Action onHear) : action(std::move(onHear)) {}
    void Hear() { action(); }
    core::Action action;
};

TEST_F(Triggers, TheLatestListenerIsFirstAndAnExceptionEndsTheFiring) {
    Hearer unreached(Note("unreached"));
    Hearer throwing([] { throw core::Error("broken"); });
    Hearer early(Note("early"));
    Hearer late(Note("late"));
    auto gone = std::make_unique<Hearer>(Note("gone"));

    CustomTriggerSO trigger;
    // Listeners are called from the latest to the earliest, so the one that throws cuts off
    // "unreached", which came first. Registering early twice neither adds a call nor moves it
    // ahead of late; otherwise the notes would begin with "early".
    for (Hearer* hearer : {&unreached, &throwing, &early, gone.get(), &late, &early}) {
        trigger.RegisterListener(hearer, &Hearer::Hear);
    }
    // Ended without unregistering, so the trigger has to skip it by itself.
    gone.reset();
    trigger.Trigger();
    EXPECT_EQ(heard, "late early");
    EXPECT_TRUE(trigger.IsTriggered());
    EXPECT_THAT(log->warnings, ElementsAre(HasSubstr("throws an exception : broken")));
}

TEST_F(Triggers, AFiringReachesEveryoneWhoListenedWhenItBegan) {
    CustomTriggerSO trigger;
    Hearer first(Note("first"));
    Hearer second(Note("second"));
    Hearer added(Note("added"));
    // A change that the second listener makes in the middle of a firing, and the notes expected
    // from the firing after it.
    struct Change {
        std::string what;
        core::Action action;
        std::string nextFiring;
    };
    const std::vector<Change> changes = {
        {"clears the list", [&] { trigger.UnregisterAllListeners(); }, ""},
        {"unregisters the first", [&] { trigger.UnregisterListener(&first, &Hearer::Hear); }, "second"},
        {"unregisters itself", [&] { trigger.UnregisterListener(&second, &Hearer::Hear); }, "first"},
        {"registers another", [&] { trigger.RegisterListener(&added, &Hearer::Hear); }, "added second first"}};
    for (const Change& change : changes) {
        // Also drops the listeners of the previous case. Had second stayed from the case that
        // removes first, first would be registered after it and be called ahead of it.
        trigger.Reset();
        trigger.RegisterListener(&first, &Hearer::Hear);
        trigger.RegisterListener(&second, &Hearer::Hear);
        // The latest listener is called first, so its change happens while first is still to come.
        // The running firing must reach first all the same.
        second.action = [&] {
            Note("second")();
            change.action();
        };
        trigger.Trigger();
        EXPECT_EQ(TakeHeard(), "second first") << "the later listener " << change.what;
        // Back to a plain note, so that the next firing shows the changed list without changing it
        // again.
        second.action = Note("second");
        trigger.Trigger();
        EXPECT_EQ(TakeHeard(), change.nextFiring) << "the later listener " << change.what;
    }
    EXPECT_THAT(log->warnings, IsEmpty());
}

TEST_F(Triggers, AnEventReachesTheBoundCallsOfEnabledListeners) {
    device.extraAssets["data/test.json"] = R"({"Asked": {"type": "CustomEvent"}})";
    Start(R"({"children": [{"name": "Ear", "components": {"SocialLinksController": {},
        "CustomEventListener": {"eventToListen": "Asked", "response": ["OpenPrivacyPolicyPage"]}}}]})");
    auto& event = engine->Data.Get<CustomEvent>("Asked");
    // Tells by the first argument whether the arguments were handed on.
    Get<CustomEventListener>("Ear").Responded.Subscribe(
        &listener, [this](const std::any& first, const std::any&, const std::any&) {
            Note(first.has_value() ? "some" : "none")();
        });
    event.raise({1, 2});
    // Four arguments are more than the three that a listener can take. None is passed on then, but
    // the bound response still runs.
    event.raise({1, 2, 3, 4});
    // An event raised while the object is inactive is neither noted nor answered.
    Object("Ear").SetActive(false);
    event.raise({});
    EXPECT_EQ(heard, "some none");
    EXPECT_THAT(device.openedAddresses, ElementsAre(HasSubstr("privacy"), HasSubstr("privacy")));
}

// Sets up a debug service with one command of three actions: one swaps the log provider, one keeps
// its text and one throws. The echo is written straight into the fixture's string, which belongs
// to the base and so outlives the service.
struct Console : FrameworkTest {
    struct LogsCommand : BaseDebugCommand {
        explicit LogsCommand(std::string& echo)
            : BaseDebugCommand(
                  "logs", {{"debug", [](auto&&...) { Log::SetLogProvider(DebugLogProvider::Instance()); }, "- here"},
                           {"echo", [&echo](const std::string& text, auto&, auto&) { echo = text; }, "TEXT"},
                           {"break", [](auto&&...) { throw core::Error("broken"); }, "- fails"}}) {}
    };

    Console() { locator.Add<DebugService>(&service); }

    // Clicks in one burst, then waits a little longer than the button's waiting period, so that
    // the next burst is counted from zero.
    void TapHiddenButton(int count) {
        for (int tap = 0; tap < count; ++tap) {
            Get<engine::Button>("Hidden").Clicked();
        }
        RunSeconds(HiddenDebugButtonController::DEBUG_PANEL_OPEN_WAITING_PERIOD + 0.1F);
    }

    DebugService service{locator, locator, {std::make_shared<LogsCommand>(heard)}};
};

TEST_F(Console, TheLastLineSaysWhatBecameOfACommand) {
    // Two kinds of failure are told apart. "logs" and "help" are known commands whose action is
    // missing, wrong or throws, while "Help" and a leading space match no command at all. The line
    // is reported as typed, with its spaces.
    const std::map<std::string, std::string> outcomes = {
        {"logs   echo  1:5 x ", ": Command logs   echo  1:5 x  executed successfully"},
        {"logs break", ": Command logs break failed"},
        {"logs", ": Command logs failed"},
        {"help extra", ": Command help extra failed"},
        {"Help", ": Failed to ParseAndExecute command Help"},
        {" help", ": Failed to ParseAndExecute command  help"}};
    for (const auto& [line, outcome] : outcomes) {
        service.ExecuteCommand(line);
        EXPECT_EQ(log->lines.back(), outcome);
    }
    // Spaces inside the text and the colon are kept, the ones around it are cut.
    EXPECT_EQ(heard, "1:5 x");
    EXPECT_THAT(log->warnings, Contains("Can't parse command action from string extra"));
}

TEST_F(Console, OpensByExactlyItsTapsAndShowsTheHelp) {
    device.extraAssets["templates/TestConsole.json"] = R"({"name": "Console",
        "components": {"RectTransform": {},
                       "DebugScreenController": {"executeButton": "Run", "consoleText": "Log"}},
        "children": [{"name": "Run", "components": {"RectTransform": {}, "Button": {}}},
                     {"name": "Log", "components": {"RectTransform": {}, "Text": {}}},
                     {"name": "Input", "components": {"RectTransform": {}, "TextInput": {"text": "Line"}},
                      "children": [{"name": "Line", "components": {"RectTransform": {}, "Text": {}}}]}]})";
    Start(R"({"components": {"Canvas": {}}, "children": [{"name": "Hidden",
        "components": {"RectTransform": {}, "Button": {},
                       "HiddenDebugButtonController": {"debugScreenPrefab": "TestConsole"}},
        "children": [{"name": "Count", "active": false, "components": {"RectTransform": {}, "Text": {}}}]}]})");
    Get<HiddenDebugButtonController>("Hidden").Init(&locator, scene, "");

    constexpr int TAPS = HiddenDebugButtonController::CLICKS_TO_OPEN_DEBUG_PANEL;
    // One tap too few and one too many must both leave the panel shut, so the count is judged
    // after the wait, not when the number is first reached.
    TapHiddenButton(TAPS - 1);
    TapHiddenButton(TAPS + 1);
    EXPECT_FALSE(scene->Find("Console"));
    TapHiddenButton(TAPS);

    // The screen trims the input before running it: ExecuteCommand would refuse the leading space.
    Get<engine::TextInput>("Input").SetText(" help ");
    Get<engine::Button>("Run").Clicked();
    RunFrames();
    // The outcome is logged last but stands at the top, so the panel shows the newest line first.
    EXPECT_THAT(Get<engine::Text>("Log").GetText(),
                testing::StartsWith(": Command help executed successfully\n: help  - list of all debug commands\n"
                                    "logs debug - here\nlogs echo TEXT\n"));
    Log::FlushLogs();
    RunFrames();
    EXPECT_EQ(Get<engine::Text>("Log").GetText(), "");
}

struct Lonely : Singleton<Lonely> {
    void OnEnableSingleton() override {}
    void OnDestroySingleton() override {}
};

using Toolkit = FrameworkTest;

TEST_F(Toolkit, ASingletonOutlivesScenesAndRivalsButNotItsOwnEnd) {
    Start();
    const auto first = scene->CreateChild("First")->AddComponent<Lonely>();
    EXPECT_EQ(Lonely::Instance(), first);
    // A second instance does not survive its creation, and the first stays in place.
    EXPECT_FALSE(scene->CreateChild("Rival")->AddComponent<Lonely>());
    // The singleton is not part of the scene's end. The next line relies on that, since it goes
    // through the first handle.
    scene->Destroy();
    first->Object().Destroy();
    // Once its own object is destroyed, asking for the instance does not create a new one until
    // the engine starts again.
    EXPECT_FALSE(Lonely::Instance());

    Start();
    // Nobody adds the component in this run: Instance creates its own object, named after the
    // type.
    EXPECT_THAT(Lonely::Instance()->Name(), testing::EndsWith("Lonely (Singleton)"));
}

TEST_F(Toolkit, TheDragThresholdOnlyGrowsWithTheDensity) {
    for (const auto& [dpi, threshold] : std::map<float, int>{{120, 10}, {320, 20}}) {
        // Set before the start so that the component finds the density when it begins. At 120 dpi
        // the threshold stays at 10 instead of shrinking; 320 dpi raises it to 20.
        device.screen.dpi = dpi;
        Start(R"({"components": {"DragThresholdTweaker": {}}})");
        RunFrames();
        EXPECT_EQ(engine::UISystem::Current().DragThreshold, threshold);
    }
}

TEST_F(Toolkit, AStatesParameterIsVariedEveryTwoSecondsAndClearedOnLeaving) {
    Start(R"({"children": [{"name": "Hero", "model": "heroes/scout", "components": {"Animator": {},
        "AnimatorRandomParams": {"state": "Idle", "paramName": "Mood", "paramVariants": [3]}}}]})");
    auto& animator = Get<engine::Animator>("Hero");
    // With a single variant the draw is certain, so just the timing is tested: nothing at 1.9
    // seconds, the value at 2.1.
    RunSeconds(1.9F);
    EXPECT_EQ(animator.GetInteger("Mood"), 0);
    RunSeconds(0.2F);
    EXPECT_EQ(animator.GetInteger("Mood"), 3);
    animator.Play("Attack");
    // Cleared by the change of state itself, with no frame in between.
    EXPECT_EQ(animator.GetInteger("Mood"), 0);
}

TEST_F(Toolkit, ASecureBoolSurvivesBeingSaved) {
    const JsonService json(locator);
    EXPECT_TRUE(json.FromJson<SecureBool>(json.ToJson(SecureBool(true), false)));
    // A plain "val" is not taken at its word: this record says true but loads as false.
    EXPECT_FALSE(json.FromJson<SecureBool>(R"({"_v": 6, "k": 6, "val": true})"));
}

} // namespace

} // namespace tarnwick::code
