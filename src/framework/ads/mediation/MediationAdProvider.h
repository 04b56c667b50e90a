#pragma once

#include "framework/ads/AdTrackingConsent.h"
#include "framework/ads/BaseAdProvider.h"
#include "framework/ads/mediation/MediationAdSettingsSO.h"
#include "framework/ads/mediation/MediationAdTypeProviders.h"

namespace tarnwick::code {

/// Serves ads through the device's mediation SDK. Without a provider for the banner, its operations only log.
class MediationAdProvider : public BaseAdProvider {
public:
    explicit MediationAdProvider(const MediationAdSettingsSO& settings,
                                 TypeProviders typeProviders = StandardTypeProviders());

    /// One for each of INTERSTITIAL, REWARDED and BANNER.
    static TypeProviders StandardTypeProviders();

    void Init(core::Action onComplete, bool muted) override;
    void SetAdMuted(bool muted) override;
    void ShowVideoAd(AdType adType, core::Action onComplete, core::Action onFail) override;
    void ShowBannerAd() override;
    void HideBannerAd() override;

    void UpdateBannerPosition(engine::BannerPosition position);

    /// In pixels; empty until the banner has been shown.
    engine::Rect GetBannerLayout() const;
    void ToggleBannerAutoRefresh(bool on);
    void RefreshBanner();

private:
    void OnSdkInitialized();
    void InitAdTypeProviders() override;
    core::Handle<MediationBannerAdTypeProvider> BannerFor(std::string_view operation) const;

    const MediationAdSettingsSO& mediationSettings;
};

/// The SDK asks for consent by itself as it starts, so all that is left to do is to have it ask again.
class MediationAdTrackingConsentProvider : public EmptyAdTrackingConsentProvider {
public:
    void ResetConsent() override { MediationSdk().ShowConsentFlowForExistingUser(); }
};

} // namespace tarnwick::code
