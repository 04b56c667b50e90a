#include "framework/i18n/LocaleFiles.h"

#include "engine/Engine.h"
#include "framework/i18n/I18nData.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/i18n/Languages.h"
#include "framework/i18n/LocaleRules.h"
#include "framework/util/Strings.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace tarnwick::code {

II18nService::TextsByKey ReadLocaleFile(const engine::AssetLibrary& assets, const std::string& path,
                                        core::ReadContext::Mode mode) {
    const std::string json = assets.ReadFile(path);
    const core::ReadContext context(path, mode);
    try {
        return core::FromJsonText<I18nData>(WithoutByteOrderMark(json), context).ToDictionary();
    } catch (const core::DataError& error) {
        const std::string_view line = error.what();
        throw core::DataError(line.starts_with(path) ? std::string(line) : path + ": " + std::string(line));
    }
}

namespace {

/// The texts of every locale file that a database lists, as the localisation service reads them, and a line for each
/// that it could not read.
struct ListedLocales {
    std::map<std::string, II18nService::TextsByKey> textsByPath;
    std::vector<std::string> unreadable;
};

ListedLocales ReadListedLocales(const engine::AssetLibrary& assets, const engine::DataCatalog& data) {
    std::set<std::string> paths;
    for (const auto* database : data.All<I18nDatabaseSO>()) {
        for (const auto& row : database->database) {
            paths.insert(row.v.path);
        }
    }
    ListedLocales locales;
    for (const auto& path : paths) {
        try {
            locales.textsByPath.emplace(path, ReadLocaleFile(assets, path, core::ReadContext::Mode::LAX));
        } catch (const core::DataError& error) {
            locales.unreadable.emplace_back(error.what());
        }
    }
    return locales;
}

} // namespace

std::vector<std::string> UnreadableLocales(const engine::AssetLibrary& assets, const engine::DataCatalog& data) {
    return ReadListedLocales(assets, data).unreadable;
}

std::vector<std::string> BrokenLocales(const engine::AssetLibrary& assets, const engine::DataCatalog& data) {
    ListedLocales locales = ReadListedLocales(assets, data);
    std::vector<std::string> problems = std::move(locales.unreadable);
    std::set<std::string> named;
    for (const auto* database : data.All<I18nDatabaseSO>()) {
        const auto originals = locales.textsByPath.find(database->GetI18nAssetByLocale(DEFAULT_LOCALE).path);
        if (originals == locales.textsByPath.end()) {
            continue;
        }
        for (const auto& row : database->database) {
            const auto texts = locales.textsByPath.find(row.v.path);
            if (texts == locales.textsByPath.end() || named.contains(texts->first)) {
                continue;
            }
            if (const auto faults = FaultsOfTexts(texts->second, originals->second); !faults.empty()) {
                named.insert(texts->first);
                const std::size_t others = faults.size() - 1;
                problems.push_back(fmt::format("{}: {}{}", texts->first, faults.front(),
                                               others == 0 ? "" : fmt::format(" (and {} more)", others)));
            }
        }
    }
    return problems;
}

} // namespace tarnwick::code
