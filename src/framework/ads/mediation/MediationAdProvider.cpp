/*
 * Connects the ad provider interface to a mediation SDK. Init configures the SDK and starts it,
 * and the SDK's Initialized signal later completes the initialisation. Video requests go to the
 * type provider for their ad type. Banner calls first look up the banner provider through
 * BannerFor and do nothing, apart from a log line, when there is none.
 */
#include "framework/ads/mediation/MediationAdProvider.h"

#include "framework/ads/AdLog.h"

namespace tarnwick::code {

// The same settings are passed twice: the base class sees the general part, while
// mediationSettings keeps the banner and test device fields within reach.
MediationAdProvider::MediationAdProvider(const MediationAdSettingsSO& settings, TypeProviders typeProviders)
    : BaseAdProvider(settings, std::move(typeProviders)), mediationSettings(settings) {}

BaseAdProvider::TypeProviders MediationAdProvider::StandardTypeProviders() {
    return {{AdType::INTERSTITIAL, std::make_shared<MediationInterstitialAdTypeProvider>()},
            {AdType::REWARDED, std::make_shared<MediationRewardedAdTypeProvider>()},
            {AdType::BANNER, std::make_shared<MediationBannerAdTypeProvider>()}};
}

void MediationAdProvider::Init(core::Action onComplete, bool muted) {
    LogAds("MediationAdProvider:Init");
    BaseAdProvider::Init(std::move(onComplete), muted);
    engine::IAdMediationSdk& sdk = MediationSdk();
    // Unsubscribing first keeps a single subscription when Init runs again; otherwise one signal
    // could call OnSdkInitialized twice.
    sdk.Initialized.Unsubscribe(this);
    // Subscribed before InitializeSdk, so that a signal raised during that call is not missed.
    sdk.Initialized.Subscribe(this, &MediationAdProvider::OnSdkInitialized);
    sdk.SetSdkKey(Settings.SdkKey);
    // An empty identifier leaves the test device settings of the SDK untouched.
    if (const std::string& testDevice = mediationSettings.DebugDeviceAdId; !testDevice.empty()) {
        LogAds("MediationAdProvider:Init, debugDeviceAdId = {}", testDevice);
        sdk.SetExtraParameter(engine::IAdMediationSdk::TEST_DEVICE_PARAMETER, testDevice);
        sdk.SetTestDeviceAdvertisingIdentifiers({testDevice});
    }
    // Comes last, so that the key and the test device are in place when the SDK starts.
    sdk.InitializeSdk();
}

void MediationAdProvider::OnSdkInitialized() {
    LogAds("MediationAdProvider:OnSdkInitialized");
    FinishInit();
}

void MediationAdProvider::InitAdTypeProviders() {
    // The position and colour are handed over before the base class initialises the type
    // providers, so the banner has them from the start of its own set-up.
    if (const auto banner = BannerFor("InitAdTypeProviders")) {
        banner->BannerPosition = mediationSettings.BannerPosition;
        banner->BannerBackgroundColor = mediationSettings.BannerBackgroundColor;
    }
    BaseAdProvider::InitAdTypeProviders();
}

void MediationAdProvider::SetAdMuted(bool muted) {
    BaseAdProvider::SetAdMuted(muted);
    MediationSdk().SetMuted(muted);
}

void MediationAdProvider::ShowVideoAd(AdType adType, core::Action onComplete, core::Action onFail) {
    LogAds("MediationAdProvider:ShowVideoAd, adType = {}", adType);
    // The check guards the lookup below, whose result is used without a test. When it fails,
    // neither callback runs.
    if (IsAbleToShowAdType(adType)) {
        ProviderOf(adType)->ShowAd(std::move(onComplete), std::move(onFail));
    } else {
        LogAds("MediationAdProvider:ShowVideoAd, ad provider is unable to show ad type {}!", adType);
    }
}

void MediationAdProvider::ShowBannerAd() {
    if (const auto banner = BannerFor("ShowBannerAd")) {
        // Both callbacks are empty because this call has no caller waiting for a result.
        banner->ShowAd({}, {});
    }
}

void MediationAdProvider::HideBannerAd() {
    if (const auto banner = BannerFor("HideBannerAd")) {
        banner->HideAd();
    }
}

void MediationAdProvider::UpdateBannerPosition(engine::BannerPosition position) {
    if (const auto banner = BannerFor("UpdateBannerPosition")) {
        banner->UpdateBannerPosition(position);
    }
}

engine::Rect MediationAdProvider::GetBannerLayout() const {
    const auto banner = BannerFor("GetBannerLayout");
    // Without a banner the result is a default Rect, so callers need no separate check before
    // asking.
    return banner ? banner->GetBannerLayout() : engine::Rect();
}

void MediationAdProvider::ToggleBannerAutoRefresh(bool on) {
    if (const auto banner = BannerFor("ToggleBannerAutoRefresh")) {
        // Goes directly to the SDK, which knows the banner by its ad unit identifier.
        MediationSdk().SetBannerAutoRefresh(banner->AdUnitId(), on);
    }
}

void MediationAdProvider::RefreshBanner() {
    if (const auto banner = BannerFor("RefreshBanner")) {
        // This bypasses LoadAd of the type provider, so the call itself does not set isLoading and
        // takes no callbacks.
        MediationSdk().LoadBanner(banner->AdUnitId());
    }
}

// The operation name serves only the log line, which is written whether or not a banner exists.
// The handle may be empty, so callers must test it before use.
core::Handle<MediationBannerAdTypeProvider> MediationAdProvider::BannerFor(std::string_view operation) const {
    auto banner = ProviderOf<MediationBannerAdTypeProvider>(AdType::BANNER);
    LogAds("MediationAdProvider:{}{}", operation, banner ? "" : ", ad provider is unable to show banner ads!");
    return banner;
}

} // namespace tarnwick::code
