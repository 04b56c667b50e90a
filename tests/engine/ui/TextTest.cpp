#include "engine/ui/Text.h"

#include "engine/text/DistanceField.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITest.h"

namespace tarnwick::engine {
namespace {

class TextTest : public UITest {
protected:
    Text& StartText(const std::string& rect, const std::string& fields) {
        StartCanvas(R"({"name": "Text", "components": {"RectTransform": {)" + rect + R"(}, "Text": {)" + fields +
                    "}}}");
        return Get<Text>("Text");
    }
};

/// The lines, joined by "|", when every character is one wide but the marks of no width; at the end a "!" tells that a
/// word had to be broken, and a "~" that a Japanese phrase was parted between its characters.
std::string Wrapped(std::string_view text, float width) {
    std::vector<Symbol> symbols;
    while (!text.empty()) {
        symbols.emplace_back().character = TakeCharacter(text);
        symbols.back().advance = symbols.back().character == U'\u200B' || symbols.back().character == U'\u2060' ? 0 : 1;
    }
    const LineBreaks breaks = LineBreaks::Of(symbols, width);
    std::string joined;
    for (const Line& line : breaks.lines) {
        for (std::size_t at = line.begin; at < line.end; ++at) {
            AppendCharacter(joined, symbols[at].character);
        }
        joined += '|';
    }
    return joined + (breaks.brokeWord ? "!" : "") + (breaks.brokePhrase ? "~" : "");
}

TEST(LineBreaksTest, LinesEndWhereEachScriptAllows) {
    const struct {
        std::string_view text;
        float width;
        std::string_view lines;
    } cases[] = {
        {"aa bb cc", 5, "aa bb|cc|"},
        {"a\n\nb", 5, "a||b|"},
        {"well-known", 7, "well-|known|"},
        {"abcdefg", 3, "abc|def|g|!"},
        {"le roi !", 6, "le|roi !|"},
        // Japanese parts between phrases: a content word with the particles and endings after it.
        {"押したままドラッグして、塔の裏側を見てみろ。", 10, "押したまま|ドラッグして、塔の|裏側を見てみろ。|"},
        {"「さあ、島を見てみろ。」", 8, "「さあ、島を|見てみろ。」|"},
        {"自分より小さければ、自分の数に足される。そうでなければ負け。", 7,
         "自分より|小さければ、|自分の数に|足される。|そうでなければ|負け。|"},
        {"特製の薬まで持っていって、塔じゅうにビンを散らかしてるのよ。", 9,
         "特製の薬まで|持っていって、|塔じゅうにビンを|散らかしてるのよ。|"},
        {"探索すると報酬が手に入り、道も開ける。", 8, "探索すると報酬が|手に入り、道も|開ける。|"},
        // A kana between two kanji is a particle, or the ending inside a compound.
        {"端数は切り捨て。", 6, "端数は|切り捨て。|"},
        {"手に入り、", 3, "手に|入り、|"},
        // A paragraph ends on more than a short word, if the phrase before it can join it.
        {"違えばその数だけ引かれ、0以下になると負け。", 19, "違えばその数だけ引かれ、|0以下になると負け。|"},
        // を, and は after a kanji or katakana, are particles, and end a phrase before a word in hiragana.
        {"ゴブリンをやっつけろ！", 6, "ゴブリンを|やっつけろ！|"},
        {"塔をのぼる。次へ", 5, "塔を|のぼる。|次へ|"},
        {"お金はいりません。", 7, "お金は|いりません。|"},
        {"山ではないよ", 4, "山では|ないよ|~"},
        // A text may mark a break that these rules miss with a zero-width space, and forbid one with a word joiner.
        {"ゴブリンがたくさん\u200Bいるよ", 9, "ゴブリンがたくさん|いるよ|"},
        {"追い越したら、やり\u2060直しなさい。", 10, "追い越したら、|やり\u2060直しなさい。|"},
        // An honorific prefix opens the phrase of its kanji.
        {"小さくて緑で、お行儀が悪い。", 9, "小さくて緑で、|お行儀が悪い。|"},
        {"もう一度お試しください。", 8, "もう一度|お試しください。|"},
        // A phrase longer than a line parts where its characters may, and carries more than an ending over.
        {"そうでなければ負け。", 6, "そうでな|ければ負け。|~"},
        {"すごーい", 2, "す|ごー|い|~"},
        // A run of katakana stays whole, long-vowel marks and small kana included; a middle dot parts two.
        {"金のゴールド", 4, "金の|ゴールド|"},
        {"プライバシー", 4, "プライバ|シー|!"},
        {"ゴールド・コイン", 6, "ゴールド・|コイン|"},
        {"金ｺﾞｰﾙﾄﾞ", 6, "金|ｺﾞｰﾙﾄﾞ|~"},
        // A number keeps the counter after it, though the phrase is longer than a line.
        {"金貨7,000ゴールド", 10, "金貨|7,000ゴールド|~"},
        {"10回まで", 3, "10回|まで|~"},
        // Korean parts only at its blanks, and never at a no-break space.
        {"탑을 오르세요", 5, "탑을|오르세요|"},
        {"이\u00A0지역에서 싸워요", 7, "이\u00A0지역에서|싸워요|"},
        {"5\u00A0pistettä 250", 10, "5\u00A0pistettä|250|"},
        {"개인정보처리방침", 4, "개인정보|처리방침|!"},
        {"a\xE3\x81z\xFF", 9, "a\uFFFDz\uFFFD|"},
        // No line ends on a word of one letter that can go on to the next with the word after it.
        {"and I am", 5, "and|I am|"},
        {"start a raid", 7, "start|a raid|"},
        {"aa b ccc", 4, "aa b|ccc|"},
        {"a bcd", 3, "a|bcd|"},
        {"up 1 down", 4, "up 1|down|"},
        {"x-a bc", 3, "x-a|bc|"},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(Wrapped(text, width), lines) << text;
    }
}

TEST(Screen, IsAsDenseAsAPhoneOrATabletOfItsShape) {
    const std::vector<std::pair<Vec2, float>> cases = {{{360, 640}, 133.3F}, {{1080, 2340}, 400},
                                                       {{1080, 1920}, 400},  {{768, 1024}, 132},
                                                       {{1024, 768}, 132},   {{1200, 1920}, 233.4F}};
    for (const auto& [size, dpi] : cases) {
        EXPECT_NEAR(Screen::OfPhoneOrTablet(size).dpi, dpi, 0.1) << size.x << "x" << size.y;
    }
}

TEST_F(TextTest, ItShrinksRatherThanBreakAWordAndThenOverflows) {
    Text& text = StartText(R"("size": [300, 200])", R"("size": 60, "minSize": 30, "text": "Go on")");
    EXPECT_EQ(text.FittedSize(), 60);

    text.SetText("Einstellungen");
    EXPECT_NEAR(text.FittedSize(), 42, 6);
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_FALSE(text.Overflows());

    text.SetText("Geschwindigkeitsbegrenzung");
    EXPECT_EQ(text.FittedSize(), 30);
    EXPECT_TRUE(text.Overflows());

    // Two lines would fit at the full size, but only by parting the loanword, or the phrase.
    for (const char* whole : {"プライバシー", "そうでなければ"}) {
        text.SetText(whole);
        EXPECT_LT(text.FittedSize(), 60) << whole;
        EXPECT_EQ(text.LineCount(), 1) << whole;
        EXPECT_FALSE(text.Overflows()) << whole;
    }
}

TEST_F(TextTest, ALabelShrinksOntoOneLineBeforeItWraps) {
    const struct {
        bool label;
        std::string_view text;
        int lines;
        bool shrunk;
    } cases[] = {
        {false, "More games", 2, false},     {true, "More games", 1, true}, {true, "Go", 1, false},
        {true, "Retry this tower", 2, true}, {true, "Go\non", 2, false},
    };
    for (const auto& [label, value, lines, shrunk] : cases) {
        Text& text = StartText(R"("size": [300, 200])", R"("size": 60, "minSize": 40, "shrinkBeforeWrap": )" +
                                                            std::string(label ? "true" : "false"));
        text.SetText(std::string(value));
        EXPECT_EQ(text.LineCount(), lines) << value;
        EXPECT_EQ(text.FittedSize() < 60, shrunk) << value;
        EXPECT_GE(text.FittedSize(), 40) << value;
        EXPECT_FALSE(text.Overflows()) << value;
    }
}

TEST_F(TextTest, ALabelShrinksToFourFifthsAndAnyTextToTheLegibleSizeAndThenOverflows) {
    Text& label = StartText(R"("size": [300, 200])", R"("size": 60, "minSize": 20, "shrinkBeforeWrap": true)");
    label.SetText("Geschwindigkeitsbegrenzung");
    EXPECT_FLOAT_EQ(label.FittedSize(), 60 * TextLook::LEAST_LABEL_SHARE);
    EXPECT_TRUE(label.Overflows());

    device.SetScreenSize({360, 640});
    Text& text = StartText(R"("size": [200, 60])", R"("size": 40, "minSize": 10)");
    text.SetText("Few words fit here, and fewer still the larger they are");
    const float pixelsPerUnit = 640 / Canvas::REFERENCE_SIZE.y;
    const float legiblePixels = Text::LEGIBLE_EM_MILLIMETRES / 25.4F * device.screen.dpi;
    EXPECT_NEAR(text.LegibleSize() * pixelsPerUnit, legiblePixels, 0.01);
    EXPECT_NEAR(text.FittedSize(), text.LegibleSize(), 0.01);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, TagsTakeNoRoomUnlessTheyAreUnknown) {
    Text& text = StartText("", R"("size": 100, "outline": 0.1)");
    const auto widthOf = [&](const std::string& value) {
        text.SetText(value);
        EXPECT_EQ(text.FittedSize(), 100) << value;
        return ScreenRect("Text").Size().x;
    };
    const float plain = widthOf("12");
    EXPECT_FLOAT_EQ(widthOf(R"(<color=#ff0000>1</color><link="x">2</link>)"), plain);
    EXPECT_GT(widthOf("<b>12</b>"), plain);
    EXPECT_NEAR(widthOf(R"(12<sprite name="coin">)"), plain + 115, 0.1F);
    EXPECT_GT(widthOf(R"(12<sprite name="nothing">)"), plain + 500);
    EXPECT_LT(widthOf("AV") + 20, widthOf("A") + widthOf("V") - 1) << "kerning";
}

TEST_F(TextTest, ItTellsWhichCharactersNoFontHas) {
    Text& text = StartText("", R"("text": "Aäя\u00a0\n\u0e01b\u0e01\u05d0")");
    EXPECT_EQ(text.MissingCharacters(), "\u0E01\u05D0");
}

TEST_F(TextTest, EachLinkIsFoundUnderItsOwnLetters) {
    Text& text = StartText("", R"("text": "<link=\"https://a\">first</link> and then <link=b>second</link>")");
    const Rect rect = ScreenRect("Text");
    EXPECT_EQ(text.LinkAt({rect.min.x + 10, 1170}), "https://a");
    EXPECT_EQ(text.LinkAt({rect.max.x - 10, 1170}), "b");
    EXPECT_EQ(text.LinkAt(rect.Center()), std::nullopt);
    EXPECT_EQ(text.LinkAt({rect.min.x + 10, 1250}), std::nullopt);
}

TEST_F(TextTest, ADistanceFieldRisesEvenlyThroughTheEdge) {
    const auto field = DistanceField::Of(device.Glyphs(), U'I');
    const auto row = field.values.begin() + std::ptrdiff_t{field.size.y / 2} * field.size.x;
    constexpr double STEP = 127.5 / DistanceField::SPREAD;
    for (int x = 1; x < DistanceField::SPREAD + 3; ++x) {
        EXPECT_NEAR(row[x + 1] - row[x], STEP, 1.5) << x;
    }
    EXPECT_LT(row[DistanceField::SPREAD - 1], 128);
    EXPECT_GT(row[DistanceField::SPREAD], 128);
}

} // namespace
} // namespace tarnwick::engine
