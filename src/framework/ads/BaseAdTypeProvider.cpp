/*
 * Keeps the books for loading and showing one ad unit, around SDK steps that a derived class fills
 * in. A show either goes straight to the SDK step or, while isLoading is set, waits in
 * postponedShows until the load ends. The derived class reports back through the On... methods,
 * which release the stored callbacks and raise the events. Init has to come first, because it
 * supplies the settings that OnAdHidden requires.
 */
#include "framework/ads/BaseAdTypeProvider.h"

#include "core/Handle.h"
#include "framework/ads/AdLog.h"
#include "framework/util/Actions.h"

namespace tarnwick::code {

void BaseAdTypeProvider::Init(AdType type, std::string unitId, const BaseAdSettingsSO& settings) {
    adType = type;
    adUnitId = std::move(unitId);
    // Only the address is kept, so the settings must outlive this object.
    adSettings = &settings;
    Trace("Init,");
    try {
        AdTypeProviderSDKInit();
    } catch (const std::exception& error) {
        Log::Warning("Cannot initialize {}, exception:{}", TextOf(typeid(*this)), error.what());
    }
    if (settings.LoadAdOnAdTypeProviderInit) {
        LoadAd();
    }
}

void BaseAdTypeProvider::ShowAd(core::Action onComplete, core::Action onFail) {
    LogAds("BaseAdTypeProvider:ShowAd, adType={},adUnit={}, onComplete={}, onFail={}", adType, adUnitId,
           onComplete != nullptr, onFail != nullptr);
    if (isLoading) {
        LogAds("Ad is loading, postpone ShowAd to onLoadAdCompleted");
        // The replay goes through ShowAd again, so the request number rises only when a show
        // really starts.
        Append(postponedShows, [this, onComplete, onFail] { ShowAd(onComplete, onFail); });
        return;
    }
    onShowAdCompleted = std::move(onComplete);
    onShowAdFailed = std::move(onFail);
    // The first show gets number 1. Cancelling it stores 1, so the check matches; a second show
    // gets 2 and is untouched by that older cancel.
    ++adRequestId;
    AdTypeProviderSDKShowAd();
}

// This stops neither a running load nor a show already handed to the SDK. The mark takes effect
// only where a derived class asks CheckIfAdCancelled.
void BaseAdTypeProvider::CancelAd() {
    Trace("CancelAd, ad has been cancelled!");
    cancelledAdRequestId = adRequestId;
    postponedShows = nullptr;
}

void BaseAdTypeProvider::LoadAd(core::Action onComplete, core::Action onFail) {
    Trace("LoadAd,");
    if (isLoading) {
        LogAds("Ad is still loading, do nothing");
        return;
    }
    onLoadAdCompleted = std::move(onComplete);
    onLoadAdFailed = std::move(onFail);
    // Set before the SDK step, which may report its result before it returns; set afterwards, the
    // flag would stay true with no load running.
    isLoading = true;
    AdTypeProviderSDKLoadAd();
}

bool BaseAdTypeProvider::CheckIfAdCancelled() {
    if (adRequestId != cancelledAdRequestId) {
        Trace("CheckIfAdCancelled, ad has NOT been cancelled!");
        return false;
    }
    Trace("CheckIfAdCancelled, ad has been cancelled!");
    // Forgetting the number makes the next check for the same request answer false.
    cancelledAdRequestId = NO_REQUEST;
    return true;
}

void BaseAdTypeProvider::OnAdLoaded() {
    LogAds("BaseAdTypeProvider:OnAdLoaded, adType={},adUnit={},callback={}", adType, adUnitId,
           onLoadAdCompleted != nullptr);
    // Cleared before the callbacks run, or a waiting show would find the flag set and postpone
    // itself again.
    isLoading = false;
    CallOnce(onLoadAdCompleted);
    CallOnce(postponedShows);
    // An SDK that reports ads loaded but never ready must not keep one request loading for ever.
    onLoadAdCompleted = nullptr;
    AdLoaded(adType);
}

void BaseAdTypeProvider::OnAdLoadFailed() {
    Trace("OnAdLoadFailed,");
    isLoading = false;
    // The service asks again if it still wants the ad; a load that the SDK repeats by itself must not show one.
    onLoadAdCompleted = nullptr;
    postponedShows = nullptr;
    CallOnce(onLoadAdFailed);
    AdLoadFailed(adType);
}

void BaseAdTypeProvider::OnAdDisplayed() {
    Trace("OnAdDisplayed,");
    AdDisplayed(adType);
}

// Raises the event alone. The failure callback of the show runs only through OnShowAdFailed.
void BaseAdTypeProvider::OnAdDisplayFailed() {
    Trace("OnAdDisplayFailed,");
    AdDisplayFailed(adType);
}

void BaseAdTypeProvider::OnAdHidden() {
    Trace("OnAdHidden,");
    AdHidden(adType);
    if (core::Require(adSettings).LoadNextAdAfterAdShown) {
        // If a handler of AdHidden has already started a load, this call does nothing.
        LoadAd();
    }
}

void BaseAdTypeProvider::OnAdRevenuePaid(const std::optional<AnalyticsData>& revenueData) {
    LogAds("BaseAdTypeProvider:OnAdRevenuePaid, adType={}, adUnit={}, revenueData={}", adType, adUnitId,
           revenueData.has_value());
    AdRevenuePaid(adType, revenueData);
}

// The reward itself completes the show, whether or not the ad has been hidden yet.
void BaseAdTypeProvider::OnAdReceivedReward() {
    Trace("OnAdReceivedReward,");
    AdReceivedReward(adType);
    OnShowAdCompleted();
}

void BaseAdTypeProvider::OnShowAdCompleted() {
    LogAds("BaseAdTypeProvider:OnShowAdCompleted");
    CallOnce(onShowAdCompleted);
}

void BaseAdTypeProvider::OnShowAdFailed() {
    LogAds("BaseAdTypeProvider:OnShowAdFailed");
    CallOnce(onShowAdFailed);
}

void BaseAdTypeProvider::Trace(std::string_view step) const {
    LogAds("BaseAdTypeProvider:{} adType={},adUnit={}", step, adType, adUnitId);
}

} // namespace tarnwick::code
