#pragma once

#include "framework/ads/BaseAdSettingsSO.h"

namespace tarnwick::code {

/// Loads and shows the ads of one ad unit, through three SDK steps that a derived class supplies.
class BaseAdTypeProvider : public core::Owner, public AdEvents {
public:
    /// An SDK that cannot be set up is a warning.
    virtual void Init(AdType type, std::string unitId, const BaseAdSettingsSO& settings);

    /// While a load runs, the show waits for it. Either callback may be empty.
    virtual void ShowAd(core::Action onComplete, core::Action onFail);

    /// Marks the current request as cancelled, and forgets the shows that wait for a load.
    void CancelAd();

    AdType Type() const { return adType; }
    const std::string& AdUnitId() const { return adUnitId; }

protected:
    virtual void AdTypeProviderSDKInit() = 0;

    /// Ends in OnAdLoaded or OnAdLoadFailed, unless it clears `isLoading` itself.
    virtual void AdTypeProviderSDKLoadAd() = 0;

    /// Shows, or loads first. Ends in OnShowAdCompleted or OnShowAdFailed, if in either.
    virtual void AdTypeProviderSDKShowAd() = 0;

    /// Does nothing, and drops the callbacks, while a load runs.
    void LoadAd(core::Action onComplete = {}, core::Action onFail = {});

    /// True once for a cancelled request.
    bool CheckIfAdCancelled();

    void OnAdLoaded();
    void OnAdLoadFailed();
    void OnAdDisplayed();
    void OnAdDisplayFailed();
    virtual void OnAdHidden();
    void OnAdRevenuePaid(const std::optional<AnalyticsData>& revenueData);
    void OnAdReceivedReward();
    void OnShowAdCompleted();
    void OnShowAdFailed();

    bool isLoading = false;

private:
    static constexpr std::int64_t NO_REQUEST = -1;

    void Trace(std::string_view step) const;

    const BaseAdSettingsSO* adSettings = nullptr;
    AdType adType = AdType::NONE;
    std::string adUnitId;
    core::Action onShowAdCompleted;
    core::Action onShowAdFailed;
    core::Action onLoadAdCompleted;
    core::Action onLoadAdFailed;
    core::Action postponedShows;
    std::int64_t adRequestId = 0;
    std::int64_t cancelledAdRequestId = NO_REQUEST;
};

} // namespace tarnwick::code
