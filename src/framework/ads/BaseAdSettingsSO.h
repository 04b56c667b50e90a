#pragma once

#include "core/DataAsset.h"
#include "framework/ads/AdTypes.h"
#include "framework/pair/Pair.h"

namespace tarnwick::code {

/// The ad unit that serves one type of ad.
struct AdUnitSettings {
    void Fields(core::FieldTable& fields) { fields("adType", adType)("adUnitId", adUnitId); }

    AdType adType = AdType::NONE;
    std::string adUnitId;
};

/// The ad units for each application identifier.
using AdUnitTable = std::vector<Pair<std::string, std::vector<AdUnitSettings>>>;

/// How patiently ads are loaded, how often they are shown, and where they come from.
class BaseAdSettingsSO : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override {
        fields("maxAdLoadingAttempts", MaxAdLoadingAttempts)("maxWaitForAdSeconds", MaxWaitForAdSeconds);
        fields("minTimeBetweenAdsSeconds", MinTimeBetweenAdsSeconds);
        fields("adStatusUpdatePeriodSeconds", AdStatusUpdatePeriodSeconds);
        fields("loadAdOnAdTypeProviderInit", LoadAdOnAdTypeProviderInit);
        fields("loadNextAdAfterAdShown", LoadNextAdAfterAdShown)("sdkKey", SdkKey);
        fields("iosAdUnitSettings", IosAdUnitSettings)("androidAdUnitSettings", AndroidAdUnitSettings);
    }

    int MaxAdLoadingAttempts = 0;

    /// On the scaled game clock.
    int MaxWaitForAdSeconds = 0;
    int MinTimeBetweenAdsSeconds = 0;

    /// In real time.
    float AdStatusUpdatePeriodSeconds = 0;
    bool LoadAdOnAdTypeProviderInit = false;
    bool LoadNextAdAfterAdShown = false;
    std::string SdkKey;
    AdUnitTable IosAdUnitSettings;

    /// The table that is read, on every platform.
    AdUnitTable AndroidAdUnitSettings;
};

} // namespace tarnwick::code
