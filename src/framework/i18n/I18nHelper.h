#pragma once

#include "framework/i18n/I18nData.h"

#include <filesystem>
#include <iosfwd>

namespace tarnwick::code {

/// The translators' tool: takes a locale's texts out to CSV or plain text, and back in from CSV. Each operation throws
/// a core::Error that says what is wrong, and then has changed no file.
class I18nHelper {
public:
    /// `dataFolder` holds the locale files and receives the others; `console` is told what was done.
    I18nHelper(std::filesystem::path dataFolder, std::ostream& console)
        : i18nDataFilesPath(std::move(dataFolder)), report(console) {}

    /// Writes "<locale>_locale_data.csv" from "<locale>_locale_data.json".
    void GenerateCSV(const std::string& locale) const;

    /// Writes "<locale>_locale_data.json" from "<locale>_locale_data.csv".
    void GenerateJSONFromCSV(const std::string& locale) const;

    /// Writes the texts without their tags to "<locale>_text_data.txt", and counts their words.
    void GeneratePlainText(const std::string& locale, bool excludePunctuation, bool excludeAllASCII) const;

private:
    std::filesystem::path FileOf(const std::string& locale, std::string_view ending) const;
    I18nData ReadLocale(const std::string& locale) const;

    std::filesystem::path i18nDataFilesPath;
    std::ostream& report;
};

} // namespace tarnwick::code
