#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18nText.h"
#include "framework/i18n/LocaleRules.h"
#include "support/game/GameDriver.h"

#include <fmt/format.h>

namespace tarnwick::test {

namespace {

/// Whether a word, dotted or not, follows `opening` and ends at one of `closings`.
bool HasEnclosedWord(std::string_view text, char opening, std::string_view closings) {
    for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        const auto end =
            std::ranges::find_if(rest, [](unsigned char each) { return each != '.' && !std::isalnum(each); });
        if (end != rest.begin() && end != rest.end() && closings.find(*end) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

/// The word at the end of `line` and the one at the start of `next`, where a line's end parts them.
std::string PartedWordsOf(const std::string& line, const std::string& next) {
    const auto lastBlank = line.find_last_of(" \t");
    const std::string before = line.substr(lastBlank == std::string::npos ? 0 : lastBlank + 1);
    const std::string after = next.substr(0, next.find_first_of(" \t"));
    return code::KeepsTogether(before, after) ? before + " / " + after : "";
}

/// Empty for a sound text.
std::string FaultOf(const engine::Text& text, const code::II18nService& i18n) {
    const std::string& shown = text.GetText();
    if (i18n.Dictionary().contains(shown)) {
        // A label that has just appeared translates itself before it is drawn.
        const auto label = text.Object().GetComponent<code::I18nText>();
        return label && label->Key.empty() ? "" : "is an untranslated key";
    }
    if (HasEnclosedWord(shown, '[', "]")) {
        return "names a missing key";
    }
    if (HasEnclosedWord(shown, '{', ",:}")) {
        return "has an unfilled placeholder";
    }
    if (!text.MissingCharacters().empty()) {
        return "has a character that no font has";
    }
    const engine::TextLook& look = text.Look();
    const float share = text.FittedSize() / look.size;
    if (text.Overflows()) {
        // A label may shrink only so far, and no text below the legible size.
        return fmt::format("overflows, at {:.0f}% of its size {:.0f} (legible from {:.1f})", share * 100, look.size,
                           text.LegibleSize());
    }
    if (!shown.empty() && text.FittedSize() < text.LegibleSize()) {
        return fmt::format("is too small to read, at size {:.1f} (legible from {:.1f})", text.FittedSize(),
                           text.LegibleSize());
    }
    if (text.LineCount() > 1) {
        const auto lines = text.Lines();
        for (std::size_t line = 1; line < lines.size(); ++line) {
            if (const auto parted = PartedWordsOf(lines[line - 1], lines[line]); !parted.empty()) {
                return fmt::format("parts \"{}\" at the end of a line", parted);
            }
        }
    }
    return {};
}

} // namespace

std::vector<std::string> GameDriver::TextFaults() {
    std::vector<std::string> faults;
    for (const auto& text : engine::Engine::Current().Scenes.FindComponents<engine::Text>()) {
        if (const std::string fault = FaultOf(*text, Service<code::II18nService>()); !fault.empty()) {
            faults.push_back(fmt::format("{}: \"{}\" {}", text->Object().Path(), text->GetText(), fault));
        }
    }
    return faults;
}

void GameDriver::CheckTexts() {
    if (const auto faults = TextFaults(); !faults.empty()) {
        throw PlayFailure(fmt::format("Broken texts:\n{}", fmt::join(faults, "\n")));
    }
}

} // namespace tarnwick::test
