#include "app/validation/Validation.h"
#include "core/CompositeFormat.h"
#include "engine/text/Font.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/i18n/Languages.h"
#include "framework/i18n/LocaleFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tarnwick::vyk {

namespace {

using Texts = std::map<std::string, std::string>;

constexpr std::string_view LOCALE_FILE_ENDING = "_locale_data.json";

std::string LocalePath(std::string_view locale) {
    return fmt::format("i18n/{}{}", locale, LOCALE_FILE_ENDING);
}

Texts ReadLocale(const std::string& path) {
    const auto texts = code::ReadLocaleFile(engine::Engine::Current().Assets, path, core::ReadContext::Mode::STRICT);
    return {texts.begin(), texts.end()};
}

/// What a translation must keep, in any order: the tags, and the placeholders without their width and format.
std::multiset<std::string> MarkupOf(std::string_view text) {
    std::multiset<std::string> markup;
    for (auto at = text.find_first_of("<{"); at != std::string_view::npos; at = text.find_first_of("<{", at + 1)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("{{")) {
            ++at;
        } else if (rest.starts_with('{')) {
            markup.insert(fmt::format("{}}}", rest.substr(0, rest.find_first_of(",:}"))));
        } else if (const auto end = rest.find('>'); end != std::string_view::npos) {
            markup.emplace(rest.substr(0, end + 1));
        }
    }
    return markup;
}

/// Of the kinds that the game fills into that key's text.
std::vector<core::FormatArgument> SampleArguments(std::string_view key) {
    if (key.starts_with("locale.time.")) {
        return {1, 2, 3, 4};
    }
    if (key.starts_with("locale.number.")) {
        return {1.5};
    }
    return {"a", "b", "c", "d"};
}

Problems FaultsOfText(const std::string& key, const std::string& text, const Texts& originals) {
    Problems faults;
    if (const auto original = originals.find(key); original == originals.end()) {
        faults.emplace_back("it is not in the default locale");
    } else if (const auto wanted = MarkupOf(original->second); MarkupOf(text) != wanted) {
        faults.push_back(fmt::format("its placeholders and tags must be [{}]", fmt::join(wanted, " ")));
    }
    if (text.empty()) {
        faults.emplace_back("it is empty");
    }
    if (const auto lacking = engine::Engine::Current().System<engine::Font>().MissingIn(text); !lacking.empty()) {
        faults.push_back(fmt::format("no font has \"{}\"", lacking));
    }
    if (Problems errors; !Attempt(errors, [&] { core::CompositeFormat(text, SampleArguments(key)); })) {
        faults.push_back("its format does not parse: " + errors.front());
    }
    return faults;
}

void CheckTexts(const std::string& path, const Texts& texts, const Texts& originals, Problems& problems) {
    for (const auto& original : originals) {
        if (!texts.contains(original.first)) {
            problems.push_back(fmt::format("{}: {} is missing", path, original.first));
        }
    }
    for (const auto& [key, text] : texts) {
        for (const auto& fault : FaultsOfText(key, text, originals)) {
            problems.push_back(fmt::format("{}: {}: {}", path, key, fault));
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

/// Dotted words, the first in lower case. Asset names have no dots, and the addresses of files have slashes.
bool LooksLikeKey(std::string_view text) {
    const auto isKeyCharacter = [](unsigned char each) { return each == '.' || std::isalnum(each) != 0; };
    return text.find('.') != std::string_view::npos && text.front() >= 'a' && text.front() <= 'z' &&
           std::ranges::all_of(text, isKeyCharacter);
}

void CheckKeysIn(const std::string& path, const Texts& originals, Problems& problems) {
    const auto document = core::JsonDocument::Parse(engine::Engine::Current().Assets.ReadFile(path), path);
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
    const Texts originals = ReadLocale(LocalePath(code::DEFAULT_LOCALE));
    Problems problems;
    std::set<std::string> paths;
    std::ranges::copy(engine::Engine::Current().Assets.List("i18n/", LOCALE_FILE_ENDING),
                      std::inserter(paths, paths.end()));
    for (const auto& language : code::LANGUAGES) {
        paths.insert(LocalePath(language.locale));
    }
    for (const auto& path : paths) {
        CheckListed(path, problems);
        Attempt(problems, [&] { CheckTexts(path, ReadLocale(path), originals, problems); });
    }
    return problems;
}

Problems CheckKeysInUse() {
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
