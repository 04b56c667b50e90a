/*
 * Answers each request later through events, as a real SDK would, with delays and outcomes that a
 * test can set. A load marks its format as ready and reports it; Show uses that up, reports the
 * display and ends in Close, which pays the revenue, grants any reward and hides the ad. Delayed
 * steps run as routines on one host, so they advance only while the engine's clock does.
 */
#pragma once

#include "core/Task.h"
#include "engine/Engine.h"
#include "engine/scene/Waits.h"
#include "engine/sdk/IAdMediationSdk.h"

#include <set>

namespace tarnwick::test {

/// An ad SDK on the virtual clock. Left alone it loads and plays every ad to its end; a test makes it fail or stall.
class FakeAdMediationSdk final : public engine::IAdMediationSdk {
public:
    // STALL has no branch of its own: the request is recorded and no event follows. A stalled load
    // can still be ended with FinishLoad.
    enum class Outcome { SUCCEED, FAIL, STALL };
    using Format = engine::VideoAdFormat;

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void SetExtraParameter(const std::string& /*name*/, const std::string& /*value*/) override {}
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override { testDevices = ids; }
    void SetMuted(bool value) override { muted = value; }

    void InitializeSdk() override {
        if (!initializationStalls) {
            After(answerSeconds, [this] { Initialized(); });
        }
    }

    bool IsReady(Format format, const std::string& /*adUnit*/) const override { return ready.contains(format); }

    void Load(Format format, const std::string& adUnit) override {
        // Noted before the outcome is looked at, so failed and stalled loads count too and a test
        // can measure the gaps between retries.
        loadTimes.push_back(engine::Engine::Current().Time.RealTime);
        if (loads == Outcome::SUCCEED) {
            // The capture copies `adUnit`, as the caller's string may be gone when the delay is
            // over.
            After(answerSeconds, [=, this] { FinishLoad(format, adUnit); });
        } else if (loads == Outcome::FAIL) {
            After(answerSeconds, [=, this] { EventsOf(format).LoadFailed(adUnit, {204, "No fill"}); });
        }
    }

    /// Ends a load well; for one that has stalled.
    void FinishLoad(Format format, const std::string& adUnit = {}) {
        // Marked before the event, so that a handler which shows the ad at once finds it ready.
        ready.insert(format);
        EventsOf(format).Loaded(adUnit, InfoOf(format, adUnit));
    }

    void Show(Format format, const std::string& adUnit) override {
        // A loaded ad serves one Show, even one that fails or stalls; the format needs another
        // load to be ready again.
        ready.erase(format);
        shownUnits.push_back(adUnit);
        if (shows == Outcome::SUCCEED) {
            After(0, [=, this] { EventsOf(format).Displayed(adUnit, InfoOf(format, adUnit)); });
            // With the default times the ad closes 0.5 seconds after Show, whatever the handlers
            // of Displayed do.
            After(adSeconds, [=, this] { Close(format, adUnit); });
        } else if (shows == Outcome::FAIL) {
            After(0, [=, this] { EventsOf(format).DisplayFailed(adUnit, {500, "Cannot display"}, std::nullopt); });
        }
    }

    void CreateBanner(const std::string& adUnit, engine::BannerPosition position) override {
        bannerPosition = position;
        // Creating a banner loads it as well, so a banner's first Loaded or LoadFailed needs no
        // separate call. Banner loads are not added to `loadTimes`.
        LoadBanner(adUnit);
    }

    void LoadBanner(const std::string& adUnit) override {
        if (loads == Outcome::SUCCEED) {
            After(answerSeconds, [=, this] { Banner.Loaded(adUnit, std::nullopt); });
        } else if (loads == Outcome::FAIL) {
            After(answerSeconds, [=, this] { Banner.LoadFailed(adUnit, {204, "No fill"}); });
        }
    }

    void SetBannerBackgroundColor(const std::string& /*adUnit*/, engine::Color /*color*/) override {}
    void SetBannerAutoRefresh(const std::string& /*adUnit*/, bool /*on*/) override {}
    void ShowBanner(const std::string& /*adUnit*/) override { bannerVisible = true; }
    void HideBanner(const std::string& /*adUnit*/) override { bannerVisible = false; }
    void UpdateBannerPosition(const std::string& /*adUnit*/, engine::BannerPosition to) override {
        bannerPosition = to;
    }
    engine::Rect GetBannerLayout(const std::string& /*adUnit*/) const override { return bannerLayout; }
    void ShowConsentFlowForExistingUser() override { ++consentFlows; }
    void ShowMediationDebugger() override { ++debuggerViews; }

    // Outcomes and delays are read when a request is made, so a later change does not touch one
    // under way. `watchedToTheEnd` and `revenue` are read only when the events are raised, and may
    // still change while an ad plays.
    bool initializationStalls = false;
    Outcome loads = Outcome::SUCCEED;
    Outcome shows = Outcome::SUCCEED;
    bool watchedToTheEnd = true;
    float answerSeconds = 0.1F;
    float adSeconds = 0.5F;
    double revenue = 0.01;
    engine::Rect bannerLayout{{0, 0}, {1080, 150}};

    std::string sdkKey;
    std::vector<std::string> testDevices;
    bool muted = false;
    /// The real time of each load of a video ad.
    std::vector<double> loadTimes;
    std::vector<std::string> shownUnits;
    engine::BannerPosition bannerPosition{};
    bool bannerVisible = false;
    int consentFlows = 0;
    int debuggerViews = 0;

private:
    // The action is taken by value, so that it lives in the coroutine's own frame during the wait.
    static core::Task<> Wait(float seconds, core::Action action) {
        co_await engine::WaitRealSeconds(seconds);
        action();
    }

    void After(float seconds, core::Action action) { routines.Start(Wait(seconds, std::move(action))); }

    engine::AdInfo InfoOf(Format format, const std::string& adUnit) const {
        return {revenue, "FakeNetwork", adUnit, std::string(core::EnumName(format))};
    }

    void Close(Format format, const std::string& adUnit) {
        const engine::AdInfo info = InfoOf(format, adUnit);
        EventsOf(format).RevenuePaid(adUnit, info);
        // Only a rewarded ad watched to its end grants something. The reward comes before Hidden,
        // so a listener that settles the matter on Hidden already knows whether it was earned.
        if (format == Format::REWARDED && watchedToTheEnd) {
            Rewarded.ReceivedReward(adUnit, "reward", 1, info);
        }
        EventsOf(format).Hidden(adUnit, info);
    }

    std::set<Format> ready;
    // Declared last and so destroyed first, while the fields that its waiting actions use still
    // exist.
    core::RoutineHost routines{engine::Engine::FailureLogger("FakeAdMediationSdk")};
};

} // namespace tarnwick::test
