/*
 * Reads locale files and reports the ones that cannot be read or whose texts have faults.
 * ReadLocaleFile tries a quick streaming reader, then the general one. ReadListedLocales applies
 * it in parallel to the files that the databases list and parts the outcome into texts and error
 * lines. UnreadableLocales hands on the lines alone, while FaultsOfListedLocales also compares the
 * texts, database by database, with the default locale.
 */
#include "framework/i18n/LocaleFiles.h"

#include "core/Parallel.h"
#include "engine/Engine.h"
#include "framework/i18n/I18nData.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/i18n/Languages.h"
#include "framework/i18n/LocaleRules.h"
#include "framework/i18n/LocaleTextsReader.h"
#include "framework/util/Strings.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace tarnwick::code {

II18nService::TextsByKey ReadLocaleFile(const engine::AssetLibrary& assets, const std::string& path,
                                        core::ReadContext::Mode mode) {
    const std::string json = assets.ReadFile(path);
    // Nearly every locale is plainly written: only one that is not needs the reading that names its faults.
    if (auto texts = ReadPlainLocaleTexts(WithoutByteOrderMark(json))) {
        return std::move(*texts);
    }
    // The mode bears only on this second reading; a text that the plain reader accepts never gets
    // here.
    const core::ReadContext context(path, mode);
    try {
        return core::FromJsonText<I18nData>(WithoutByteOrderMark(json), context).ToDictionary();
    } catch (const core::DataError& error) {
        // ToDictionary is not given the context, so its error may lack the path. The check adds
        // the path only where the line does not begin with it already.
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
    // A set, because two databases may list the same file: it is then read once, and the results
    // come in path order.
    std::set<std::string> listed;
    for (const auto* database : data.All<I18nDatabaseSO>()) {
        for (const auto& row : database->database) {
            listed.insert(row.v.path);
        }
    }
    const std::vector<std::string> paths(listed.begin(), listed.end());
    struct Read {
        II18nService::TextsByKey texts;
        std::string unreadable;
    };
    auto read = core::MapInParallel<Read>(paths, [&](const std::string& path) {
        // The error is kept as text inside the task, so one broken file does not cost the others
        // their result.
        Read file;
        try {
            file.texts = ReadLocaleFile(assets, path, core::ReadContext::Mode::LAX);
        } catch (const core::DataError& error) {
            file.unreadable = error.what();
        }
        return file;
    });
    ListedLocales locales;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        // An empty line marks a file that was read, even one that holds no texts.
        if (read[index].unreadable.empty()) {
            locales.textsByPath.emplace(paths[index], std::move(read[index].texts));
        } else {
            locales.unreadable.push_back(std::move(read[index].unreadable));
        }
    }
    return locales;
}

} // namespace

std::vector<std::string> UnreadableLocales(const engine::AssetLibrary& assets, const engine::DataCatalog& data) {
    return ReadListedLocales(assets, data).unreadable;
}

ListedLocaleFaults FaultsOfListedLocales(const engine::AssetLibrary& assets, const engine::DataCatalog& data) {
    ListedLocales locales = ReadListedLocales(assets, data);
    ListedLocaleFaults found{.unreadable = std::move(locales.unreadable)};
    std::set<std::string> named;
    for (const auto* database : data.All<I18nDatabaseSO>()) {
        std::map<std::string, const II18nService::TextsByKey*> listed;
        for (const auto& row : database->database) {
            if (const auto texts = locales.textsByPath.find(row.v.path); texts != locales.textsByPath.end()) {
                // Points into `locales`, whose map must stay unchanged while `listed` is in use.
                listed.emplace(texts->first, &texts->second);
            }
        }
        // If this file could not be read, it is absent from `listed`, and FaultsOfLocales then
        // finds nothing for this database.
        const std::string originals = database->GetI18nAssetByLocale(DEFAULT_LOCALE).path;
        for (const auto& [path, faults] : FaultsOfLocales(listed, originals)) {
            // A file that several databases list is named once, with the faults from the first
            // database where it showed any.
            if (!named.insert(path).second) {
                continue;
            }
            // FaultsOfLocales leaves out locales without faults, so the size is at least 1 and
            // this cannot wrap. Three faults give the first and "(and 2 more)".
            const std::size_t others = faults.size() - 1;
            found.faulty.push_back(fmt::format("{}: {}{}", path, faults.front(),
                                               others == 0 ? "" : fmt::format(" (and {} more)", others)));
        }
    }
    return found;
}

} // namespace tarnwick::code
