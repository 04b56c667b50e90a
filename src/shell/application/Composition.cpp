/*
 * Builds the services in one constructor run and registers each in the application's locator as it
 * is made. The rules come first, then storage, purchases, ads, audio, locale, analytics and the
 * debug console, after which the view factories are initialised. Some steps look up what earlier
 * ones registered, so their order matters, and the game context is initialised last, when
 * everything is in place. The composition owns the services; the locator is given plain pointers
 * to them.
 */
#include "shell/application/Composition.h"

#include "engine/Engine.h"
#include "framework/ads/AdLog.h"
#include "framework/ads/debug/DebugAdProvider.h"
#include "framework/ads/mediation/MediationAdProvider.h"
#include "framework/analytics/SdkAnalyticsProvider.h"
#include "framework/audio/AudioService.h"
#include "framework/debug/DebugService.h"
#include "framework/encryption/EncryptionService.h"
#include "framework/i18n/I18nService.h"
#include "framework/json/JsonService.h"
#include "framework/network/NetworkReachability.h"
#include "rules/item/GameItemService.h"
#include "rules/save/GameContextService.h"
#include "shell/AnalyticsEvents.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "shell/config/VYKAdSettingsSO.h"
#include "shell/debug/DebugCommands.h"
#include "shell/save/DataFolderLock.h"
#include "shell/save/GameContextSaveLoadService.h"
#include "shell/service/IAPService.h"
#include "shell/service/VYKAdService.h"
#include "shell/view/ViewFactories.h"

namespace tarnwick::vyk {

namespace {

engine::Device& Device() {
    return engine::Engine::Current().GetDevice();
}

std::shared_ptr<code::BaseAdProvider> MakeAdProvider(const VYKAdSettingsSO& settings) {
    // The ad settings decide this, not the kind of build, though debug and release application
    // settings can each refer to ad settings of their own.
    if (settings.UseDebugAdProvider) {
        constexpr float DELAY_SECONDS = 3;
        code::LogAds("Using Debug ad provider");
        return std::make_shared<code::DebugAdProvider>(
            settings, code::DebugAdProvider::StandardTypeProviders(DELAY_SECONDS), DELAY_SECONDS, true);
    }
    code::LogAds("Using mediation ad provider");
    return std::make_shared<code::MediationAdProvider>(settings);
}

// The consent provider is the mediation one whichever ad provider was chosen.
std::shared_ptr<code::IAdTrackingConsentProvider> MakeConsentProvider() {
    code::LogAds("Using mediation ad tracking consent provider");
    return std::make_shared<code::MediationAdTrackingConsentProvider>();
}

} // namespace

void CompositionParts::Fields(core::FieldTable& fields) {
    // Every part is required, as the constructor dereferences them without a check of its own.
    fields.Required("gameItemService", gameItemService).Required("viewFactories", viewFactories);
    fields.Required("soundPlayer", soundPlayer).Required("loopSoundPlayer", loopSoundPlayer);
    fields.Required("musicPlayer", musicPlayer);
}

// Service has to derive from core::Owner to fit the list of services. With a separate Key it is
// registered under that type: AudioService is looked up as IAudioService.
template <class Key, class Service, class... Arguments> Service& Composition::Add(Arguments&&... arguments) {
    auto owned = std::make_unique<Service>(std::forward<Arguments>(arguments)...);
    // Taken before the move, which leaves the pointer empty. The reference stays valid when the
    // vector grows, because only the pointers move and not the services.
    Service& service = *owned;
    services.push_back(std::move(owned));
    locator.Add<Key>(&service);
    return service;
}

Composition::Composition(code::SimpleLocator& appLocator, const ApplicationSettingsSO& settings,
                         const CompositionParts& parts, bool initStoreServices)
    : locator(appLocator), rules(appLocator, settings.RulesSettings(*parts.gameItemService)) {
    AddStorage(settings);
    Add<IAPService>(locator, initStoreServices);
    AddAds(settings);
    Add<code::IAudioService, code::AudioService>(*parts.soundPlayer, *parts.loopSoundPlayer, *parts.musicPlayer,
                                                 *settings.audioSettings, locator);
    Add<code::II18nService, code::I18nService>(locator, *settings.i18NDatabase);
    // Has to follow the purchase and ad services, whose signals it subscribes to.
    AddAnalytics();
    AddDebugConsole();
    // View factories belong to the boot scene, so they are not made or owned here; they only
    // receive the locator.
    for (const auto& factory : parts.viewFactories->GetComponentsInChildren<BaseViewFactory>()) {
        factory->Init(locator);
    }
    // Comes last, so that loading the save can use every service registered above.
    locator.Get<GameContextService>()->InitGameContext(*settings.playerProfile, *settings.worldMap,
                                                       *settings.initialHeroType);
}

// Defaulted here, where DataFolderLock is a complete type. Members are destroyed in reverse order
// of declaration: the services, then the rules, then the folder lock, so the data folder stays
// held until the others are gone.
Composition::~Composition() = default;

void Composition::AddStorage(const ApplicationSettingsSO& settings) {
    folderLock = std::make_unique<DataFolderLock>(Device().Info().dataFolder);
    Add<code::JsonService>(locator);
    Add<code::EncryptionService>(locator, settings.encryptionKey);
    // The path is joined without separators: a folder "data/", a name "game" and a version ".3"
    // would give "data/game.3". A new version therefore names a different file, and the earlier
    // one is not opened under it.
    Add<IGameContextSaveLoadService, GameContextSaveLoadService>(
        locator, Device().Info().dataFolder + settings.saveFileName + settings.saveFileVersion,
        settings.saveAndLoadAsText, settings.saveDataEncrypted);
}

void Composition::AddAds(const ApplicationSettingsSO& settings) {
    const VYKAdSettingsSO& adSettings = *settings.adSettings;
    auto strategy =
        std::make_shared<VYKAdShowingStrategy>(core::TimeSpan::FromSeconds(adSettings.MinTimeBetweenAdsSeconds));
    auto provider = MakeAdProvider(adSettings);
    auto& ads = Add<VYKAdService>(locator, adSettings, std::move(provider), std::move(strategy), MakeConsentProvider(),
                                  std::make_shared<code::SimpleNetworkReachabilityProvider>(), false);
    // Registers the same object a second time, so that it is found under its base class as well as
    // under VYKAdService; it is still owned once.
    locator.Add<code::BaseAdService>(&ads);
}

void Composition::AddAnalytics() {
    std::vector<std::shared_ptr<code::IAnalyticsProvider>> providers{
        std::make_shared<code::SdkAnalyticsProvider>(Device().GetSdk<engine::IAnalyticsSdk>())};
    auto& analytics = Add<code::AnalyticsService>(std::move(providers));

    // The captured reference denotes the service itself, which the composition owns, so it remains
    // valid after this function returns.
    locator.Get<IAPService>()->ProductPurchased.Subscribe(&analytics, [&analytics](const code::AnalyticsData& revenue) {
        analytics.SendEvent(AnalyticsEvents::REVENUE_IAP_PRODUCT_PURCHASE, revenue);
    });
    locator.Get<VYKAdService>()->AdRevenuePaid.Subscribe(
        &analytics, [&analytics](code::AdType /*adType*/, const code::AnalyticsData& revenue) {
            // The ad type is left out; the event carries only the revenue data.
            analytics.SendEvent(AnalyticsEvents::REVENUE_AD_IMPRESSION, revenue);
        });
}

void Composition::AddDebugConsole() {
    code::DebugService::CommandList commands{std::make_shared<GameItemDebugCommand>(),
                                             std::make_shared<LogsDebugCommand>(), std::make_shared<AdsDebugCommand>(),
                                             std::make_shared<PlayerDebugCommand>()};
    // The console gets the rules' locator of entity factories besides the application's own, so
    // both are within its reach.
    Add<code::DebugService>(locator, rules.EntityFactoryLocator, std::move(commands));
}

} // namespace tarnwick::vyk
