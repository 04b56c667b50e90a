#pragma once

#include "core/Fields.h"
#include "framework/i18n/II18nService.h"

#include <string>
#include <vector>

namespace tarnwick::engine {
class AssetLibrary;
class DataCatalog;
} // namespace tarnwick::engine

namespace tarnwick::code {

/// The texts of a locale file, by key. Throws a DataError that names the file for one that is missing, does not parse
/// in that mode, or repeats a key.
II18nService::TextsByKey ReadLocaleFile(const engine::AssetLibrary& assets, const std::string& path,
                                        core::ReadContext::Mode mode);

/// A line for each locale file that a database of the data lists and that is missing, or that the localisation service
/// could not read: without it, the player would see keys in place of texts.
std::vector<std::string> UnreadableLocales(const engine::AssetLibrary& assets, const engine::DataCatalog& data);

/// What the start-up finds in the locales that a database of the data lists, a line a file.
struct ListedLocaleFaults {
    /// As UnreadableLocales.
    std::vector<std::string> unreadable;
    /// Each readable locale whose texts have a fault beside its database's default locale: the first fault, and the
    /// count of the others. Such a locale still plays, with a key in square brackets where its text is missing.
    std::vector<std::string> faulty;
};

ListedLocaleFaults FaultsOfListedLocales(const engine::AssetLibrary& assets, const engine::DataCatalog& data);

} // namespace tarnwick::code
