#pragma once

#include "engine/sdk/IAdMediationSdk.h"
#include "platform/sdk/SdkView.h"

namespace tarnwick::platform {

/// Covers the screen with the game's own promotional card and counts down. An interstitial can be closed only after
/// that; a rewarded ad at any time. `onClosed` hears whether the countdown had ended.
SdkView OpenFullScreenAd(engine::VideoAdFormat format, std::function<void(bool watchedToEnd)> onClosed);

/// A strip across the safe area with an ad on it; hidden at first.
class BannerView {
public:
    BannerView();

    bool IsVisible() const { return view.Root().IsActiveSelf(); }
    void SetVisible(bool visible) const { view.Root().SetActive(visible); }
    void SetPosition(engine::BannerPosition position) const;
    void SetBackgroundColor(engine::Color color) const;
    /// Goes on to the next of the template's ads.
    void ShowNextAd();

    /// In pixels, also while it is hidden.
    engine::Rect Layout() const;

private:
    SdkView view{"BannerAd"};
    int shownAd = 0;
};

} // namespace tarnwick::platform
