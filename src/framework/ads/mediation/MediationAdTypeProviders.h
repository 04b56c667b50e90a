#pragma once

#include "engine/sdk/IAdMediationSdk.h"
#include "framework/ads/BaseAdTypeProvider.h"

namespace tarnwick::code {

/// The mediation SDK that the launcher installed on the device.
engine::IAdMediationSdk& MediationSdk();

/// Turns the events that all of the SDK's formats have into the steps of an ad-type provider.
class BaseMediationAdTypeProvider : public BaseAdTypeProvider {
protected:
    using Unit = engine::AdFormatEvents::Unit;
    using Info = engine::AdFormatEvents::Info;

    void SubscribeToLoadsAndRevenue(engine::AdFormatEvents& events);
    void LogError(Unit adUnit, const engine::AdError& error) const;
    void LogStep(std::string_view step) const;

private:
    void OnAdRevenueEvent(Unit adUnit, Info info);
};

/// A full-screen format: shows the ad that is ready, or loads one first.
class BaseMediationVideoAdTypeProvider : public BaseMediationAdTypeProvider {
protected:
    explicit BaseMediationVideoAdTypeProvider(engine::VideoAdFormat videoFormat) : format(videoFormat) {}

    void AdTypeProviderSDKInit() override;
    void AdTypeProviderSDKLoadAd() override;
    void AdTypeProviderSDKShowAd() override;

private:
    engine::VideoAdFormat format;
};

/// Completes a request when the ad is closed.
class MediationInterstitialAdTypeProvider : public BaseMediationVideoAdTypeProvider {
public:
    MediationInterstitialAdTypeProvider() : BaseMediationVideoAdTypeProvider(engine::VideoAdFormat::INTERSTITIAL) {}

private:
    void OnAdHidden() override;
};

/// Completes a request only when the reward is earned.
class MediationRewardedAdTypeProvider : public BaseMediationVideoAdTypeProvider {
public:
    MediationRewardedAdTypeProvider() : BaseMediationVideoAdTypeProvider(engine::VideoAdFormat::REWARDED) {}

private:
    void AdTypeProviderSDKInit() override;
};

/// The banner, which the SDK loads by itself. It cannot be hidden, moved or measured before it has been shown.
class MediationBannerAdTypeProvider : public BaseMediationAdTypeProvider {
public:
    void HideAd() const;
    void UpdateBannerPosition(engine::BannerPosition position);
    engine::Rect GetBannerLayout() const;

    engine::BannerPosition BannerPosition{};
    engine::Color BannerBackgroundColor;

private:
    void AdTypeProviderSDKInit() override;
    void AdTypeProviderSDKLoadAd() override;
    void AdTypeProviderSDKShowAd() override;

    bool isBannerCreated = false;
};

} // namespace tarnwick::code
