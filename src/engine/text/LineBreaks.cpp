#include "engine/text/LineBreaks.h"

namespace tarnwick::engine {

namespace {

constexpr std::u32string_view BREAKING_BLANKS = U" \t\u200B\u3000";
constexpr std::u32string_view HYPHENS = U"-\u2010\u2013\u2014";
constexpr std::u32string_view CLOSING_MARKS = U"!?:;,.)]%»…\uFFFC、。，．・：；！？）」』】〜～";
constexpr std::u32string_view NEVER_FIRST_KANA = U"ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view NEVER_LAST = U"([«（「『【";
/// After these a Japanese clause is over, whatever follows.
constexpr std::u32string_view CLAUSE_ENDS = U"!?、。，．！？…";
/// Honorific prefixes, which open the phrase of the kanji after them.
constexpr std::u32string_view PREFIXES = U"おご";
/// The fewest letters that a phrase parted by the character rule carries onto the next line.
constexpr std::size_t LEAST_TAIL = 3;

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool Within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool IsJapanese(char32_t character) {
    return Within(character, 0x3001, 0x30FF) || Within(character, 0x3400, 0x9FFF) || Within(character, 0xFF01, 0xFF9F);
}

bool IsHiragana(char32_t character) {
    return Within(character, 0x3041, 0x309F);
}

bool IsKanji(char32_t character) {
    return Within(character, 0x3400, 0x9FFF) || character == U'々';
}

/// Katakana and the long-vowel mark, in full and half width; not the middle dot that parts two katakana words.
bool IsKatakana(char32_t character) {
    return (Within(character, 0x30A1, 0x30FF) && character != U'・') || Within(character, 0x31F0, 0x31FF) ||
           Within(character, 0xFF66, 0xFF9F);
}

bool IsNeverFirst(char32_t character) {
    return IsIn(CLOSING_MARKS, character) || IsIn(NEVER_FIRST_KANA, character);
}

/// Whether a line may begin at a symbol: between phrases, or, inside a phrase, only where its characters may part.
enum class Chance { NONE, CHARACTER, PHRASE };

/// A Japanese phrase is a content word (kanji, katakana, a number, a foreign word) with the hiragana particles and
/// endings after it, so one ends where hiragana meets anything else, at the end of a clause, and before an opening
/// mark or an honorific prefix. Words written wholly in hiragana join the phrase before them, which is safe: a
/// phrase that is too long still parts by the character rule.
bool EndsPhrase(char32_t last, char32_t first, char32_t afterFirst) {
    if (IsIn(CLAUSE_ENDS, last) || IsIn(NEVER_LAST, first)) {
        return true;
    }
    if (IsIn(PREFIXES, first) && IsKanji(afterFirst)) {
        return true;
    }
    if (IsIn(CLOSING_MARKS, last)) {
        return !IsHiragana(first);
    }
    return IsHiragana(last) && !IsHiragana(first) && !(IsIn(PREFIXES, last) && IsKanji(first));
}

/// The chance of a line to begin at each symbol, once for the whole text.
std::vector<Chance> ChancesOf(const std::vector<Symbol>& symbols) {
    std::vector<Chance> chances(symbols.size(), Chance::NONE);
    std::optional<std::size_t> last;
    bool blankBetween = false;
    for (std::size_t at = 0; at < symbols.size(); ++at) {
        const char32_t first = symbols[at].character;
        if (first == U'\n') {
            last.reset();
            continue;
        }
        if (IsIn(BREAKING_BLANKS, first)) {
            blankBetween = true;
            continue;
        }
        if (last && !IsNeverFirst(first) && !IsIn(NEVER_LAST, symbols[*last].character)) {
            const char32_t before = symbols[*last].character;
            const char32_t afterFirst = at + 1 < symbols.size() ? symbols[at + 1].character : 0;
            if (blankBetween || (IsIn(HYPHENS, before) && (first < U'0' || first > U'9'))) {
                chances[at] = Chance::PHRASE;
            } else if ((IsJapanese(before) || IsJapanese(first)) && !(IsKatakana(before) && IsKatakana(first))) {
                // A run of katakana is one word, as a loanword is: it parts only where nothing else can.
                chances[at] = EndsPhrase(before, first, afterFirst) ? Chance::PHRASE : Chance::CHARACTER;
            }
        }
        last = at;
        blankBetween = false;
    }
    return chances;
}

struct Cut {
    Line line;
    /// Where the next line begins; beyond the end when there is none.
    std::size_t next = 0;
    /// Parted a word where nothing allows it.
    bool inWord = false;
    /// Parted a Japanese phrase where its characters allow it.
    bool inPhrase = false;
};

/// Whether a phrase parted at `at` would carry enough of itself onto the next line, not only an ending.
bool LeavesLongTail(const std::vector<Symbol>& symbols, const std::vector<Chance>& chances, std::size_t at) {
    std::size_t letters = 0;
    for (std::size_t rest = at; rest < symbols.size() && letters < LEAST_TAIL; ++rest) {
        const char32_t character = symbols[rest].character;
        if (character == U'\n' || IsIn(BREAKING_BLANKS, character) || (rest > at && chances[rest] == Chance::PHRASE)) {
            break;
        }
        letters += IsIn(CLOSING_MARKS, character) ? 0 : 1;
    }
    return letters >= LEAST_TAIL;
}

Cut CutLine(const std::vector<Symbol>& symbols, const std::vector<Chance>& chances, std::size_t begin, float maxWidth) {
    Line line{begin, begin, 0};
    std::optional<Cut> betweenPhrases;
    std::optional<Cut> insidePhrase;
    std::optional<Cut> insidePhraseWithTail;
    float pen = 0;
    std::size_t at = begin;
    for (; at < symbols.size() && symbols[at].character != U'\n'; ++at) {
        const Symbol& symbol = symbols[at];
        pen += (at > begin ? symbol.kerning : 0) + symbol.advance;
        if (IsIn(BREAKING_BLANKS, symbol.character)) {
            continue;
        }
        if (line.end > begin) {
            if (chances[at] == Chance::PHRASE) {
                betweenPhrases = Cut{line, at};
            } else if (chances[at] == Chance::CHARACTER) {
                insidePhrase = Cut{line, at, false, true};
                if (LeavesLongTail(symbols, chances, at)) {
                    insidePhraseWithTail = insidePhrase;
                }
            }
            if (pen > maxWidth) {
                return betweenPhrases.value_or(
                    insidePhraseWithTail.value_or(insidePhrase.value_or(Cut{line, at, true, false})));
            }
        }
        line.end = at + 1;
        line.width = pen;
    }
    return {line, at + 1};
}

} // namespace

LineBreaks LineBreaks::Of(const std::vector<Symbol>& symbols, float maxWidth) {
    const std::vector<Chance> chances = ChancesOf(symbols);
    LineBreaks breaks;
    for (std::size_t begin = 0; begin < symbols.size();) {
        const Cut cut = CutLine(symbols, chances, begin, maxWidth);
        breaks.lines.push_back(cut.line);
        breaks.widest = std::max(breaks.widest, cut.line.width);
        breaks.brokeWord |= cut.inWord;
        breaks.brokePhrase |= cut.inPhrase;
        begin = cut.next;
    }
    return breaks;
}

} // namespace tarnwick::engine
