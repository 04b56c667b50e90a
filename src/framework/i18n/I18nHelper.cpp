/*
 * Converts one locale's texts between a JSON file and a CSV file for translators, and extracts
 * their plain text with word counts. FileOf makes the path of each file from the locale and an
 * ending, and refuses unknown locales. What is read from JSON passes through ReadLocale, which
 * checks the keys, and the outcome is told in the report stream.
 */
#include "framework/i18n/I18nHelper.h"

#include "framework/csv/CsvHelper.h"
#include "framework/i18n/Languages.h"
#include "framework/util/JsonStrings.h"
#include "framework/util/Strings.h"
#include "framework/util/TextFile.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

namespace tarnwick::code {

namespace {

constexpr std::string_view JSON_ENDING = "_locale_data.json";
constexpr std::string_view CSV_ENDING = "_locale_data.csv";
constexpr std::string_view TEXT_ENDING = "_text_data.txt";

// These are strings and not chars because "ˆ" takes more than one byte in UTF-8.
constexpr std::array<std::string_view, 27> PUNCTUATION{"`", "!",  "@", "#", "$", "%", "ˆ", "&", "*",
                                                       "(", ")",  "-", "=", "_", "+", ";", "'", "\\",
                                                       ":", "\"", "|", ",", ".", "/", "<", ">", "?"};

// Cuts from each "<" to the next ">": "a<b>c</b>" becomes "ac</b>", then "ac". A "<" with no ">"
// after it ends the loop and stays in the text.
std::string WithoutTags(std::string text) {
    for (auto open = text.find('<'); text.find('>', open) != std::string::npos; open = text.find('<', open)) {
        text.erase(open, text.find('>', open) + 1 - open);
    }
    return text;
}

std::string WithoutPunctuation(std::string text) {
    for (const std::string_view mark : PUNCTUATION) {
        text = ReplaceAll(std::move(text), mark, "");
    }
    return text;
}

/// Laid out as the shipped locale files are: one text a line, so that a change of a text is a change of a line.
std::string LocaleJson(const CsvHelper::Table& texts) {
    std::vector<std::string> rows;
    for (const auto& [key, text] : texts) {
        // ToJsonString supplies the quotes and escapes; the doubled braces are literal ones for
        // fmt.
        rows.push_back(fmt::format(R"(  {{"k": {}, "v": {}}})", ToJsonString(key), ToJsonString(text)));
    }
    return fmt::format("{{\"items\": [\n{}\n]}}\n", fmt::join(rows, ",\n"));
}

} // namespace

// Writes one row for each item, the key and then the text, which is the order GenerateJSONFromCSV
// relies on. The locale is read before anything is saved, so an unknown locale or a repeated key
// leaves the CSV file untouched.
void I18nHelper::GenerateCSV(const std::string& locale) const {
    CsvHelper csv(',');
    for (const I18nDataItem& item : ReadLocale(locale).items) {
        csv.AppendCell(item.k);
        // Reading takes the escapes of a text, though not of a key.
        csv.AppendCell(EscapedForTranslators(item.v));
        csv.AppendNewLine();
    }
    const auto path = FileOf(locale, CSV_ENDING);
    csv.Save(path);
    report << "CSV file saved at: " << path.string() << '\n';
}

void I18nHelper::GenerateJSONFromCSV(const std::string& locale) const {
    const auto csvPath = FileOf(locale, CSV_ENDING);
    const CsvHelper::Table texts = CsvHelper::Load(csvPath);
    report << texts.Count() << " keys loaded from the CSV file at: " << csvPath.string() << '\n';
    // Stops before the JSON file is written, so an empty CSV file cannot wipe out the existing
    // texts.
    if (texts.IsEmpty()) {
        throw core::DataError("CSV file is empty at: " + csvPath.string());
    }

    const auto jsonPath = FileOf(locale, JSON_ENDING);
    WriteTextFile(jsonPath, LocaleJson(texts));
    report << "I18n JSON file created at: " << jsonPath.string() << '\n';
}

// Writes the texts without tags, one after another, and counts their words after the exclusions.
// If both flags are set, excludeAllASCII wins, and it covers the ASCII punctuation anyway.
void I18nHelper::GeneratePlainText(const std::string& locale, bool excludePunctuation, bool excludeAllASCII) const {
    const I18nData data = ReadLocale(locale);
    std::string output;
    std::vector<std::string> words;
    for (const I18nDataItem& item : data.items) {
        std::string text = WithoutTags(item.v);
        if (excludeAllASCII) {
            report << "Excluding all ASCII from plain text!\n";
            // The range leaves out the space, so words can still be split below. The bytes of
            // multi-byte UTF-8 letters lie outside it whether char is signed or not, so those
            // letters stay whole.
            std::erase_if(text, [](char letter) { return letter >= '!' && letter <= '~'; });
        } else if (excludePunctuation) {
            report << "Excluding all punctuation from plain text!\n";
            text = WithoutPunctuation(std::move(text));
        }
        output += text + '\n';

        std::istringstream pieces(text);
        // Splits at spaces only, so a line break inside a text stays part of a word.
        for (std::string word; std::getline(pieces, word, ' ');) {
            words.push_back(word);
        }
    }
    // Two spaces in a row, or a text that starts with one, give empty pieces, which must not count
    // as words.
    std::erase(words, "");
    // The parentheses matter: braces would make a set of the two iterators instead of the words.
    // "a b a" counts 2 unique words and 3 in total.
    report << "Unique words: " << std::set(words.begin(), words.end()).size() << '\n';
    report << "Total words: " << words.size() << '\n';

    const auto path = FileOf(locale, TEXT_ENDING);
    WriteTextFile(path, output);
    report << "Text data file saved at: " << path.string() << '\n';
}

// The locale becomes part of a file name only after it matched a listed language exactly;
// otherwise the error names all the listed ones.
std::filesystem::path I18nHelper::FileOf(const std::string& locale, std::string_view ending) const {
    std::vector<std::string_view> known;
    for (const Language& language : LANGUAGES) {
        if (language.locale == locale) {
            return i18nDataFilesPath / (locale + std::string(ending));
        }
        known.push_back(language.locale);
    }
    throw core::ArgumentError(fmt::format("The locale \"{}\" is not one of {}", locale, fmt::join(known, ", ")));
}

I18nData I18nHelper::ReadLocale(const std::string& locale) const {
    const auto path = FileOf(locale, JSON_ENDING);
    auto data = core::FromJsonText<I18nData>(ReadTextFile(path), {path.string(), core::ReadContext::Mode::LAX});
    // Called only for its exception; the dictionary is dropped, and the items are returned in the
    // order of the file.
    data.ToDictionary(); // Refuses a repeated key.
    return data;
}

} // namespace tarnwick::code
