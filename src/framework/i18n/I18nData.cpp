/*
 * Turns a locale's list of items into a lookup by key.
 */
#include "framework/i18n/I18nData.h"

#include "core/Errors.h"

namespace tarnwick::code {

II18nService::TextsByKey I18nData::ToDictionary() const {
    II18nService::TextsByKey dictionary;
    for (const I18nDataItem& item : items) {
        // A repeated key is not inserted, so without this check its later text would vanish
        // silently.
        if (!dictionary.emplace(item.k, item.v).second) {
            throw core::DataError("The key \"" + item.k + "\" is repeated");
        }
    }
    return dictionary;
}

} // namespace tarnwick::code
