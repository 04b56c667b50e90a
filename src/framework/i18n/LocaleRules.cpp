#include "framework/i18n/LocaleRules.h"

#include "core/CompositeFormat.h"
#include "core/Errors.h"
#include "core/Parallel.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <ranges>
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

/// They stand before a noun, as 이 in "이 지역에서" or 두 in "두 배가", and read badly at the end of a line.
constexpr std::array<std::string_view, 19> KOREAN_DETERMINERS{"이",   "그",   "저",   "한",   "두",   "세",   "네",
                                                              "몇",   "첫",   "새",   "각",   "모든", "여러", "이런",
                                                              "그런", "저런", "어느", "무슨", "어떤"};

/// What a word may begin with, short of decoding: an ASCII letter, or a character past Latin-1's punctuation that is no
/// general, CJK or full-width punctuation mark.
bool IsLetter(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80) {
        return std::isalpha(first) != 0;
    }
    const char32_t character = engine::TakeCharacter(text);
    const auto within = [character](char32_t low, char32_t high) { return character >= low && character <= high; };
    return character >= 0xC0 && !within(0x2000, 0x2BFF) && !within(0x3000, 0x303F) && !within(0xFF00, 0xFF20);
}

bool EndsWithNumber(std::string_view word) {
    if (word.ends_with('}')) {
        const auto open = word.rfind('{');
        return open != std::string_view::npos && open + 1 < word.size() && std::isdigit(word[open + 1]) != 0;
    }
    return !word.empty() && std::isdigit(static_cast<unsigned char>(word.back())) != 0;
}

// These scan every text of every locale at start: a loop over the characters, where find_first_of would search the
// set once for each of them.
bool HasMarkup(std::string_view text) {
    return std::ranges::any_of(text,
                               [](char each) { return each == '<' || each == '>' || each == '{' || each == '}'; });
}

std::size_t EndOfWord(std::string_view text, std::size_t start) {
    const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                  [](char each) { return each == ' ' || each == '\n'; });
    return static_cast<std::size_t>(end - text.begin());
}

/// Only a plain space parts a line; other blanks are written on purpose.
void AddPartingSpaces(const std::string& key, std::string_view text, std::vector<std::string>& faults) {
    std::string_view before;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = EndOfWord(text, start);
        const std::string_view word = text.substr(start, end - start);
        if (start > 0 && text[start - 1] == ' ' && KeepsTogether(before, word)) {
            faults.push_back(fmt::format(
                "{}: \"{} {}\" may part at the end of a line: join the two with a no-break space", key, before, word));
        }
        before = word;
        start = end + 1;
    }
}

/// A native groups the thousands ("7,000", "7.000", "7 000"); a colour's hex digits are no number.
void AddUngroupedNumbers(const std::string& key, std::string_view text, std::vector<std::string>& faults) {
    constexpr std::size_t LEAST_GROUPED = 4;
    const auto isDigit = [](char each) { return each >= '0' && each <= '9'; };
    const auto isWordPart = [](char each) {
        return std::isalnum(static_cast<unsigned char>(each)) != 0 || each == '#';
    };
    for (std::size_t at = 0; at < text.size();) {
        if (!isDigit(text[at])) {
            ++at;
            continue;
        }
        const std::size_t begin = at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
        }
        const bool alone = (begin == 0 || !isWordPart(text[begin - 1])) && (at == text.size() || !isWordPart(text[at]));
        if (alone && at - begin >= LEAST_GROUPED) {
            faults.push_back(fmt::format("{}: \"{}\" is written without its language's grouping of thousands", key,
                                         text.substr(begin, at - begin)));
        }
    }
}

void AddFaultsOfText(const std::string& key, const std::string& text, const std::string& original,
                     std::vector<std::string>& faults) {
    if (text.empty()) {
        faults.push_back(key + ": it is empty");
    }
    if (!key.starts_with("locale.")) {
        AddPartingSpaces(key, text, faults);
        AddUngroupedNumbers(key, text, faults);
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

bool KeepsTogether(std::string_view before, std::string_view after) {
    const bool binds =
        EndsWithNumber(before) || std::ranges::find(KOREAN_DETERMINERS, before) != KOREAN_DETERMINERS.end();
    return binds && IsLetter(after);
}

std::map<std::string, std::vector<std::string>>
FaultsOfLocales(const std::map<std::string, const II18nService::TextsByKey*>& locales, const std::string& defaultName) {
    std::map<std::string, std::vector<std::string>> faultsByName;
    const auto originals = locales.find(defaultName);
    if (originals == locales.end()) {
        return faultsByName;
    }
    const auto lost = KeysLostFromDefault(locales, defaultName);
    std::vector<std::string> names;
    std::ranges::copy(locales | std::views::keys, std::back_inserter(names));
    auto faults = core::MapInParallel<std::vector<std::string>>(names, [&](const std::string& name) {
        return FaultsOfTexts(*locales.at(name), *originals->second, lost, locales.size() - 1, name == defaultName);
    });
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!faults[index].empty()) {
            faultsByName.emplace(names[index], std::move(faults[index]));
        }
    }
    return faultsByName;
}

} // namespace tarnwick::code
