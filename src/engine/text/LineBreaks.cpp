#include "engine/text/LineBreaks.h"

namespace tarnwick::engine {

namespace {

/// A zero-width space in a text marks a break that the rules below do not see, and a word joiner forbids one.
constexpr std::u32string_view BREAKING_BLANKS = U" \t\u200B\u3000";
constexpr char32_t WORD_JOINER = U'\u2060';
constexpr std::u32string_view HYPHENS = U"-\u2010\u2013\u2014";
constexpr std::u32string_view CLOSING_MARKS = U"!?:;,.)]%»…\uFFFC、。，．・：；！？）」』】〜～";
constexpr std::u32string_view NEVER_FIRST_KANA = U"ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view NEVER_LAST = U"([«（「『【";
/// After these a Japanese clause is over, whatever follows.
constexpr std::u32string_view CLAUSE_ENDS = U"!?、。，．！？…";
/// Honorific prefixes, which open the phrase of the kanji after them.
constexpr std::u32string_view PREFIXES = U"おご";
/// Particles of one kana. Any other single kana between two kanji is the ending inside a compound, as in 切り捨て.
constexpr std::u32string_view ONE_KANA_PARTICLES = U"をにはがでとものへや";
/// The fewest letters that a Japanese line carries when it holds the end of a phrase or of a paragraph.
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

bool IsBlank(char32_t character) {
    return IsIn(BREAKING_BLANKS, character);
}

bool IsDigit(char32_t character) {
    return Within(character, U'0', U'9') || Within(character, U'０', U'９');
}

/// A letter of the Latin, Greek or Cyrillic alphabet, which may make a word on its own ("I", "a", "y", "в").
bool IsAlphabetic(char32_t character) {
    return Within(character, U'A', U'Z') || Within(character, U'a', U'z') ||
           (Within(character, 0xC0, 0x24F) && character != 0xD7 && character != 0xF7) ||
           Within(character, 0x370, 0x4FF);
}

/// Whether a line may begin at a symbol: between phrases, or, inside a phrase, only where its characters may part.
enum class Chance { NONE, CHARACTER, PHRASE };

/// The two characters on each side of a place between two symbols; 0 where there is none.
struct Around {
    char32_t beforeLast = 0;
    char32_t last = 0;
    char32_t first = 0;
    char32_t afterFirst = 0;
};

/// A Japanese phrase is a content word (kanji, katakana, a number, a foreign word) with the hiragana particles and
/// endings after it, so one ends where hiragana meets anything else, at the end of a clause, and before an opening
/// mark or an honorific prefix. Words written wholly in hiragana join the phrase before them, unless a particle that
/// is never an ending comes between, which is safe: a phrase that is too long still parts by the character rule.
bool EndsPhrase(const Around& around) {
    const auto [beforeLast, last, first, afterFirst] = around;
    if (IsIn(CLAUSE_ENDS, last) || IsIn(NEVER_LAST, first)) {
        return true;
    }
    if (IsIn(PREFIXES, first) && IsKanji(afterFirst)) {
        return true;
    }
    if (IsIn(CLOSING_MARKS, last)) {
        return !IsHiragana(first);
    }
    if (!IsHiragana(last)) {
        return false;
    }
    if (IsHiragana(first)) {
        // Before a word in hiragana, when it follows a particle that is never an ending.
        return last == U'を' || (last == U'は' && (IsKanji(beforeLast) || IsKatakana(beforeLast)));
    }
    const bool prefix = IsIn(PREFIXES, last) && IsKanji(first);
    const bool insideCompound = IsKanji(beforeLast) && IsKanji(first) && !IsIn(ONE_KANA_PARTICLES, last);
    return !prefix && !insideCompound;
}

/// The chance of a line to begin at each symbol, once for the whole text.
std::vector<Chance> ChancesOf(const std::vector<Symbol>& symbols) {
    const auto at = [&](std::optional<std::size_t> index) { return index ? symbols[*index].character : 0; };
    std::vector<Chance> chances(symbols.size(), Chance::NONE);
    std::optional<std::size_t> beforeLast;
    std::optional<std::size_t> last;
    bool blankBetween = false;
    bool joined = false;
    for (std::size_t index = 0; index < symbols.size(); ++index) {
        const char32_t first = symbols[index].character;
        if (first == U'\n') {
            beforeLast.reset();
            last.reset();
            continue;
        }
        if (IsBlank(first) || first == WORD_JOINER) {
            (first == WORD_JOINER ? joined : blankBetween) = true;
            continue;
        }
        const char32_t before = at(last);
        if (last && !joined && !IsNeverFirst(first) && !IsIn(NEVER_LAST, before)) {
            if (blankBetween || (IsIn(HYPHENS, before) && (first < U'0' || first > U'9'))) {
                chances[index] = Chance::PHRASE;
            } else if ((IsJapanese(before) || IsJapanese(first)) && !(IsKatakana(before) && IsKatakana(first)) &&
                       !IsDigit(before)) {
                // A run of katakana is one word, as a loanword is: it parts only where nothing else can; and a number
                // never leaves the counter or the unit after it.
                const Around around{at(beforeLast), before, first, index + 1 < symbols.size() ? at(index + 1) : 0};
                chances[index] = EndsPhrase(around) ? Chance::PHRASE : Chance::CHARACTER;
            }
        }
        beforeLast = blankBetween ? std::nullopt : last;
        last = index;
        blankBetween = false;
        joined = false;
    }
    return chances;
}

/// Whether the Japanese from `at` on, up to the next phrase or the paragraph's end, is only a few letters and marks.
bool IsShortEnding(const std::vector<Symbol>& symbols, const std::vector<Chance>& chances, std::size_t at,
                   bool toParagraphEnd) {
    if (at >= symbols.size() || !IsJapanese(symbols[at].character)) {
        return false;
    }
    std::size_t letters = 0;
    for (std::size_t rest = at; rest < symbols.size() && letters < LEAST_TAIL; ++rest) {
        const char32_t character = symbols[rest].character;
        if (character == U'\n' || (!toParagraphEnd && rest > at && chances[rest] == Chance::PHRASE)) {
            break;
        }
        if (toParagraphEnd && IsBlank(character)) {
            return false;
        }
        letters += IsIn(CLOSING_MARKS, character) || IsBlank(character) ? 0 : 1;
    }
    return letters < LEAST_TAIL;
}

/// The width of the symbols from `begin` to the end of their paragraph, or to the end of the word that `wordAt` is in,
/// set on a line of their own.
float RestWidth(const std::vector<Symbol>& symbols, std::size_t begin,
                std::size_t wordAt = std::numeric_limits<std::size_t>::max()) {
    float width = 0;
    for (std::size_t at = begin; at < symbols.size() && symbols[at].character != U'\n'; ++at) {
        if (at > wordAt && IsBlank(symbols[at].character)) {
            break;
        }
        width += (at > begin ? symbols[at].kerning : 0) + symbols[at].advance;
    }
    return width;
}

/// Whether the symbols from `begin` to `end` are one letter that stands as a word after a blank.
bool IsOneLetterWord(const std::vector<Symbol>& symbols, std::size_t begin, std::size_t end) {
    return end == begin + 1 && begin > 0 && IsBlank(symbols[begin - 1].character) &&
           IsAlphabetic(symbols[begin].character);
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

Cut CutLine(const std::vector<Symbol>& symbols, const std::vector<Chance>& chances, std::size_t begin, float maxWidth) {
    Line line{begin, begin, 0};
    std::optional<Cut> betweenPhrases;
    std::optional<Cut> betweenEarlierPhrases;
    std::optional<Cut> insidePhrase;
    std::optional<Cut> insidePhraseWithTail;
    float pen = 0;
    std::size_t at = begin;
    for (; at < symbols.size() && symbols[at].character != U'\n'; ++at) {
        const Symbol& symbol = symbols[at];
        pen += (at > begin ? symbol.kerning : 0) + symbol.advance;
        if (IsBlank(symbol.character)) {
            continue;
        }
        if (line.end > begin) {
            if (chances[at] == Chance::PHRASE) {
                betweenEarlierPhrases = betweenPhrases;
                betweenPhrases = Cut{line, at};
            } else if (chances[at] == Chance::CHARACTER) {
                insidePhrase = Cut{line, at, false, true};
                if (!IsShortEnding(symbols, chances, at, false)) {
                    insidePhraseWithTail = insidePhrase;
                }
            }
            if (pen > maxWidth && betweenPhrases) {
                // A paragraph does not end on a line of a few letters, when the phrase before them can join them.
                const bool pull = betweenEarlierPhrases &&
                                  IsShortEnding(symbols, chances, betweenPhrases->next, true) &&
                                  RestWidth(symbols, betweenEarlierPhrases->next) <= maxWidth;
                // Nor does a line end on a word of one letter, which belongs with the word after it.
                const bool pushLetter =
                    betweenEarlierPhrases &&
                    IsOneLetterWord(symbols, betweenEarlierPhrases->next, betweenPhrases->line.end) &&
                    RestWidth(symbols, betweenEarlierPhrases->next, at) <= maxWidth;
                return pull || pushLetter ? *betweenEarlierPhrases : *betweenPhrases;
            }
            if (pen > maxWidth) {
                return insidePhraseWithTail.value_or(insidePhrase.value_or(Cut{line, at, true, false}));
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
