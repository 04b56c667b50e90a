/*
 * Carries requests from the ad-type base class to the mediation SDK and the SDK's events back into
 * it. Each provider subscribes in AdTypeProviderSDKInit; from then on the load and show steps
 * start work whose outcome arrives through the event handlers. Interstitial and rewarded ads share
 * one show path and differ in the event that completes a request. The banner is created at init,
 * has no load step of its own, and lets its isBannerCreated flag gate hiding, moving and
 * measuring.
 */
#include "framework/ads/mediation/MediationAdTypeProviders.h"

#include "engine/Engine.h"
#include "framework/ads/AdLog.h"

namespace tarnwick::code {

namespace {

constexpr const char* AD_PLATFORM = "mediation";

} // namespace

engine::IAdMediationSdk& MediationSdk() {
    return engine::Engine::Current().GetDevice().GetSdk<engine::IAdMediationSdk>();
}

void BaseMediationAdTypeProvider::SubscribeToLoadsAndRevenue(engine::AdFormatEvents& events) {
    events.Loaded.Subscribe(this, [this](Unit, Info) { OnAdLoaded(); });
    events.LoadFailed.Subscribe(this, [this](Unit adUnit, const engine::AdError& error) {
        LogError(adUnit, error);
        OnAdLoadFailed();
    });
    events.RevenuePaid.Subscribe(this, &BaseMediationAdTypeProvider::OnAdRevenueEvent);
}

void BaseMediationAdTypeProvider::LogError(Unit adUnit, const engine::AdError& error) const {
    LogAds("BaseMediationAdTypeProvider:OnAdEventError, adUnit={}\ncode={}\nmessage={}\nloadFailureInfo={}", adUnit,
           error.code, error.message, error.loadFailureInfo);
}

void BaseMediationAdTypeProvider::LogStep(std::string_view step) const {
    // typeid of the dereferenced object gives the concrete class, so steps shared by the video
    // formats can be told apart in the log.
    LogAds("{}:{}, adUnit={}", TextOf(typeid(*this)), step, AdUnitId());
}

void BaseMediationAdTypeProvider::OnAdRevenueEvent(Unit adUnit, Info info) {
    // A payment without info, or with the SDK's marker for unknown revenue, is dropped so that the
    // marker is never reported as an amount.
    if (!info || engine::Approximately(static_cast<float>(info->revenue), engine::AdInfo::UNKNOWN_REVENUE)) {
        return;
    }
    LogAds("BaseMediationAdTypeProvider:OnAdRevenueEvent, adUnit={}, format={}, value={}", adUnit, info->adFormat,
           info->revenue);
    OnAdRevenuePaid(AnalyticsData{{"ad_platform", AD_PLATFORM},
                                  {"ad_source", info->networkName},
                                  {"ad_unit_name", info->adUnitIdentifier},
                                  {"ad_format", info->adFormat},
                                  {"value", info->revenue}});
}

void BaseMediationVideoAdTypeProvider::AdTypeProviderSDKInit() {
    LogStep("AdTypeProviderSDKInit");
    engine::AdFormatEvents& events = MediationSdk().EventsOf(format);
    SubscribeToLoadsAndRevenue(events);
    events.Displayed.Subscribe(this, [this](Unit, Info) { OnAdDisplayed(); });
    events.DisplayFailed.Subscribe(this, [this](Unit adUnit, const engine::AdError& error, Info) {
        LogError(adUnit, error);
        OnAdDisplayFailed();
    });
    // The call is virtual: for an interstitial it reaches the override that completes the request.
    events.Hidden.Subscribe(this, [this](Unit, Info) { OnAdHidden(); });
}

void BaseMediationVideoAdTypeProvider::AdTypeProviderSDKLoadAd() {
    LogStep("AdTypeProviderSDKLoadAd");
    MediationSdk().Load(format, AdUnitId());
}

void BaseMediationVideoAdTypeProvider::AdTypeProviderSDKShowAd() {
    LogStep("AdTypeProviderSDKShowAd");
    // Tested on every pass, so a request cancelled while its ad was loading ends here when the
    // load calls back.
    if (CheckIfAdCancelled()) {
        return;
    }
    if (MediationSdk().IsReady(format, AdUnitId())) {
        LogStep("AdTypeProviderSDKShowAd shows the ad that is ready");
        MediationSdk().Show(format, AdUnitId());
    } else {
        LogStep("AdTypeProviderSDKShowAd loads an ad first");
        // A successful load enters this method again, where the ad is normally ready and is shown;
        // a failed load fails the show request.
        LoadAd([this] { AdTypeProviderSDKShowAd(); }, [this] { OnShowAdFailed(); });
    }
}

void MediationInterstitialAdTypeProvider::OnAdHidden() {
    LogStep("OnAdHidden");
    // The base handles the closing first; the completion follows, since an interstitial has no
    // reward to wait for.
    BaseAdTypeProvider::OnAdHidden();
    LogStep("OnAdHidden calls the completion");
    OnShowAdCompleted();
}

void MediationRewardedAdTypeProvider::AdTypeProviderSDKInit() {
    BaseMediationVideoAdTypeProvider::AdTypeProviderSDKInit();
    MediationSdk().Rewarded.ReceivedReward.Subscribe(
        this, [this](Unit, const std::string& /*label*/, int /*amount*/, Info) { OnAdReceivedReward(); });
}

void MediationBannerAdTypeProvider::HideAd() const {
    LogStep("HideAd");
    if (isBannerCreated) {
        MediationSdk().HideBanner(AdUnitId());
    }
}

void MediationBannerAdTypeProvider::UpdateBannerPosition(engine::BannerPosition position) {
    LogStep("UpdateBannerPosition");
    if (isBannerCreated) {
        BannerPosition = position;
        MediationSdk().UpdateBannerPosition(AdUnitId(), position);
    }
}

engine::Rect MediationBannerAdTypeProvider::GetBannerLayout() const {
    LogStep("GetBannerLayout");
    return isBannerCreated ? MediationSdk().GetBannerLayout(AdUnitId()) : engine::Rect();
}

void MediationBannerAdTypeProvider::AdTypeProviderSDKInit() {
    LogStep("AdTypeProviderSDKInit");
    SubscribeToLoadsAndRevenue(MediationSdk().Banner);
    // Position and colour are read here, so both fields must be set before this step.
    // isBannerCreated stays false until the first show.
    MediationSdk().CreateBanner(AdUnitId(), BannerPosition);
    MediationSdk().SetBannerBackgroundColor(AdUnitId(), BannerBackgroundColor);
}

void MediationBannerAdTypeProvider::AdTypeProviderSDKLoadAd() {
    LogStep("AdTypeProviderSDKLoadAd has nothing to do, since the SDK loads banners by itself");
    // No load is started here that could end later, so the flag is cleared at once.
    isLoading = false;
}

void MediationBannerAdTypeProvider::AdTypeProviderSDKShowAd() {
    LogStep("AdTypeProviderSDKShowAd");
    if (!CheckIfAdCancelled()) {
        isBannerCreated = true;
        MediationSdk().ShowBanner(AdUnitId());
    }
}

} // namespace tarnwick::code
