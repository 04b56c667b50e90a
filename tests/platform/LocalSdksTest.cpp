/*
 * Drives the local ads, store and analytics through a running engine, with taps and simulated
 * seconds in place of a player. The fixture installs them, starts a scene with one purchase button
 * and writes what they raise into one list, which the ad and purchase tests compare in order. Each
 * of the three has a State that a test switches to make it work, fail, stall or go offline. The
 * analytics tests look instead at the answers of a worker thread and at the file on disk.
 */
#include "platform/sdk/LocalSdks.h"

#include "engine/sdk/SdkTexts.h"
#include "engine/sdk/StorePurchaseButton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/ads/AdShowingStrategies.h"
#include "framework/ads/BaseAdService.h"
#include "framework/ads/mediation/MediationAdProvider.h"
#include "framework/locator/SimpleLocator.h"
#include "platform/sdk/LocalAnalytics.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

namespace tarnwick::platform {
namespace {

using engine::VideoAdFormat;
using testing::ElementsAre;
using testing::IsEmpty;

/// The stand-ins above a scene that is one big purchase button, with a record of what they raise.
class StandIns : public test::EngineTest, public core::Owner {
protected:
    // The member initialisers run before this body, so the SDKs are already installed when the
    // scene with its purchase button starts.
    StandIns() {
        Start(R"({"components": {"Canvas": {}}, "children": [{"name": "Shop", "components": {
            "RectTransform": {"anchor": "stretch"}, "Button": {}, "StorePurchaseButton": {}}}]})");
        auto& button = Get<engine::StorePurchaseButton>("Shop");
        button.ProductId = "coins";
        button.PurchaseCompleted.Subscribe(this, [this](const auto& id) { heard.push_back("bought " + id); });
        button.PurchaseFailed.Subscribe(this, [this](auto&, auto why) { heard.emplace_back(core::EnumName(why)); });

        Record(sdks.ads.Initialized, "initialised");
        // All three ad formats write the same words into one list, so the list does not tell which
        // format an event came from.
        for (auto* events : {&sdks.ads.Interstitial, &sdks.ads.Rewarded, &sdks.ads.Banner}) {
            Record(events->Loaded, "loaded");
            Record(events->LoadFailed, "load failed");
            Record(events->Displayed, "displayed");
            Record(events->DisplayFailed, "display failed");
            Record(events->RevenuePaid, "paid");
            Record(events->ReceivedReward, "reward");
            Record(events->Hidden, "hidden");
        }
    }

    // Runs as the initialiser of sdks, so it may use only what the base classes have set up, such
    // as the device. The catalogue is put among the assets before the SDKs are installed.
    LocalSdks Install() {
        device.extraAssets["sdk/store_catalog.json"] =
            R"({"coins": {"price": 1.5, "title": "A bag of coins", "icon": "icons/pack_coin_medium"}})";
        return InstallLocalSdks(device);
    }

    // The subscriber takes arguments of any number and type and drops them, so one helper serves
    // signals with different signatures. Only the name is kept.
    template <class Signal> void Record(Signal& signal, const char* name) {
        signal.Subscribe(this, [this, name](auto&&...) { heard.emplace_back(name); });
    }

    // Empties the list as it returns it, so the next call reports only newer events. Events raised
    // before this call but not yet taken are included.
    std::vector<std::string> HeardAfter(float seconds) {
        RunSeconds(seconds);
        return std::exchange(heard, {});
    }

    // Looks in the scene that holds the ads and dialogs, apart from the game's own. The handle is
    // empty when nothing has that name, but the scene itself must exist.
    core::Handle<engine::SceneObject> Shown(std::string_view name) const {
        return engine->Scenes.Find("OutsideServices")->Find(name);
    }

    /// False when no finger can reach that button.
    bool Press(std::string_view name) {
        // The object must exist, as the handle is dereferenced unchecked. A false result therefore
        // means that it is there but cannot be touched.
        const auto point = engine::UISystem::Current().FindTouchPoint(*Shown(name));
        if (point) {
            Tap(*point);
        }
        return point.has_value();
    }

    // Leaves the ad open about one second into its run, with the list empty. Callers count their
    // own waiting on top of that second.
    void LoadAndShow(VideoAdFormat format) {
        sdks.ads.Load(format, "unit");
        EXPECT_THAT(HeardAfter(1), ElementsAre("loaded"));
        EXPECT_TRUE(sdks.ads.IsReady(format, "unit"));
        sdks.ads.Show(format, "unit");
        // Show uses up the loaded ad at once, yet its events come only in later frames, not from
        // within the call.
        EXPECT_FALSE(sdks.ads.IsReady(format, "unit"));
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_THAT(HeardAfter(1), ElementsAre("displayed", "paid"));
    }

    // Half of the 540 by 1170 screen. The purchase button is stretched over the whole scene, so a
    // tap here hits it unless something lies on top.
    static constexpr engine::Vec2 MIDDLE{270, 585};
    LocalSdks sdks = Install();
    std::vector<std::string> heard;
};

TEST_F(StandIns, AnInterstitialHoldsTheScreenUntilItsCountdownEnds) {
    // The game's time stands still, and the ad must still load, count down and close.
    engine->Time.TimeScale = 0;
    LoadAndShow(VideoAdFormat::INTERSTITIAL);
    EXPECT_FALSE(Press("Close"));
    // The tap must stop at the ad: had it reached the purchase button underneath, the store's
    // dialog would be open.
    Tap(MIDDLE);
    EXPECT_FALSE(Shown("StoreDialog"));

    // Together with the second in LoadAndShow, the ad has now been up for about four seconds.
    RunSeconds(3);
    EXPECT_TRUE(Press("Close"));
    EXPECT_THAT(HeardAfter(1), ElementsAre("hidden"));
}

TEST_F(StandIns, ARewardedAdPaysOnlyWhenItIsWatchedToTheEnd) {
    LoadAndShow(VideoAdFormat::REWARDED);
    EXPECT_TRUE(Press("Close"));
    // Closed after about one second, the ad pays nothing, not even in the ten seconds that follow.
    EXPECT_THAT(HeardAfter(10), ElementsAre("hidden"));

    LoadAndShow(VideoAdFormat::REWARDED);
    RunSeconds(5);
    EXPECT_TRUE(Press("Close"));
    // The list covers the five seconds of watching as well as the one after closing, so what is
    // checked is that the reward comes before the end of the ad, after about six seconds in all.
    EXPECT_THAT(HeardAfter(1), ElementsAre("reward", "hidden"));
}

TEST_F(StandIns, AdsCanFailAndStallAndEndWithTheEngine) {
    for (const auto condition : {Condition::FAILING, Condition::OFFLINE}) {
        sdks.ads.State = condition;
        sdks.ads.Load(VideoAdFormat::REWARDED, "unit");
        sdks.ads.Show(VideoAdFormat::REWARDED, "unit");
        // Nothing is ready when Show is called, and its failure is heard ahead of the failure of
        // the earlier Load.
        EXPECT_THAT(HeardAfter(1), ElementsAre("display failed", "load failed"));
    }

    // A stall holds requests back without failing them. Ten seconds pass in silence, and once the
    // state is WORKING both answers arrive in the order of the requests.
    sdks.ads.State = Condition::STALLED;
    sdks.ads.InitializeSdk();
    sdks.ads.Load(VideoAdFormat::REWARDED, "unit");
    EXPECT_THAT(HeardAfter(10), IsEmpty());
    sdks.ads.State = Condition::WORKING;
    EXPECT_THAT(HeardAfter(1), ElementsAre("initialised", "loaded"));

    // Starting the engine anew drops the request that is still open, and the ad that was loaded
    // before is no longer ready.
    sdks.ads.InitializeSdk();
    Start();
    EXPECT_THAT(HeardAfter(1), IsEmpty());
    EXPECT_FALSE(sdks.ads.IsReady(VideoAdFormat::REWARDED, "unit"));
}

// Puts the game's own ad service on top of the local ads. The callbacks of ShowVideoAd and the
// reasons from AdFailed go into one list, so a result shows both what was reported and what was
// not.
TEST_F(StandIns, TheGamesAdServiceShowsTheirAdsAndHearsHowTheyEnd) {
    code::MediationAdSettingsSO settings;
    settings.SdkKey = "key";
    settings.MaxAdLoadingAttempts = 2;
    settings.MaxWaitForAdSeconds = 20;
    settings.AndroidAdUnitSettings = {
        {device.info.identifier, {{code::AdType::INTERSTITIAL, "full"}, {code::AdType::REWARDED, "reward"}}}};
    code::SimpleLocator locator;
    int refusals = 0;
    code::BaseAdService service(locator, settings, std::make_shared<code::MediationAdProvider>(settings),
                                std::make_shared<code::SimpleAttemptCountingAdShowingStrategy>(refusals), nullptr,
                                nullptr, true);
    service.Init({});
    RunSeconds(1);
    std::vector<std::string> ends;
    service.AdFailed.Subscribe(this,
                               [&](code::AdType, code::AdFailedReason why) { ends.emplace_back(core::EnumName(why)); });
    const auto show = [&](code::AdType type, float watchSeconds) {
        service.ShowVideoAd(
            type, [&] { ends.emplace_back("complete"); }, [&] { ends.emplace_back("fail"); });
        RunSeconds(watchSeconds);
        // When no ad came up there is no button, and Press would dereference an empty handle.
        if (Shown("Close")) {
            Press("Close");
        }
        RunSeconds(1);
        return std::exchange(ends, {});
    };

    EXPECT_THAT(show(code::AdType::INTERSTITIAL, 6), ElementsAre("complete"));
    EXPECT_THAT(show(code::AdType::REWARDED, 6), ElementsAre("complete"));
    // Leaving a rewarded ad after one second calls neither callback and gives no reason.
    EXPECT_THAT(show(code::AdType::REWARDED, 1), IsEmpty());
    sdks.ads.State = Condition::FAILING;
    // A failure is told through AdFailed alone; the fail callback would have added a second entry.
    EXPECT_THAT(show(code::AdType::REWARDED, 10), ElementsAre("PROVIDER_FAULT"));
    sdks.ads.State = Condition::STALLED;
    // The 25 seconds outlast the 20 of MaxWaitForAdSeconds, after which the service gives up.
    EXPECT_THAT(show(code::AdType::INTERSTITIAL, 25), ElementsAre("NO_INTERNET"));
}

TEST_F(StandIns, TheBannerHasALayoutAndRefreshesOnlyWhileItIsSeen) {
    device.screen.safeArea.min.y = 20;
    sdks.ads.CreateBanner("unit", engine::BannerPosition::BOTTOM_CENTER);
    // While hidden, the banner loads once and neither pays nor refreshes, even in 40 seconds.
    EXPECT_THAT(HeardAfter(40), ElementsAre("loaded"));

    sdks.ads.ShowBanner("unit");
    // The banner is as wide as the screen and 66 high, and it stands on the lower edge of the safe
    // area: from 20 to 86.
    EXPECT_EQ(sdks.ads.GetBannerLayout("unit"), (engine::Rect{{0, 20}, {540, 86}}));
    // Being seen pays at once for the loaded banner; within the 30 seconds one refresh loads and
    // pays again.
    EXPECT_THAT(HeardAfter(30), ElementsAre("paid", "loaded", "paid"));

    sdks.ads.UpdateBannerPosition("unit", engine::BannerPosition::TOP_LEFT);
    // At the top it keeps its height of 66, from 1104 to 1170, and the full width even in a corner
    // position.
    EXPECT_EQ(sdks.ads.GetBannerLayout("unit"), (engine::Rect{{0, 1104}, {540, 1170}}));
    sdks.ads.SetBannerAutoRefresh("unit", false);
    EXPECT_THAT(HeardAfter(40), IsEmpty());
}

TEST_F(StandIns, TheDebuggerShowsTheAnswerToTheConsentDialog) {
    sdks.ads.ShowConsentFlowForExistingUser();
    EXPECT_TRUE(Press("Decline"));
    sdks.ads.ShowMediationDebugger();

    // The slash leads to the child Value of the object Consent.
    EXPECT_EQ(Shown("Consent/Value")->GetComponent<engine::Text>()->GetText(), "No");
    EXPECT_TRUE(Press("Accept"));
    EXPECT_FALSE(Shown("Panel"));
}

TEST_F(StandIns, APurchaseIsConfirmedCancelledOrRefused) {
    // For a player who reads German, as German writes money.
    engine->System<engine::SdkTexts>().Translate = [](const std::string& key, const auto& parameters) {
        // The price text gets the finished number as its first parameter. The separator inside
        // that number is asked for under a key of its own, so 1.5 becomes "1,50" first and then
        // gets its currency sign.
        return key == "sdk.store.price" ? parameters.at(0) + "\u00A0$"
                                        : (key.ends_with("decimalSeparator") ? "," : key);
    };
    EXPECT_EQ(sdks.store.FindProduct("coins").value().localizedPriceText, "1,50\u00A0$");
    // The tap opens the store's dialog through the purchase button, and the named button then
    // answers it.
    const auto answer = [this](std::string_view button) {
        Tap(MIDDLE);
        EXPECT_TRUE(Press(button));
    };
    answer("Accept");
    answer("Decline");
    // A failing store still shows its dialog; the payment is refused after the player accepts.
    sdks.store.State = Condition::FAILING;
    answer("Accept");
    // An unknown product is refused without a dialog, so there is nothing to answer after the tap.
    Get<engine::StorePurchaseButton>("Shop").ProductId = "unknown";
    Tap(MIDDLE);
    // The product is still unknown here, yet the reason is STORE_UNAVAILABLE: being offline comes
    // first.
    sdks.store.State = Condition::OFFLINE;
    Tap(MIDDLE);

    EXPECT_THAT(heard, ElementsAre("bought coins", "USER_CANCELLED", "PAYMENT_DECLINED", "PRODUCT_UNAVAILABLE",
                                   "STORE_UNAVAILABLE"));
    EXPECT_FALSE(sdks.store.FindProduct("coins"));
}

// Both parameters are references kept in the coroutine, so the store and the string must live
// until the routine has ended. An error of the initialisation surfaces at the co_await and is
// turned into its text.
core::Task<> InitialiseStore(engine::IStoreSdk& store, std::string& outcome) {
    try {
        auto initialisation = store.InitializeServices("production");
        co_await initialisation;
        outcome = "ready";
    } catch (const core::Error& error) {
        outcome = error.what();
    }
}

TEST_F(StandIns, TheStoreWaitsOutAStallAndIsUnreachableOnlyOffline) {
    auto& host = Get<engine::StorePurchaseButton>("Shop");
    // FAILING still ends in "ready", since it concerns payments and not the initialisation.
    const std::tuple<Condition, const char*, const char*> cases[] = {
        {Condition::WORKING, "working", "ready"},
        {Condition::FAILING, "failing", "ready"},
        {Condition::OFFLINE, "offline", "The store's services cannot be reached"}};
    for (const auto& [condition, name, outcome] : cases) {
        SCOPED_TRACE(name);
        // Every round begins stalled. In the second round the store has been ready once already,
        // and it must again say that it is not.
        sdks.store.State = Condition::STALLED;
        std::string heardOutcome;
        const auto initialisation = host.StartRoutine(InitialiseStore(sdks.store, heardOutcome));
        RunSeconds(10);
        EXPECT_TRUE(initialisation.IsRunning());
        EXPECT_FALSE(sdks.store.IsInitialized());

        sdks.store.State = condition;
        RunFrames(2);
        EXPECT_EQ(heardOutcome, outcome);
        EXPECT_EQ(sdks.store.IsInitialized(), condition != Condition::OFFLINE);
    }
}

TEST_F(StandIns, TheAnalyticsCheckAnswersFromAWorker) {
    std::vector<engine::DependencyStatus> answers;
    for (const auto condition : {Condition::WORKING, Condition::STALLED, Condition::FAILING}) {
        sdks.analytics.State = condition;
        // The id is captured when the lambda is built, on the calling thread, so the callback can
        // tell that it runs on another one.
        sdks.analytics.CheckAndFixDependencies([&, caller = std::this_thread::get_id()](auto status) {
            EXPECT_NE(std::this_thread::get_id(), caller);
            answers.push_back(status);
        });
        // The callback appends to a plain vector without a lock, so the check has to be over
        // before the next one starts and before the answers are read.
        sdks.analytics.FinishCheck();
    }
    // Three checks give two answers, because the stalled one never calls back.
    EXPECT_THAT(answers, ElementsAre(engine::DependencyStatus::AVAILABLE, engine::DependencyStatus::UNAVAILABLE));
}

TEST_F(StandIns, TheAnalyticsFileKeepsTheNewestWholeLinesBelowItsLimit) {
    const std::string file = device.info.dataFolder + "analytics.jsonl";
    for (int event = 0; event < 150; ++event) {
        // Each line takes about 10,000 bytes, so 150 of them come to about 1.5 million and old
        // lines have to go on the way.
        sdks.analytics.LogEvent("filler", {{"text", std::string(9973, 'x')}});
        ASSERT_LT(std::filesystem::file_size(file), 1'000'000);
    }
    sdks.analytics.LogEvent("last", {{"z", std::int64_t{3}}, {"a", 0.5}, {"m", "\"\n"}});

    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    // Making room must not empty the file: at least 50 lines stay, and the first of them is cut at
    // its beginning, not in its middle.
    ASSERT_GT(lines.size(), 49);
    EXPECT_TRUE(lines.front().starts_with(R"({"event":"filler")"));
    // Parameters keep the order of the call instead of being sorted, and the line break is escaped
    // so that an event stays on one line.
    EXPECT_EQ(lines.back(), R"({"event":"last","parameters":{"z":3,"a":0.5,"m":"\"\n"}})");
}

TEST_F(StandIns, AnythingButAFileInTheAnalyticsPlaceCostsOneWarningAndNeverHoldsTheGame) {
    const std::filesystem::path file = device.info.dataFolder + "analytics.jsonl";
    const std::filesystem::path other = device.info.dataFolder + "other";
    const std::filesystem::path gone = device.info.dataFolder + "gone";
    std::ofstream(other) << "theirs";
    // Opening a pipe for writing can block until someone reads from it, and a device would swallow
    // the events, so neither may be opened like a plain file.
    const std::vector<std::pair<std::string, std::function<void()>>> standIns{
        {"pipe", [&file] { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"folder", [&file] { std::filesystem::create_directory(file); }},
        {"device", [&file] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"link to a file", [&file, &other] { std::filesystem::create_symlink(other, file); }},
        {"link that leads nowhere", [&file, &gone] { std::filesystem::create_symlink(gone, file); }},
    };
    for (const auto& [standIn, make] : standIns) {
        SCOPED_TRACE(standIn);
        // Removes a link itself and not what it leads to, so the file "other" lasts through all
        // rounds.
        std::filesystem::remove_all(file);
        make();
        LocalAnalytics analytics(device);
        analytics.LogEvent("first", {});
        analytics.LogEvent("second", {});
        // Two events give one warning, which names the path.
        EXPECT_THAT(device.TakeConsole(engine::Severity::WARNING), ElementsAre(testing::HasSubstr(file)));
        std::string theirs;
        std::getline(std::ifstream(other), theirs);
        EXPECT_EQ(theirs, "theirs");
        // The dangling link must not have been followed to create its target.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(gone)));
    }
}

} // namespace
} // namespace tarnwick::platform
