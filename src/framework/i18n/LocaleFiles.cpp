#include "framework/i18n/LocaleFiles.h"

#include "engine/Engine.h"
#include "framework/i18n/I18nData.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/util/Strings.h"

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

std::vector<std::string> UnreadableLocales(const engine::AssetLibrary& assets, const engine::DataCatalog& data) {
    std::set<std::string> paths;
    for (const auto* locales : data.All<I18nDatabaseSO>()) {
        for (const auto& row : locales->database) {
            paths.insert(row.v.path);
        }
    }
    std::vector<std::string> problems;
    for (const auto& path : paths) {
        try {
            // As the localisation service reads it.
            ReadLocaleFile(assets, path, core::ReadContext::Mode::LAX);
        } catch (const core::DataError& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

} // namespace tarnwick::code
