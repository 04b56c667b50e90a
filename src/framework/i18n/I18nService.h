#pragma once

#include "core/Task.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/i18n/II18nService.h"
#include "framework/service/BaseService.h"

namespace tarnwick::code {

/// Loads one locale at a time from the files that the database lists. It needs a JsonService in its locator.
class I18nService : public BaseService, public II18nService {
public:
    I18nService(SimpleLocator& locator, const I18nDatabaseSO& database);

    bool IsLocaleLoaded() const override { return isLocaleLoaded; }
    std::string DefaultLocale() const override;
    const TextsByKey& Dictionary() const override { return dictionary; }
    std::string GetDeviceLocale() const override;

    /// An unknown locale loads the default one. A broken file is a warning, and leaves the texts as they were.
    void LoadLocale(const std::string& locale, core::Action onComplete) override;
    std::string Text(const std::string& key, const std::vector<std::string>& parameters = {}) const override;

private:
    engine::FileAddress GetLocaleAssetReference(std::string_view locale) const;
    core::Task<> Load(engine::FileAddress address, core::Action onComplete);
    void ParseDictionaryFromJSON(std::string_view json);

    const I18nDatabaseSO& localesDatabase;
    TextsByKey dictionary;
    bool isLocaleLoaded = false;
    core::RoutineHost loads;
};

} // namespace tarnwick::code
