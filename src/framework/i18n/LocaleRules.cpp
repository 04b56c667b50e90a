#include "framework/i18n/LocaleRules.h"

#include "core/CompositeFormat.h"
#include "core/Errors.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

namespace tarnwick::code {

namespace {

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

bool HasMarkup(std::string_view text) {
    return text.find_first_of("<>{}") != std::string_view::npos;
}

void AddFaultsOfText(const std::string& key, const std::string& text, const std::string& original,
                     std::vector<std::string>& faults) {
    if (text.empty()) {
        faults.push_back(key + ": it is empty");
    }
    // Most texts have no markup, and the start-up checks every text of every locale.
    if (!HasMarkup(text) && !HasMarkup(original)) {
        return;
    }
    if (const auto wanted = MarkupOf(original); MarkupOf(text) != wanted) {
        faults.push_back(fmt::format("{}: its placeholders and tags must be [{}]", key, fmt::join(wanted, " ")));
    }
    try {
        core::CompositeFormat(text, SampleArguments(key));
    } catch (const std::exception& error) {
        faults.push_back(fmt::format("{}: its format does not parse: {}", key, error.what()));
    }
}

/// Keys that the default locale lacks and at least half of the translations have, with the count of those: such a key
/// was lost from the default locale rather than added to the translations.
std::map<std::string, std::size_t>
KeysLostFromDefault(const std::map<std::string, const II18nService::TextsByKey*>& locales,
                    const std::string& defaultName) {
    const II18nService::TextsByKey& originals = *locales.at(defaultName);
    std::map<std::string, std::size_t> holders;
    for (const auto& [name, texts] : locales) {
        for (const auto& each : *texts) {
            if (!originals.contains(each.first)) {
                ++holders[each.first];
            }
        }
    }
    const std::size_t translations = locales.size() - 1;
    std::erase_if(holders, [&](const auto& holder) { return 2 * holder.second < translations; });
    return holders;
}

/// Beside the default locale's texts; `lost` are the keys lost from it, which are its fault when `isDefault`, and no
/// translation's.
std::vector<std::string> FaultsOfTexts(const II18nService::TextsByKey& texts, const II18nService::TextsByKey& originals,
                                       const std::map<std::string, std::size_t>& lost, std::size_t translations,
                                       bool isDefault) {
    if (texts.empty()) {
        return {"it has no texts"};
    }
    std::vector<std::string> missing;
    std::vector<std::string> faults;
    for (const auto& [key, original] : originals) {
        if (const auto text = texts.find(key); text == texts.end()) {
            missing.push_back(key + " is missing");
        } else {
            AddFaultsOfText(key, text->second, original, faults);
        }
    }
    if (isDefault) {
        for (const auto& [key, holders] : lost) {
            missing.push_back(
                fmt::format("{} is missing, though {} of the {} translations have it", key, holders, translations));
        }
    }
    for (const auto& each : texts) {
        if (!originals.contains(each.first) && !lost.contains(each.first)) {
            faults.push_back(each.first + ": it is not in the default locale");
        }
    }
    // Sorted only once found, since most locales have none.
    std::ranges::sort(missing);
    std::ranges::stable_sort(faults, {}, [](const std::string& fault) { return fault.substr(0, fault.find(": ")); });
    std::ranges::move(faults, std::back_inserter(missing));
    return missing;
}

} // namespace

std::map<std::string, std::vector<std::string>>
FaultsOfLocales(const std::map<std::string, const II18nService::TextsByKey*>& locales, const std::string& defaultName) {
    std::map<std::string, std::vector<std::string>> faultsByName;
    const auto originals = locales.find(defaultName);
    if (originals == locales.end()) {
        return faultsByName;
    }
    const auto lost = KeysLostFromDefault(locales, defaultName);
    for (const auto& [name, texts] : locales) {
        if (auto faults = FaultsOfTexts(*texts, *originals->second, lost, locales.size() - 1, name == defaultName);
            !faults.empty()) {
            faultsByName.emplace(name, std::move(faults));
        }
    }
    return faultsByName;
}

} // namespace tarnwick::code
