#pragma once

#include <array>
#include <string_view>

namespace tarnwick::code {

/// A language that the game speaks.
struct Language {
    std::string_view locale;

    /// What the language calls itself.
    std::string_view name;

    /// Its ISO 639-1 code, as systems report it.
    std::string_view isoCode;
};

inline constexpr std::string_view DEFAULT_LOCALE = "en";

inline constexpr std::array<Language, 10> LANGUAGES{{
    {"en", "English", "en"},
    {"ru", "Русский", "ru"},
    {"de", "Deutsch", "de"},
    {"es", "Español", "es"},
    {"jp", "日本語", "ja"},
    {"ko", "한국어", "ko"},
    {"it", "Italiano", "it"},
    {"fi", "Suomi", "fi"},
    {"fr", "Français", "fr"},
    {"pt", "Português", "pt"},
}};

} // namespace tarnwick::code
