#pragma once

#include "core/Signal.h"
#include "framework/analytics/AnalyticsParameters.h"

#include <optional>

namespace tarnwick::code {

enum class AdType { NONE, STARTUP, INTERSTITIAL, REWARDED, RESUMED, REWARDED_INTERSTITIAL, BANNER };

/// How far the current video ad has come.
enum class AdState { NONE, SHOW_ATTEMPTED, REQUESTED, LOADED, DISPLAYED, HIDDEN, ATTEMPT_FAILED, FAILED };

enum class AdFailedReason { PROVIDER_FAULT, NO_INTERNET };

/// What providers report of their ads.
struct AdEvents {
    core::Signal<AdType> AdLoaded;
    core::Signal<AdType> AdLoadFailed;
    core::Signal<AdType> AdDisplayed;
    core::Signal<AdType> AdDisplayFailed;
    core::Signal<AdType> AdHidden;
    core::Signal<AdType, const std::optional<AnalyticsData>&> AdRevenuePaid;
    core::Signal<AdType> AdReceivedReward;
};

} // namespace tarnwick::code
