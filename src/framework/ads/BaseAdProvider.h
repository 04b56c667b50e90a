#pragma once

#include "core/Handle.h"
#include "framework/ads/BaseAdTypeProvider.h"

#include <memory>

namespace tarnwick::code {

/// The layer between the ad service and an SDK: owns a provider for each type of ad, and passes their events on.
class BaseAdProvider : public core::Owner, public AdEvents {
public:
    /// In the order in which they are initialised.
    using TypeProviders = core::OrderedMap<AdType, std::shared_ptr<BaseAdTypeProvider>>;

    BaseAdProvider(const BaseAdProvider&) = delete;
    BaseAdProvider& operator=(const BaseAdProvider&) = delete;

    /// A derived class calls this, starts its SDK, and calls FinishInit when that is ready.
    virtual void Init(core::Action onComplete, bool muted);

    bool IsAdMuted() const { return isAdMuted; }
    virtual void SetAdMuted(bool muted) { isAdMuted = muted; }

    /// Whether the type has a provider, initialised or not.
    virtual bool IsAbleToShowAdType(AdType adType) const;

    virtual void ShowVideoAd(AdType adType, core::Action onComplete, core::Action onFail) = 0;
    void CancelAd(AdType adType) const;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;

    const BaseAdSettingsSO& Settings;

protected:
    BaseAdProvider(const BaseAdSettingsSO& settings, TypeProviders typeProviders);

    /// Applies the mute flag, initialises the type providers, and runs the completion of every Init that is waiting.
    void FinishInit();
    virtual void InitAdTypeProviders();

    /// Empty when the type has no provider; an InvalidCastError when it has one of another class.
    template <class T = BaseAdTypeProvider> core::Handle<T> ProviderOf(AdType adType) const {
        const core::Handle<BaseAdTypeProvider> provider = adTypeProviders.ValueOr(adType, nullptr).get();
        return provider.template Cast<T>();
    }

private:
    template <class... Arguments> void Relay(AdEvents& source, core::Signal<Arguments...> AdEvents::*event);
    std::string GetAdUnitId(AdType adType) const;

    TypeProviders adTypeProviders;
    core::Action onInitComplete;
    bool isAdMuted = false;
};

} // namespace tarnwick::code
