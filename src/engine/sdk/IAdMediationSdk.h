#pragma once

#include "core/Signal.h"
#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::engine {

enum class VideoAdFormat { INTERSTITIAL, REWARDED };
enum class BannerPosition { TOP_LEFT, TOP_CENTER, TOP_RIGHT, CENTERED, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT };

/// What is known of one served ad.
struct AdInfo {
    static constexpr double UNKNOWN_REVENUE = -1;

    double revenue = UNKNOWN_REVENUE;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
};

/// Why an ad could not be loaded or displayed.
struct AdError {
    int code = 0;
    std::string message;
    std::string loadFailureInfo;
};

/// The events of every ad unit of one format; each carries the unit first. A banner has only Loaded, LoadFailed and
/// RevenuePaid, and only a rewarded ad has ReceivedReward, with the reward's label and amount.
struct AdFormatEvents {
    using Unit = const std::string&;
    using Info = const std::optional<AdInfo>&;

    core::Signal<Unit, Info> Loaded;
    core::Signal<Unit, const AdError&> LoadFailed;
    core::Signal<Unit, Info> Displayed;
    core::Signal<Unit, const AdError&, Info> DisplayFailed;
    core::Signal<Unit, Info> Hidden;
    core::Signal<Unit, Info> RevenuePaid;
    core::Signal<Unit, const std::string&, int, Info> ReceivedReward;
};

/// What the game needs of an ad-mediation SDK. Outcomes come as events, on the main thread, and never inside the call
/// that asks for them.
class IAdMediationSdk {
public:
    /// The extra parameter that names a test device.
    static constexpr const char* TEST_DEVICE_PARAMETER = "test_device_hashed_id";

    virtual ~IAdMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetExtraParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) = 0;

    /// Initialized follows each call.
    virtual void InitializeSdk() = 0;
    virtual void SetMuted(bool muted) = 0;

    virtual bool IsReady(VideoAdFormat format, const std::string& adUnit) const = 0;
    virtual void Load(VideoAdFormat format, const std::string& adUnit) = 0;

    /// Uses the loaded ad up. A reward, if one is earned, comes before Hidden.
    virtual void Show(VideoAdFormat format, const std::string& adUnit) = 0;

    /// The banner loads and refreshes itself from now on, but stays hidden until it is shown.
    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnit, BannerPosition position) = 0;

    /// In pixels from the screen's bottom left corner.
    virtual Rect GetBannerLayout(const std::string& adUnit) const = 0;
    virtual void SetBannerAutoRefresh(const std::string& adUnit, bool on) = 0;
    virtual void LoadBanner(const std::string& adUnit) = 0;

    /// Asks a user who has already answered for their consent again.
    virtual void ShowConsentFlowForExistingUser() = 0;
    virtual void ShowMediationDebugger() = 0;

    AdFormatEvents& EventsOf(VideoAdFormat format) {
        return format == VideoAdFormat::REWARDED ? Rewarded : Interstitial;
    }

    core::Signal<> Initialized;
    AdFormatEvents Interstitial;
    AdFormatEvents Rewarded;
    AdFormatEvents Banner;
};

} // namespace tarnwick::engine
