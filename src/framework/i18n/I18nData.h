#pragma once

#include "framework/i18n/II18nService.h"
#include "framework/pair/Pair.h"

namespace tarnwick::code {

/// A key and its text.
using I18nDataItem = Pair<std::string, std::string>;

/// The content of a locale file.
struct I18nData {
    void Fields(core::FieldTable& fields) { fields.Required("items", items); }

    /// Throws a DataError for a key that is repeated.
    II18nService::TextsByKey ToDictionary() const;

    std::vector<I18nDataItem> items;
};

} // namespace tarnwick::code
