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

/// The lines, joined by "|", when every character is one wide; a "!" at the end tells that a word had to be broken.
std::string Wrapped(std::string_view text, float width) {
    std::vector<Symbol> symbols;
    while (!text.empty()) {
        symbols.emplace_back().character = TakeCharacter(text);
        symbols.back().advance = 1;
    }
    const LineBreaks breaks = LineBreaks::Of(symbols, width);
    std::string joined;
    for (const Line& line : breaks.lines) {
        for (std::size_t at = line.begin; at < line.end; ++at) {
            AppendCharacter(joined, symbols[at].character);
        }
        joined += '|';
    }
    return breaks.brokeWord ? joined + '!' : joined;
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
        // Kanji and hiragana part anywhere, but not before a closing mark, a small kana or a long-vowel mark.
        {"塔をのぼる。次へ", 5, "塔をのぼ|る。次へ|"},
        {"すごーい", 2, "す|ごー|い|"},
        // A run of katakana stays whole, long-vowel marks and small kana included; a middle dot parts two.
        {"金のゴールド", 4, "金の|ゴールド|"},
        {"プライバシー", 4, "プライバ|シー|!"},
        {"ゴールド・コイン", 6, "ゴールド・|コイン|"},
        {"金ｺﾞｰﾙﾄﾞ", 6, "金|ｺﾞｰﾙﾄﾞ|"},
        // Korean parts only at its blanks.
        {"탑을 오르세요", 5, "탑을|오르세요|"},
        {"개인정보처리방침", 4, "개인정보|처리방침|!"},
        {"a\xE3\x81z\xFF", 9, "a\uFFFDz\uFFFD|"},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(Wrapped(text, width), lines) << text;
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

    // Two lines would fit at the full size, but only by parting the loanword.
    text.SetText("プライバシー");
    EXPECT_LT(text.FittedSize(), 60);
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_FALSE(text.Overflows());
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
