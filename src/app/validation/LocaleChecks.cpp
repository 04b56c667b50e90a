/*
 * Checks the translated texts in two separate passes. CheckLocales reads the locale files, tests
 * each against the databases and the fonts, and then compares those that could be read with the
 * default locale. CheckKeysInUse goes the other way: it walks the strings in the game's JSON files
 * and reports those that look like keys but are missing from the default locale. The two share
 * only the helpers that form a path and read a file strictly.
 */
#include "app/validation/Validation.h"
#include "engine/text/Font.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/i18n/Languages.h"
#include "framework/i18n/LocaleFiles.h"
#include "framework/i18n/LocaleRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tarnwick::vyk {

namespace {

using Texts = code::II18nService::TextsByKey;

constexpr std::string_view LOCALE_FILE_ENDING = "_locale_data.json";

std::string LocalePath(std::string_view locale) {
    return fmt::format("i18n/{}{}", locale, LOCALE_FILE_ENDING);
}

Texts ReadLocale(const std::string& path) {
    return code::ReadLocaleFile(engine::Engine::Current().Assets, path, core::ReadContext::Mode::STRICT);
}

void CheckFonts(const std::string& path, const Texts& texts, Problems& problems) {
    auto& fonts = engine::Engine::Current().System<engine::Font>();
    // The copy into a std::map sorts the texts, so the problems come out in the order of the keys
    // whatever order Texts keeps.
    for (const auto& [key, text] : std::map(texts.begin(), texts.end())) {
        if (const auto lacking = fonts.MissingIn(text); !lacking.empty()) {
            problems.push_back(fmt::format("{}: {}: no font has \"{}\"", path, key, lacking));
        }
    }
}

void CheckListed(const std::string& path, Problems& problems) {
    for (const auto* locales : engine::Engine::Current().Data.All<code::I18nDatabaseSO>()) {
        // A path needs a row in every database asset; one that is missing from two of them gives
        // two problems.
        if (std::ranges::none_of(locales->database, [&](const auto& row) { return row.v.path == path; })) {
            problems.push_back(fmt::format("{}: is missing from {}", path, locales->AssetName));
        }
    }
}

/// Dotted words, the first in lower case. Asset names have no dots, and the addresses of files have slashes.
bool LooksLikeKey(std::string_view text) {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which the bytes of non-ASCII text can be where char is signed.
    const auto isKeyCharacter = [](unsigned char each) { return each == '.' || std::isalnum(each) != 0; };
    // The search for a dot comes first and so keeps front() from being called on an empty text.
    // "menu.play" passes, while "Menu.play" fails by its capital and "menu/a.json" by its slash.
    return text.find('.') != std::string_view::npos && text.front() >= 'a' && text.front() <= 'z' &&
           std::ranges::all_of(text, isKeyCharacter);
}

void CheckKeysIn(const std::string& path, const Texts& originals, Problems& problems) {
    const auto document = core::JsonDocument::Parse(engine::Engine::Current().Assets.ReadFile(path), path);
    // Flattening gives one entry for each leaf, named by its JSON pointer, so nested values need
    // no recursion and the ending "/k" picks out members named k at any depth.
    const core::Json values = document.Root().flatten();
    for (const auto& [place, value] : values.items()) {
        // A table is looked up by other things than texts, such as the application's dotted identifier.
        if (!value.is_string() || place.ends_with("/k")) {
            continue;
        }
        if (const auto text = value.get<std::string>(); LooksLikeKey(text) && !originals.contains(text)) {
            problems.push_back(fmt::format("{}: the default locale has no {}", path, text));
        }
    }
}

} // namespace

Problems CheckLocales() {
    Problems problems;
    // The set joins the files that are there with the paths that the languages call for. A
    // language without a file is thus still tried, and a path found both ways is checked once.
    std::set<std::string> paths;
    std::ranges::copy(engine::Engine::Current().Assets.List("i18n/", LOCALE_FILE_ENDING),
                      std::inserter(paths, paths.end()));
    for (const auto& language : code::LANGUAGES) {
        paths.insert(LocalePath(language.locale));
    }
    std::map<std::string, Texts> textsByPath;
    for (const auto& path : paths) {
        CheckListed(path, problems);
        Attempt(problems, [&] {
            // ReadLocale runs before the entry is made, so a file that it refuses stays out of
            // textsByPath and out of the later comparison. A file that fails only in CheckFonts
            // stays in.
            const Texts& texts = textsByPath.emplace(path, ReadLocale(path)).first->second;
            CheckFonts(path, texts, problems);
        });
    }
    const std::string originals = LocalePath(code::DEFAULT_LOCALE);
    if (!textsByPath.contains(originals)) {
        // Without the default locale, the texts of the others cannot be compared.
        return problems;
    }
    // These pointers lead into textsByPath, which must outlive them. A std::map does not move its
    // entries, and nothing is removed from it here.
    std::map<std::string, const Texts*> locales;
    for (const auto& [path, texts] : textsByPath) {
        locales.emplace(path, &texts);
    }
    for (const auto& [path, faults] : code::FaultsOfLocales(locales, originals)) {
        for (const auto& fault : faults) {
            problems.push_back(fmt::format("{}: {}", path, fault));
        }
    }
    return problems;
}

Problems CheckKeysInUse() {
    // This read stands outside any Attempt: if it throws, no key can be checked, and the exception
    // leaves the function for RunChecks to note as one problem.
    const Texts originals = ReadLocale(LocalePath(code::DEFAULT_LOCALE));
    Problems problems;
    for (const char* folder : {"data/", "scenes/", "sdk/", "templates/"}) {
        for (const auto& path : engine::Engine::Current().Assets.List(folder, ".json")) {
            Attempt(problems, [&] { CheckKeysIn(path, originals, problems); });
        }
    }
    return problems;
}

} // namespace tarnwick::vyk
