#pragma once

#include "framework/ads/AdTypes.h"
#include "shell/ui/loading/LoadingScreenController.h"

namespace tarnwick::engine {
class Image;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// The curtain that covers the wait for an ad, with a bar that fills as patience runs out. It reports a failed ad.
class AdsLoadingScreenController : public LoadingScreenController {
public:
    static constexpr const char* I18N_MESSAGE_POPUP_TEXT_AD_SHOW_FAILED_KEY = "message.popup.text.ad.show.failed";

    void Fields(core::FieldTable& fields) override;

protected:
    void BindToLoading() override;
    void OnFrame() override;

private:
    void ShowAdsLoadingScreen(code::AdType adType);
    void HideAdsLoadingScreen(code::AdType adType);
    void OnAdServiceInitStart(code::AdState state);
    void OnAdServiceInitFinish(code::AdState state);
    void OnAdFailed(code::AdType adType, code::AdFailedReason reason);

    core::Handle<engine::Image> progressIndicator;
    float maxWaitForAdSeconds = 0;
    double waitForAdStartTime = 0;
};

} // namespace tarnwick::vyk
