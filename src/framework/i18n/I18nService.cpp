/*
 * Loads a locale file into a dictionary and answers lookups from it. LoadLocale picks the file's
 * address, falling back to the default locale, and starts a coroutine that reads and parses the
 * file, then tells the listeners and the caller. Lookups never wait for a load: they read whatever
 * dictionary is there.
 */
#include "framework/i18n/I18nService.h"

#include "core/CompositeFormat.h"
#include "engine/Engine.h"
#include "framework/i18n/I18nData.h"
#include "framework/i18n/Languages.h"
#include "framework/json/JsonService.h"
#include "framework/log/Log.h"
#include "framework/util/Actions.h"

namespace tarnwick::code {

I18nService::I18nService(SimpleLocator& locator, const I18nDatabaseSO& database)
    : BaseService(locator), localesDatabase(database), loads(engine::Engine::FailureLogger("I18nService")) {}

std::string I18nService::DefaultLocale() const {
    return std::string(DEFAULT_LOCALE);
}

std::string I18nService::GetDeviceLocale() const {
    const std::string& systemLanguage = engine::Engine::Current().GetDevice().Info().systemLanguage;
    for (const Language& language : LANGUAGES) {
        // Matches the ISO code but returns the locale code, and the two can differ: "ja" gives
        // "jp".
        if (language.isoCode == systemLanguage) {
            return std::string(language.locale);
        }
    }
    return DefaultLocale();
}

void I18nService::LoadLocale(const std::string& locale, core::Action onComplete) {
    isLocaleLoaded = false;
    loads.Start(Load(GetLocaleAssetReference(locale), std::move(onComplete)));
}

std::string I18nService::Text(const std::string& key, const std::vector<std::string>& parameters) const {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) {
        return "[" + key + "]";
    }
    // Without parameters the text is not formatted, so a "{0}" in it stays visible.
    if (parameters.empty()) {
        return found->second;
    }
    return core::CompositeFormat(found->second,
                                 std::vector<core::FormatArgument>(parameters.begin(), parameters.end()));
}

engine::FileAddress I18nService::GetLocaleAssetReference(std::string_view locale) const {
    const engine::FileAddress own = localesDatabase.GetI18nAssetByLocale(locale);
    return own.IsEmpty() ? localesDatabase.GetI18nAssetByLocale(DEFAULT_LOCALE) : own;
}

// Both parameters are taken by value, since the coroutine may outlive the call that started it.
core::Task<> I18nService::Load(engine::FileAddress address, core::Action onComplete) {
    try {
        auto file = engine::Engine::Current().Assets.LoadFile(address);
        const std::string json = co_await file;
        ParseDictionaryFromJSON(json);
    } catch (const core::DataError& error) {
        Log::Warning("The locale in {} cannot be used: {}", address.path, error.what());
    }
    // Reached after a failure too, with isLocaleLoaded still false, so the signal alone does not
    // mean success.
    OnLocaleLoaded();
    CallIfSet(onComplete);
}

void I18nService::ParseDictionaryFromJSON(std::string_view json) {
    const auto jsonService = Locator->Get<JsonService>();
    if (!jsonService) {
        throw core::InvalidOperationError("Can't find IJSonService");
    }
    // The assignment comes after parsing and conversion, so a throw from either leaves the old
    // dictionary whole and the flag below unset.
    dictionary = jsonService->FromJson<I18nData>(json).ToDictionary();
    Log::log(LogPrefix::APP, "I18n dictionary initialized with {} items", dictionary.size());
    isLocaleLoaded = true;
}

} // namespace tarnwick::code
