/*
 * Runs the ad service against a fake mediation SDK and a simulated provider, and the analytics
 * service against fake analytics SDKs. The ad tests choose how the SDK behaves, ask for an ad, let
 * the engine's time run, and compare the events heard, in order, as one string. Failures appear in
 * it under the name of their reason. Settings that shape the start must be changed before
 * InitMediation() or InitSimulation(), as these build the service.
 */
#include "framework/FrameworkTest.h"
#include "framework/ads/BaseAdService.h"
#include "framework/ads/debug/DebugAdProvider.h"
#include "framework/ads/mediation/MediationAdProvider.h"
#include "framework/analytics/SdkAnalyticsProvider.h"
#include "framework/network/NetworkReachability.h"
#include "support/FakeAdMediationSdk.h"
#include "support/FakeAnalyticsSdk.h"

namespace tarnwick::code {

namespace {

using Outcome = test::FakeAdMediationSdk::Outcome;
using testing::DoubleNear;

// Holds the SDK, the settings and one service at a time. The fake SDK is installed before the
// engine starts, and the limits are small enough to run through: three load attempts, and 20
// seconds of waiting for an ad.
struct Ads : FrameworkTest {
    Ads() {
        device.InstallSdk<engine::IAdMediationSdk>(sdk);
        Start();
        settings.MaxAdLoadingAttempts = 3;
        settings.MaxWaitForAdSeconds = 20;
        settings.AdStatusUpdatePeriodSeconds = 0.25F;
        // The first entry belongs to another application and comes first on purpose: a lookup that
        // ignored the identifier would find the unit "wrong".
        settings.AndroidAdUnitSettings = {
            {"another.game", {{AdType::INTERSTITIAL, "wrong"}}},
            {device.info.identifier,
             {{AdType::INTERSTITIAL, "full"}, {AdType::REWARDED, "reward"}, {AdType::BANNER, "strip"}}}};
    }

    // Replaces any earlier service and subscribes to the new one, so a test may call it
    // repeatedly. `refusals` is read here, and a later change to it has no effect on the strategy
    // already made.
    void Build(std::shared_ptr<BaseAdProvider> provider) {
        service = std::make_unique<BaseAdService>(locator, settings, std::move(provider),
                                                  std::make_shared<SimpleAttemptCountingAdShowingStrategy>(refusals),
                                                  nullptr, std::make_shared<SimpleNetworkReachabilityProvider>(), true);
        service->AdRequested.Subscribe(&listener, Note("requested"));
        service->AdDisplayed.Subscribe(&listener, Note("displayed"));
        service->AdHidden.Subscribe(&listener, Note("hidden"));
        service->AdRevenuePaid.Subscribe(&listener,
                                         [this](AdType, const AnalyticsData& record) { revenue.push_back(record); });
        service->AdFailed.Subscribe(
            &listener, [this](AdType, AdFailedReason reason) { Note(std::string(core::EnumName(reason)))(); });
    }

    void InitMediation() {
        Build(std::make_shared<MediationAdProvider>(settings));
        service->Init({});
        RunSeconds(0.5F);
    }

    void InitSimulation(bool showsSucceed) {
        Build(std::make_shared<DebugAdProvider>(settings, DebugAdProvider::StandardTypeProviders(3), 3, showsSucceed));
        service->Init({});
        RunSeconds(3.1F);
    }

    /// Asks for an ad, and tells what happened within that time.
    std::string Show(AdType adType, float seconds) {
        // No test expects "onFail", so a call of that callback would show up as a difference in
        // the compared strings.
        service->ShowVideoAd(adType, Note("complete"), Note("onFail"));
        RunSeconds(seconds);
        return TakeHeard();
    }

    std::shared_ptr<test::FakeAdMediationSdk> sdk = std::make_shared<test::FakeAdMediationSdk>();
    MediationAdSettingsSO settings;
    // How many requests the strategy turns down before it lets an ad through; with 0 each one is
    // due.
    int refusals = 0;
    std::unique_ptr<BaseAdService> service;
    std::vector<AnalyticsData> revenue;
};

TEST_F(Ads, AnInterstitialCompletesWhenClosedAndReportsItsRevenue) {
    InitMediation();
    EXPECT_TRUE(sdk->muted);
    // 25 seconds go beyond the 20 of the longest wait, so a timeout still running after the ad was
    // closed would be heard as well.
    EXPECT_EQ(Show(AdType::INTERSTITIAL, 25), "requested displayed hidden complete");
    EXPECT_THAT(revenue, ElementsAre(AnalyticsData{{"ad_platform", "mediation"},
                                                   {"ad_source", "FakeNetwork"},
                                                   {"ad_unit_name", "full"},
                                                   {"ad_format", "INTERSTITIAL"},
                                                   {"value", 0.01}}));
    // An ad whose revenue is unknown adds no record, so the count stays at the one from before.
    sdk->revenue = engine::AdInfo::UNKNOWN_REVENUE;
    Show(AdType::INTERSTITIAL, 2);
    EXPECT_EQ(revenue.size(), 1U);
}

TEST_F(Ads, ARewardedAdCompletesOnlyWhenWatched) {
    InitMediation();
    // The reward completes before the ad is closed, whereas an interstitial completes after it. An
    // ad that isn't watched to the end is hidden without completing.
    EXPECT_EQ(Show(AdType::REWARDED, 2), "requested displayed complete hidden");
    sdk->watchedToTheEnd = false;
    EXPECT_EQ(Show(AdType::REWARDED, 2), "requested displayed hidden");
}

TEST_F(Ads, FailedLoadsBackOffAndLeaveTheCompletionToTheHandler) {
    InitMediation();
    sdk->loads = Outcome::FAIL;
    EXPECT_EQ(Show(AdType::INTERSTITIAL, 25), "requested requested requested PROVIDER_FAULT");
    ASSERT_EQ(sdk->loadTimes.size(), 3U);
    // The pause doubles from about 2 to about 4 seconds. The ranges, 1.99 to 2.31 and 3.99 to
    // 4.31, leave room for the status being looked at only every 0.25 seconds.
    EXPECT_THAT(sdk->loadTimes[1] - sdk->loadTimes[0], DoubleNear(2.15, 0.16));
    EXPECT_THAT(sdk->loadTimes[2] - sdk->loadTimes[1], DoubleNear(4.15, 0.16));

    // A load that ends after the last failure must not bring up an ad. The completion is still
    // held for the handler of the failure, who may release it; the second call finds nothing left
    // to run.
    sdk->FinishLoad(engine::VideoAdFormat::INTERSTITIAL);
    EXPECT_THAT(sdk->shownUnits, IsEmpty());
    service->CallOnVideoAdShownCallback();
    service->CallOnVideoAdShownCallback();
    EXPECT_EQ(heard, "complete");
}

TEST_F(Ads, AFailedDisplayIsRetried) {
    InitMediation();
    sdk->shows = Outcome::FAIL;
    EXPECT_EQ(Show(AdType::INTERSTITIAL, 1), "requested");
    sdk->shows = Outcome::SUCCEED;
    // Show() has already taken the first "requested", so the one expected below is a second
    // request, made by the service itself after the failed display.
    RunSeconds(3);
    EXPECT_EQ(heard, "requested displayed hidden complete");
}

TEST_F(Ads, WithoutANetworkNothingIsAskedForUntilItReturns) {
    InitMediation();
    device.reachability = engine::Reachability::NONE;
    // The wait runs out after 20 seconds without the SDK being asked, hence no "requested". The
    // next request is left at 19 seconds, just within its limit, and is then served once the
    // network is back.
    EXPECT_EQ(Show(AdType::REWARDED, 21), "NO_INTERNET");
    EXPECT_EQ(Show(AdType::REWARDED, 19), "");
    device.reachability = engine::Reachability::MOBILE_DATA;
    RunSeconds(5);
    EXPECT_EQ(heard, "requested displayed complete hidden");
}

TEST_F(Ads, ARequestThatTimedOutIsNotShownWhenItsLoadEnds) {
    sdk->loads = Outcome::STALL;
    // The stalled load is the request's own, and then one that it has to wait behind.
    for (const bool preload : {false, true}) {
        settings.LoadAdOnAdTypeProviderInit = preload;
        InitMediation();
        // A wait that runs out is reported as NO_INTERNET, even though the network is there.
        EXPECT_EQ(Show(AdType::INTERSTITIAL, 21), "requested NO_INTERNET");
        sdk->FinishLoad(engine::VideoAdFormat::INTERSTITIAL);
        RunSeconds(2);
        EXPECT_EQ(TakeHeard(), "");
        // New loads would still stall, so this ad can only be the one whose load ended too late
        // for the request before. It was kept, and serves this one.
        EXPECT_EQ(Show(AdType::INTERSTITIAL, 2), "requested displayed hidden complete");
    }
}

TEST_F(Ads, TheLastAttemptEndsInTheAdOrInAFailureButNeverInBoth) {
    settings.MaxAdLoadingAttempts = 1;
    settings.AdStatusUpdatePeriodSeconds = 0;
    InitMediation();
    EXPECT_EQ(Show(AdType::INTERSTITIAL, 2), "requested displayed hidden complete");

    sdk->loads = Outcome::STALL;
    EXPECT_EQ(Show(AdType::INTERSTITIAL, 1), "requested");
    // A failure for the rewarded unit arrives while the interstitial is still loading, and then
    // that load succeeds. With a single attempt allowed, the request must end once: the failure is
    // heard, and no ad follows it.
    sdk->Rewarded.LoadFailed("reward", {204, "No fill"});
    RunSeconds(1);
    sdk->FinishLoad(engine::VideoAdFormat::INTERSTITIAL);
    RunSeconds(2);
    EXPECT_EQ(heard, "PROVIDER_FAULT");
}

TEST_F(Ads, ARequestDuringInitialisationIsServedOnce) {
    Build(std::make_shared<MediationAdProvider>(settings));
    service->Init(Note("ready"));
    // No time passes between Init() and this request, so it comes before the provider is ready. It
    // must wait for that, and a single revenue record shows that it wasn't served a second time.
    EXPECT_EQ(Show(AdType::INTERSTITIAL, 2), "ready requested displayed hidden complete");
    EXPECT_EQ(revenue.size(), 1U);
}

TEST_F(Ads, AnAdThatIsNotDueOrNotOfferedCompletesAtOnce) {
    refusals = 1;
    InitMediation();
    // There is no unit for STARTUP in the settings, so the request completes without an ad. It
    // doesn't use up the refusal either: the first interstitial below is still turned down.
    EXPECT_EQ(Show(AdType::STARTUP, 0), "complete");
    // The second round shows that the strategy counts its refusals afresh after an ad was shown.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Show(AdType::INTERSTITIAL, 0), "complete");
        EXPECT_EQ(Show(AdType::INTERSTITIAL, 2), "requested displayed hidden complete");
    }
}

TEST_F(Ads, TheBannerHasALayoutOnceShownAndLeavesTheStateAlone) {
    settings.BannerPosition = engine::BannerPosition::BOTTOM_CENTER;
    InitMediation();
    const auto provider = service->AdProvider().Cast<MediationAdProvider>();
    EXPECT_EQ(sdk->bannerPosition, settings.BannerPosition);
    // The banner's position reaches the SDK at the start, but its layout stays empty until it is
    // shown.
    EXPECT_EQ(provider->GetBannerLayout(), engine::Rect());

    service->AdLoaded.Subscribe(&listener, Note("loaded"));
    service->ShowBannerAd();
    provider->RefreshBanner();
    provider->RefreshBanner();
    RunSeconds(1);
    EXPECT_EQ(heard, "loaded loaded");
    // Banner loads are announced through AdLoaded, but the state follows the video ads and must
    // not move.
    EXPECT_EQ(service->CurrentAdState(), AdState::NONE);
    EXPECT_EQ(provider->GetBannerLayout(), sdk->bannerLayout);
    EXPECT_TRUE(sdk->bannerVisible);
    service->HideBannerAd();
    EXPECT_FALSE(sdk->bannerVisible);
}

TEST_F(Ads, AnUnlistedApplicationIsAWarning) {
    // The last entry is the one for this device; a space after its key is enough to make the
    // lookup miss.
    settings.AndroidAdUnitSettings.back().k += " ";
    InitMediation();
    EXPECT_THAT(log->warnings, Contains(HasSubstr("platform settings cannot be found")));
}

TEST_F(Ads, TheSimulatedProviderGoesThroughEveryOutcome) {
    InitSimulation(true);
    // A simulated load takes about three seconds: after 2.9 only the request is heard, and 0.2
    // later the ad has come and gone.
    EXPECT_EQ(Show(AdType::REWARDED, 2.9F), "requested");
    RunSeconds(0.2F);
    EXPECT_EQ(TakeHeard(), "displayed hidden complete");
    EXPECT_THAT(revenue, IsEmpty());

    InitSimulation(false);
    EXPECT_EQ(Show(AdType::INTERSTITIAL, 25), "requested requested requested PROVIDER_FAULT");

    InitSimulation(true);
    // Changed after the service was built, and still obeyed. The wait ends after 1 second with a
    // failure, and the simulated ad is displayed all the same when its three seconds are over.
    settings.MaxWaitForAdSeconds = 1;
    EXPECT_EQ(Show(AdType::INTERSTITIAL, 4), "requested NO_INTERNET displayed hidden complete");
    device.reachability = engine::Reachability::NONE;
    EXPECT_EQ(Show(AdType::INTERSTITIAL, 4), "NO_INTERNET");
}

TEST_F(Ads, AnyShownAdRestartsTheQuietPeriod) {
    const auto minute = core::TimeSpan::FromSeconds(60);
    SimpleTimePeriodAdShowingStrategy strategy(minute);
    device.ShiftUtc(minute);
    // Exactly a minute is not enough; the period has to be exceeded, as the smallest step beyond
    // it shows. Rewarded ads don't wait for it, but showing one starts it again for interstitials.
    EXPECT_FALSE(strategy.NeedToShowAd(AdType::INTERSTITIAL));
    EXPECT_TRUE(strategy.NeedToShowAd(AdType::REWARDED));
    device.ShiftUtc({1});
    EXPECT_TRUE(strategy.NeedToShowAd(AdType::INTERSTITIAL));
    strategy.OnAdShown(AdType::REWARDED);
    EXPECT_FALSE(strategy.NeedToShowAd(AdType::INTERSTITIAL));
}

using Analytics = FrameworkTest;

TEST_F(Analytics, EventsAreTypedAndReachOnlyAnAvailableSdk) {
    test::FakeAnalyticsSdk broken;
    broken.status = engine::DependencyStatus::UNAVAILABLE;
    test::FakeAnalyticsSdk slow;
    slow.checkStalls = true;
    const AnalyticsService service(
        {std::make_shared<SdkAnalyticsProvider>(broken), std::make_shared<SdkAnalyticsProvider>(slow)});

    // Sent while the check of the slow SDK is unfinished, so neither SDK receives it, then or
    // later. The service logs it nonetheless, as the last expectation shows.
    service.SendEvent("early", AnalyticsParameters::NAME, "RaidBasics");
    slow.FinishCheck();
    service.SendEvent("fight", {{"row", 3}, {"share", 0.5F}, {"won", true}, {"id", 7U}});

    using Parameter = engine::AnalyticsParameter;
    EXPECT_THAT(broken.events, IsEmpty());
    ASSERT_EQ(slow.events.size(), 1U);
    // Signed integers and fractions stay numbers, while a bool and an unsigned value are passed on
    // as text, "True" and "7".
    EXPECT_THAT(slow.events[0].parameters, ElementsAre(Parameter{"row", 3}, Parameter{"share", 0.5},
                                                       Parameter{"won", "True"}, Parameter{"id", "7"}));
    EXPECT_THAT(log->lines, Contains("Analytics: AnalyticsService:SendEvent Sending analytics event early\n"
                                     "AnalyticsService:SendEvent parameter \"name: RaidBasics\""));
}

} // namespace

} // namespace tarnwick::code
