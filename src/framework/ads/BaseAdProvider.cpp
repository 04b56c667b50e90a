/*
 * Makes the providers of the single ad types look like one. Calls go down to the provider of the
 * given type, and events come up through relays set in the constructor, so a listener subscribes
 * only here. Init just stores the completion and the mute flag; the work is done in FinishInit,
 * once the derived class has its SDK ready.
 */
#include "framework/ads/BaseAdProvider.h"

#include "engine/Engine.h"
#include "framework/ads/AdLog.h"
#include "framework/util/Actions.h"

namespace tarnwick::code {

// The member pointer names the same signal on both sides: the one listened to in the source and
// the one raised here.
template <class... Arguments>
void BaseAdProvider::Relay(AdEvents& source, core::Signal<Arguments...> AdEvents::*event) {
    (source.*event).Subscribe(this, [this, event](Arguments... arguments) { (this->*event)(arguments...); });
}

BaseAdProvider::BaseAdProvider(const BaseAdSettingsSO& settings, TypeProviders typeProviders)
    : Settings(settings), adTypeProviders(std::move(typeProviders)) {
    for (const auto& [adType, provider] : adTypeProviders) {
        for (const auto event : {&AdEvents::AdLoaded, &AdEvents::AdLoadFailed, &AdEvents::AdDisplayed,
                                 &AdEvents::AdDisplayFailed, &AdEvents::AdHidden, &AdEvents::AdReceivedReward}) {
            Relay(core::Require(provider.get()), event);
        }
        // Relayed on its own, because its signal carries revenue data too and so has another type
        // than those in the list.
        Relay(*provider, &AdEvents::AdRevenuePaid);
    }
}

void BaseAdProvider::Init(core::Action onComplete, bool muted) {
    LogAds("BaseAdProvider:Init, onInitComplete = {}, isAdMuted = {}, adSettings = {}, adTypeProviders = {}",
           onComplete != nullptr, muted, Settings.AssetName, adTypeProviders.Count());
    // Added to those already waiting, so several calls before the SDK is ready all get their
    // completion; the mute flag is that of the last call.
    Append(onInitComplete, std::move(onComplete));
    isAdMuted = muted;
}

bool BaseAdProvider::IsAbleToShowAdType(AdType adType) const {
    LogAds("BaseAdProvider:IsAbleToShowAdType, adType = {}, adTypeProviders = {}", adType, adTypeProviders.Count());
    if (adTypeProviders.IsEmpty()) {
        LogAds("BaseAdProvider:IsAbleToShowAdType, adTypeProviders are empty!");
    }
    return adTypeProviders.Contains(adType);
}

void BaseAdProvider::CancelAd(AdType adType) const {
    if (IsAbleToShowAdType(adType)) {
        ProviderOf(adType)->CancelAd();
    }
}

void BaseAdProvider::FinishInit() {
    // Goes through the virtual setter before the type providers start, so an override can pass the
    // flag on first. Completions run last, when the providers are set up.
    SetAdMuted(isAdMuted);
    LogAds("ads muted = {}", isAdMuted);
    InitAdTypeProviders();
    CallOnce(onInitComplete);
}

void BaseAdProvider::InitAdTypeProviders() {
    LogAds("BaseAdProvider:InitAdTypeProviders");
    for (const auto& [adType, provider] : adTypeProviders) {
        // A second set-up would report each of the SDK's events twice.
        if (provider->Type() == AdType::NONE) {
            provider->Init(adType, GetAdUnitId(adType), Settings);
        }
    }
}

// Looks for the application's identifier, then for the ad type in its units. Both must match
// exactly; if either is missing, the result is a warning and an empty id.
std::string BaseAdProvider::GetAdUnitId(AdType adType) const {
    const AdUnitTable& table = Settings.AndroidAdUnitSettings;
    const auto units =
        std::ranges::find(table, engine::Engine::Current().GetDevice().Info().identifier, &AdUnitTable::value_type::k);
    if (units != table.end()) {
        if (const auto unit = std::ranges::find(units->v, adType, &AdUnitSettings::adType); unit != units->v.end()) {
            return unit->adUnitId;
        }
    }
    Log::Warning("BaseAdProvider:GetAdUnitIdForAdType, platform settings cannot be found, check extra spaces in ad "
                 "units settings package names in AdSettingsSO!");
    return {};
}

} // namespace tarnwick::code
