#include "app/validation/Validation.h"
#include "engine/text/Font.h"
#include "framework/i18n/I18nData.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/i18n/Languages.h"
#include "framework/util/Strings.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

using Texts = std::map<std::string, std::string>;

Texts ReadLocale(const std::string& path) {
    const std::string json = engine::Engine::Current().Assets.ReadFile(path);
    const core::ReadContext context(path, core::ReadContext::Mode::STRICT);
    Texts texts;
    for (auto& [key, text] : core::FromJsonText<code::I18nData>(code::WithoutByteOrderMark(json), context).items) {
        if (!texts.emplace(key, std::move(text)).second) {
            throw core::DataError(fmt::format("{}: {} is there twice", path, key));
        }
    }
    return texts;
}

void CheckTexts(const std::string& path, const Texts& texts, const Texts& originals, Problems& problems) {
    for (const auto& original : originals) {
        if (!texts.contains(original.first)) {
            problems.push_back(fmt::format("{}: {} is missing", path, original.first));
        }
    }
    for (const auto& [key, text] : texts) {
        if (!originals.contains(key)) {
            problems.push_back(fmt::format("{}: {} is not in the default locale", path, key));
        }
        if (const auto lacking = engine::Engine::Current().System<engine::Font>().MissingIn(text); !lacking.empty()) {
            problems.push_back(fmt::format("{}: {}: no font has \"{}\"", path, key, lacking));
        }
    }
}

void CheckListed(const std::string& path, Problems& problems) {
    for (const auto* locales : engine::Engine::Current().Data.All<code::I18nDatabaseSO>()) {
        if (std::ranges::none_of(locales->database, [&](const auto& row) { return row.v.path == path; })) {
            problems.push_back(fmt::format("{}: is missing from {}", path, locales->AssetName));
        }
    }
}

} // namespace

Problems CheckLocales() {
    constexpr std::string_view ENDING = "_locale_data.json";
    const Texts originals = ReadLocale(fmt::format("i18n/{}{}", code::DEFAULT_LOCALE, ENDING));
    Problems problems;
    for (const auto& path : engine::Engine::Current().Assets.List("i18n/", ENDING)) {
        CheckListed(path, problems);
        Attempt(problems, [&] { CheckTexts(path, ReadLocale(path), originals, problems); });
    }
    return problems;
}

} // namespace tarnwick::vyk
