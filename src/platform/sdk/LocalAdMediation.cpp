/*
 * Plays an ad-mediation service inside the game. Initializing, loading and showing a video are
 * answered through AnswerLater, whose routine waits out a short delay and any stall before it
 * raises the event. Loaded ads, banners, open views and the impression count sit in a Session that
 * belongs to the current engine, while settings and consent stay in the object itself. A video
 * goes from Load through Show to Display; a banner goes from CreateBanner to LoadBanner and is
 * paid for once it is both loaded and visible.
 */
#include "platform/sdk/LocalAdMediation.h"

#include "engine/scene/Waits.h"
#include "platform/sdk/AdViews.h"

namespace tarnwick::platform {

using engine::VideoAdFormat;

namespace {

constexpr float INITIALIZATION_SECONDS = 0.1F;
constexpr float LOAD_SECONDS = 0.3F;
constexpr float BANNER_REFRESH_SECONDS = 30;

/// In US dollars for each ad that is seen.
constexpr double BANNER_REVENUE = 0.0004;
constexpr double INTERSTITIAL_REVENUE = 0.008;
constexpr double REWARDED_REVENUE = 0.015;

constexpr const char* NETWORK = "Local";
const engine::AdError NO_NETWORK{1, "There is no network", "The device is offline"};
const engine::AdError NO_FILL{2, "No ad is available", "The local network has no fill"};
const engine::AdError CANNOT_DISPLAY{3, "The ad is not loaded, is broken, or would cover another", ""};

engine::AdInfo VideoInfo(VideoAdFormat format, const std::string& adUnit) {
    const double revenue = format == VideoAdFormat::REWARDED ? REWARDED_REVENUE : INTERSTITIAL_REVENUE;
    return {revenue, NETWORK, adUnit, std::string(core::EnumName(format))};
}

engine::AdInfo BannerInfo(const std::string& adUnit) {
    return {BANNER_REVENUE, NETWORK, adUnit, "BANNER"};
}

// Reads the state through a pointer, so that a change made during the wait counts; the pointer
// must outlive the routine.
core::Task<> AnswerAfterStall(const Condition* state, float seconds, core::Action answer) {
    const engine::Clock* clock = &engine::Engine::Current().Time;
    const double due = clock->RealTime + seconds;
    // Both conditions have to hold in the same check. An answer due after 0.3 seconds in a stall
    // that ends after 2 seconds comes at 2, not at 2.3.
    auto wait = engine::WaitUntil([=] { return clock->RealTime >= due && *state != Condition::STALLED; });
    co_await wait;
    answer();
}

} // namespace

struct LocalAdMediation::BannerSlot {
    BannerView view;
    // Governs the timed refreshes alone; a direct call of LoadBanner loads regardless.
    bool autoRefresh = true;
    /// An ad has loaded and has not been seen yet.
    bool unpaid = false;
};

/// What ends with the engine: an application that starts again on the same device has no ads loaded.
struct LocalAdMediation::Session {
    bool initialized = false;
    std::set<std::pair<VideoAdFormat, std::string>> loaded;
    std::map<std::string, BannerSlot> banners;
    SdkView fullScreenAd;
    SdkView consentDialog;
    int impressions = 0;
};

LocalAdMediation::Session& LocalAdMediation::CurrentSession() {
    // Looked up at each use, so that a handler works on the engine that is current when it runs.
    return engine::Engine::Current().System<Session>();
}

LocalAdMediation::BannerSlot* LocalAdMediation::FindBanner(const std::string& adUnit) {
    auto& banners = CurrentSession().banners;
    const auto found = banners.find(adUnit);
    return found == banners.end() ? nullptr : &found->second;
}

void LocalAdMediation::SetExtraParameter(const std::string& name, const std::string& value) {
    // Only ever switches the flag on: a later empty value does not take it back.
    isTestDevice |= name == TEST_DEVICE_PARAMETER && !value.empty();
}

void LocalAdMediation::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) {
    isTestDevice |= !identifiers.empty();
}

void LocalAdMediation::InitializeSdk() {
    // Only a stall holds this back; FAILING and OFFLINE still initialize, and show themselves when
    // an ad is loaded.
    AnswerLater(INITIALIZATION_SECONDS, [this] {
        CurrentSession().initialized = true;
        Initialized();
    });
}

void LocalAdMediation::AnswerLater(float seconds, core::Action answer) const {
    StartSdkRoutine(AnswerAfterStall(&State, seconds, std::move(answer)));
}

bool LocalAdMediation::FailsToLoad(const engine::AdFormatEvents& events, const std::string& adUnit) const {
    // Judged when the answer is due, not when the load was requested. A missing network takes
    // precedence: a FAILING service on a device without a route reports NO_NETWORK, not NO_FILL.
    const bool offline = State == Condition::OFFLINE ||
                         engine::Engine::Current().GetDevice().GetReachability() == engine::Reachability::NONE;
    if (!offline && State != Condition::FAILING) {
        return false;
    }
    events.LoadFailed(adUnit, offline ? NO_NETWORK : NO_FILL);
    return true;
}

bool LocalAdMediation::IsReady(VideoAdFormat format, const std::string& adUnit) const {
    return CurrentSession().loaded.contains({format, adUnit});
}

void LocalAdMediation::Load(VideoAdFormat format, const std::string& adUnit) {
    AnswerLater(LOAD_SECONDS, [this, format, adUnit] {
        if (!FailsToLoad(EventsOf(format), adUnit)) {
            // A set, so loading the same unit twice before a Show keeps one ad, although Loaded is
            // raised both times.
            CurrentSession().loaded.emplace(format, adUnit);
            EventsOf(format).Loaded(adUnit, VideoInfo(format, adUnit));
        }
    });
}

void LocalAdMediation::Show(VideoAdFormat format, const std::string& adUnit) {
    // The ad is used up at the call, before the answer. A second Show of the same unit without
    // another Load therefore fails, and an ad whose display fails has to be loaded again as well.
    const bool wasLoaded = CurrentSession().loaded.erase({format, adUnit}) > 0;
    AnswerLater(0, [this, format, adUnit, wasLoaded] {
        // The other conditions are read at the answer, since the state may have changed or another
        // ad may have opened since the call.
        if (wasLoaded && State != Condition::FAILING && !CurrentSession().fullScreenAd.IsOpen()) {
            Display(format, adUnit);
        } else {
            EventsOf(format).DisplayFailed(adUnit, CANNOT_DISPLAY, std::nullopt);
        }
    });
}

void LocalAdMediation::Display(VideoAdFormat format, const std::string& adUnit) {
    const engine::AdInfo info = VideoInfo(format, adUnit);
    CurrentSession().fullScreenAd = OpenFullScreenAd(format, [this, format, adUnit, info](bool watchedToEnd) {
        // The reward comes before Hidden, so a listener that resumes the game on Hidden already
        // has it. A rewarded ad closed early raises Hidden alone.
        if (format == VideoAdFormat::REWARDED && watchedToEnd) {
            Rewarded.ReceivedReward(adUnit, "reward", 1, info);
        }
        EventsOf(format).Hidden(adUnit, info);
    });
    ++CurrentSession().impressions;
    EventsOf(format).Displayed(adUnit, info);
    EventsOf(format).RevenuePaid(adUnit, info);
}

void LocalAdMediation::CreateBanner(const std::string& adUnit, engine::BannerPosition position) {
    // try_emplace leaves an existing banner as it is, so creating it again merely moves it. Only a
    // new entry loads and starts the refresh routine; otherwise a second call would leave two
    // routines refreshing one banner.
    const auto [entry, isNew] = CurrentSession().banners.try_emplace(adUnit);
    entry->second.view.SetPosition(position);
    if (isNew) {
        LoadBanner(adUnit);
        StartSdkRoutine(KeepBannerFresh(adUnit));
    }
}

// Takes the unit by value, because the routine outlives the call that started it. The banner's
// entry must exist by then.
core::Task<> LocalAdMediation::KeepBannerFresh(std::string adUnit) {
    // The reference stays valid across the waits: a std::map does not move its entries when others
    // are added, and no banner is taken out of it.
    const BannerSlot& banner = *FindBanner(adUnit);
    while (true) {
        auto interval = engine::WaitRealSeconds(BANNER_REFRESH_SECONDS);
        co_await interval;
        // A turn that finds the banner hidden or the refresh switched off is skipped, not made up
        // for: a banner hidden at 30 seconds and shown at 31 is next refreshed at about 60.
        if (banner.autoRefresh && banner.view.IsVisible()) {
            LoadBanner(adUnit);
        }
    }
}

void LocalAdMediation::LoadBanner(const std::string& adUnit) {
    AnswerLater(LOAD_SECONDS, [this, adUnit] {
        BannerSlot* banner = FindBanner(adUnit);
        // FailsToLoad has already raised LoadFailed when it returns true. The ad on display and
        // `unpaid` are then left alone.
        if (banner != nullptr && !FailsToLoad(Banner, adUnit)) {
            banner->view.ShowNextAd();
            banner->unpaid = true;
            Banner.Loaded(adUnit, BannerInfo(adUnit));
            // A banner on screen is paid for right after Loaded; a hidden one stays unpaid until
            // ShowBanner.
            PayForBannerIfSeen(adUnit);
        }
    });
}

void LocalAdMediation::PayForBannerIfSeen(const std::string& adUnit) {
    BannerSlot& banner = *FindBanner(adUnit);
    // Visibility is tested first, so a hidden banner keeps its `unpaid` mark. The exchange clears
    // the mark as it reads it, so each load pays at most once: hiding and showing the banner again
    // adds no impression until another ad has loaded.
    if (banner.view.IsVisible() && std::exchange(banner.unpaid, false)) {
        ++CurrentSession().impressions;
        Banner.RevenuePaid(adUnit, BannerInfo(adUnit));
    }
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) {
    if (const BannerSlot* banner = FindBanner(adUnit)) {
        banner->view.SetBackgroundColor(color);
    }
}

void LocalAdMediation::ShowBanner(const std::string& adUnit) {
    if (const BannerSlot* banner = FindBanner(adUnit)) {
        banner->view.SetVisible(true);
        // The strip appears at once, but the payment goes through AnswerLater and so waits for a
        // stall to end.
        AnswerLater(0, [this, adUnit] { PayForBannerIfSeen(adUnit); });
    }
}

void LocalAdMediation::HideBanner(const std::string& adUnit) {
    if (const BannerSlot* banner = FindBanner(adUnit)) {
        banner->view.SetVisible(false);
    }
}

void LocalAdMediation::UpdateBannerPosition(const std::string& adUnit, engine::BannerPosition position) {
    if (const BannerSlot* banner = FindBanner(adUnit)) {
        banner->view.SetPosition(position);
    }
}

engine::Rect LocalAdMediation::GetBannerLayout(const std::string& adUnit) const {
    const BannerSlot* banner = FindBanner(adUnit);
    return banner != nullptr ? banner->view.Layout() : engine::Rect{};
}

void LocalAdMediation::SetBannerAutoRefresh(const std::string& adUnit, bool on) {
    if (BannerSlot* banner = FindBanner(adUnit)) {
        banner->autoRefresh = on;
    }
}

void LocalAdMediation::ShowConsentFlowForExistingUser() {
    SdkView& dialog = CurrentSession().consentDialog;
    // A request while the dialog is open is ignored, which keeps a second copy from covering the
    // first.
    if (!dialog.IsOpen()) {
        dialog = SdkView("ConsentDialog");
        dialog.CloseOn("Accept", [this] { consent = true; });
        dialog.CloseOn("Decline", [this] { consent = false; });
    }
}

void LocalAdMediation::ShowMediationDebugger() {
    const Session& session = CurrentSession();
    // Not kept in the session: the close handler holds its own copy of the view. The rows are
    // filled once and do not follow later changes.
    const SdkView view("MediationDebugger");
    const auto tick = [&](std::string_view row, bool value) { view.SetText(row, value ? "Yes" : "No"); };
    const auto isLoaded = [&](VideoAdFormat format) {
        return std::ranges::any_of(session.loaded, [format](const auto& ad) { return ad.first == format; });
    };
    tick("Initialised/Value", session.initialized);
    tick("Key/Value", hasSdkKey);
    tick("TestDevice/Value", isTestDevice);
    tick("Muted/Value", muted);
    tick("Interstitial/Value", isLoaded(VideoAdFormat::INTERSTITIAL));
    tick("Rewarded/Value", isLoaded(VideoAdFormat::REWARDED));
    tick("Banner/Value", !session.banners.empty());
    // Until the player has answered, the row keeps the template's own text, which sets "not asked"
    // apart from "No".
    if (consent) {
        tick("Consent/Value", *consent);
    }
    view.SetText("Impressions/Value", std::to_string(session.impressions));
    view.CloseOn("Accept");
}

} // namespace tarnwick::platform
