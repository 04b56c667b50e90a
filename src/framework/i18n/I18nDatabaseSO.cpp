/*
 * Finds a locale's file by a linear search, in which the first entry wins if a locale is listed
 * twice.
 */
#include "framework/i18n/I18nDatabaseSO.h"

#include "framework/i18n/Languages.h"

namespace tarnwick::code {

void I18nDatabaseSO::Validate(std::vector<std::string>& problems) const {
    // Also catches a default locale that is listed with an empty address.
    if (GetI18nAssetByLocale(DEFAULT_LOCALE).IsEmpty()) {
        problems.push_back("database lacks the default locale, " + std::string(DEFAULT_LOCALE));
    }
}

engine::FileAddress I18nDatabaseSO::GetI18nAssetByLocale(std::string_view locale) const {
    for (const auto& [code, address] : database) {
        if (code == locale) {
            return address;
        }
    }
    return {};
}

} // namespace tarnwick::code
