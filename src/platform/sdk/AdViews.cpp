/*
 * Shows the two kinds of ad: a full-screen card with a countdown, and a banner strip that cycles
 * through its template's ads. Opening a card starts a routine that ticks once per real second and
 * at zero sets a flag it shares with the Close handler. That handler reads the flag at the moment
 * of the tap, so the caller hears whether the countdown had run out.
 */
#include "platform/sdk/AdViews.h"

#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tarnwick::platform {

namespace {

constexpr int INTERSTITIAL_SECONDS = 3;
constexpr int REWARDED_SECONDS = 5;

/// In real time, since the game may have stopped its own.
core::Task<> CountDown(SdkView ad, bool rewarded, std::shared_ptr<bool> ended) {
    for (int left = rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS; left > 0; --left) {
        ad.SetText("Countdown", SdkText(rewarded ? "sdk.ad.rewardIn" : "sdk.ad.closeIn", {std::to_string(left)}));
        auto second = engine::WaitRealSeconds(1);
        co_await second;
        // The view can be closed during the wait. Its parts are gone then, so the routine ends
        // here, before the next SetText, and `ended` stays false.
        if (!ad.IsOpen()) {
            co_return;
        }
    }
    *ended = true;
    ad.Part("Countdown").SetActive(false);
    ad.Part("Earned").SetActive(rewarded);
    ad.Part("Close").SetActive(true);
}

// Gives the anchor fractions, x from the left and y from the bottom: TOP_LEFT yields {0, 1} and
// BOTTOM_CENTER {0.5, 0}. A position in neither list of an axis lands on 0.5.
engine::Vec2 ShareOfScreen(engine::BannerPosition position) {
    using enum engine::BannerPosition;
    const auto share = [position](auto low, auto high) {
        const auto isIn = [position](auto side) { return std::ranges::count(side, position) > 0; };
        return isIn(low) ? 0.0F : (isIn(high) ? 1.0F : 0.5F);
    };
    return {share(std::array{TOP_LEFT, BOTTOM_LEFT}, std::array{TOP_RIGHT, BOTTOM_RIGHT}),
            share(std::array{BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT}, std::array{TOP_LEFT, TOP_CENTER, TOP_RIGHT})};
}

} // namespace

SdkView OpenFullScreenAd(engine::VideoAdFormat format, std::function<void(bool)> onClosed) {
    const bool rewarded = format == engine::VideoAdFormat::REWARDED;
    const auto ended = std::make_shared<bool>(false);
    SdkView ad("FullScreenAd");
    ad.Part("Close").SetActive(rewarded);
    ad.CloseOn("Close", [ended, onClosed = std::move(onClosed)] { onClosed(*ended); });
    StartSdkRoutine(CountDown(ad, rewarded, ended));
    return ad;
}

BannerView::BannerView() {
    SetVisible(false);
}

void BannerView::SetPosition(engine::BannerPosition position) const {
    const engine::Vec2 share = ShareOfScreen(position);
    // The strip keeps its full width and moves only up or down; the ads within it move only
    // sideways.
    view.Part("Strip").GetComponent<engine::RectTransform>()->SetAnchors({{0, share.y}, {1, share.y}});
    view.Part("Ads").GetComponent<engine::RectTransform>()->SetAnchors({{share.x, 0}, {share.x, 1}});
}

void BannerView::SetBackgroundColor(engine::Color color) const {
    view.Part("Strip").GetComponent<engine::Image>()->Tint = color;
}

void BannerView::ShowNextAd() {
    const engine::SceneObject& ads = view.Part("Ads");
    ads.Child(shownAd).SetActive(false);
    // Wraps at the end: with three children, 2 is followed by 0. The template needs at least one
    // child under "Ads", or the remainder has no divisor.
    shownAd = (shownAd + 1) % ads.ChildCount();
    ads.Child(shownAd).SetActive(true);
}

engine::Rect BannerView::Layout() const {
    return view.Part("Strip").GetComponent<engine::RectTransform>()->ScreenRect().value_or(engine::Rect{});
}

} // namespace tarnwick::platform
