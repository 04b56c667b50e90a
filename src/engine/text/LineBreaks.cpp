#include "engine/text/LineBreaks.h"

namespace tarnwick::engine {

namespace {

constexpr std::u32string_view BREAKING_BLANKS = U" \t\u200B\u3000";
constexpr std::u32string_view HYPHENS = U"-\u2010\u2013\u2014";
constexpr std::u32string_view NEVER_FIRST = U"!?:;,.)]%»…\uFFFC、。，．・：；！？）」』】〜～ー々"
                                            U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view NEVER_LAST = U"([«（「『【";

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool Within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool IsJapanese(char32_t character) {
    return Within(character, 0x3001, 0x30FF) || Within(character, 0x3400, 0x9FFF) || Within(character, 0xFF01, 0xFF9F);
}

/// Katakana and the long-vowel mark, in full and half width; not the middle dot that parts two katakana words.
bool IsKatakana(char32_t character) {
    return (Within(character, 0x30A1, 0x30FF) && character != U'・') || Within(character, 0x31F0, 0x31FF) ||
           Within(character, 0xFF66, 0xFF9F);
}

/// Whether a line may end with `last` and the next begin with `first`. A run of katakana is one word, as a
/// loanword is.
bool MayPart(char32_t last, char32_t first, bool blankBetween) {
    const bool afterHyphen = IsIn(HYPHENS, last) && (first < U'0' || first > U'9');
    const bool betweenJapanese = (IsJapanese(last) || IsJapanese(first)) && !(IsKatakana(last) && IsKatakana(first));
    const bool boundary = blankBetween || afterHyphen || betweenJapanese;
    return boundary && !IsIn(NEVER_FIRST, first) && !IsIn(NEVER_LAST, last);
}

struct Cut {
    Line line;
    /// Where the next line begins; beyond the end when there is none.
    std::size_t next = 0;
    bool inWord = false;
};

Cut CutLine(const std::vector<Symbol>& symbols, std::size_t begin, float maxWidth) {
    Line line{begin, begin, 0};
    std::optional<Cut> lastChance;
    float pen = 0;
    std::size_t at = begin;
    for (; at < symbols.size() && symbols[at].character != U'\n'; ++at) {
        const Symbol& symbol = symbols[at];
        pen += (at > begin ? symbol.kerning : 0) + symbol.advance;
        if (IsIn(BREAKING_BLANKS, symbol.character)) {
            continue;
        }
        if (line.end > begin) {
            if (MayPart(symbols[line.end - 1].character, symbol.character, line.end < at)) {
                lastChance = Cut{line, at, false};
            }
            if (pen > maxWidth) {
                return lastChance.value_or(Cut{line, at, true});
            }
        }
        line.end = at + 1;
        line.width = pen;
    }
    return {line, at + 1, false};
}

} // namespace

LineBreaks LineBreaks::Of(const std::vector<Symbol>& symbols, float maxWidth) {
    LineBreaks breaks;
    for (std::size_t begin = 0; begin < symbols.size();) {
        const Cut cut = CutLine(symbols, begin, maxWidth);
        breaks.lines.push_back(cut.line);
        breaks.widest = std::max(breaks.widest, cut.line.width);
        breaks.brokeWord |= cut.inWord;
        begin = cut.next;
    }
    return breaks;
}

} // namespace tarnwick::engine
