#pragma once

#include "engine/sdk/IAdMediationSdk.h"
#include "platform/sdk/Condition.h"
#include "platform/sdk/SdkView.h"

namespace tarnwick::platform {

/// Stands in for an ad-mediation SDK with the game's own promotion, marked as test ads. FAILING has no ads to load and
/// cannot display those it has; OFFLINE, like a device without a route, cannot load; STALLED answers nothing.
class LocalAdMediation final : public engine::IAdMediationSdk {
public:
    void SetSdkKey(const std::string& key) override { hasSdkKey = !key.empty(); }
    void SetExtraParameter(const std::string& name, const std::string& value) override;
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) override;
    void InitializeSdk() override;
    void SetMuted(bool value) override { muted = value; }

    bool IsReady(engine::VideoAdFormat format, const std::string& adUnit) const override;
    void Load(engine::VideoAdFormat format, const std::string& adUnit) override;
    void Show(engine::VideoAdFormat format, const std::string& adUnit) override;

    void CreateBanner(const std::string& adUnit, engine::BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void UpdateBannerPosition(const std::string& adUnit, engine::BannerPosition position) override;
    engine::Rect GetBannerLayout(const std::string& adUnit) const override;
    void SetBannerAutoRefresh(const std::string& adUnit, bool on) override;
    void LoadBanner(const std::string& adUnit) override;

    void ShowConsentFlowForExistingUser() override;
    void ShowMediationDebugger() override;

    Condition State = Condition::WORKING;

private:
    struct BannerSlot;
    struct Session;

    static Session& CurrentSession();
    static BannerSlot* FindBanner(const std::string& adUnit);

    /// Runs `answer` a moment later, and never during a stall.
    void AnswerLater(float seconds, core::Action answer) const;
    /// Raises LoadFailed and returns true when no ad can be had.
    bool FailsToLoad(const engine::AdFormatEvents& events, const std::string& adUnit) const;
    void Display(engine::VideoAdFormat format, const std::string& adUnit);
    void PayForBannerIfSeen(const std::string& adUnit);
    core::Task<> KeepBannerFresh(std::string adUnit);

    bool hasSdkKey = false;
    bool isTestDevice = false;
    bool muted = false;
    std::optional<bool> consent;
};

} // namespace tarnwick::platform
