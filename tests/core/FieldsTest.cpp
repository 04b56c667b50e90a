/*
 * Checks how types that list their members in a Fields method are read from JSON and written back,
 * and how errors are worded. Coin and Purse are small samples, one nested in the other, and the
 * two contexts set how strictly a text is read. The last test leaves the types aside and holds the
 * plain text check to the same verdicts as the parser.
 */
#include "core/DataAsset.h"
#include "core/Errors.h"

#include <gmock/gmock.h>

namespace tarnwick::core {
namespace {

// The gap between 0 and 4 lets a test offer 2, a number inside the range that names no enumerator.
enum class Metal { IRON, GOLD = 4 };

struct Coin {
    void Fields(FieldTable& fields) { fields("metal", metal)("worth", worth); }
    Metal metal = Metal::IRON;
    std::uint32_t worth = 0;
};

struct Purse {
    // The order of these calls is the order of the written fields. Only owner must be present; the
    // others keep their defaults when left out.
    void Fields(FieldTable& fields) { fields.Required("owner", owner)("coins", coins)("open", open); }
    std::string owner;
    std::vector<Coin> coins;
    bool open = false;
};

const ReadContext EDITOR("purse.json", ReadContext::Mode::STRICT);
// Lax reading skips unknown fields, which strict reading refuses, but still reports missing fields
// and values out of range.
const ReadContext SAVE("save", ReadContext::Mode::LAX);

TEST(Fields, RoundTripInDeclarationOrderWithEnumerationsByValue) {
    // The input lists coins before owner and worth before metal, so the expected text shows that
    // declaration order wins.
    const auto authored = FromJsonText<Purse>(R"({"coins": [{"worth": 7, "metal": "GOLD"}], "owner": "Ö"})", EDITOR);
    const auto text = ToJsonText(authored, false);
    EXPECT_EQ(text, R"({"owner":"Ö","coins":[{"metal":4,"worth":7}],"open":false})");
    // Cutting the opening brace off the text lets an unknown field be spliced in front, as in
    // {"later":1,"owner":...}; it must vanish on the way back.
    EXPECT_EQ(ToJsonText(FromJsonText<Purse>(R"({"later":1,)" + text.substr(1), SAVE), false), text);
}

TEST(Fields, NameTheFileAndThePathOfEveryError) {
    const struct {
        const ReadContext& context;
        std::string text;
        const char* error;
    } cases[] = {
        {EDITOR, R"({"owner": "", "coins": [{}, {"wroth": 1}]})", "purse.json: coins[1].wroth: unknown field"},
        {EDITOR, R"({"owner": "", "coins": [{"metal": "TIN"}]})", "coins[0].metal: TIN is not one of IRON, GOLD"},
        {EDITOR, R"({"owner": "", "open": 1})", "open: expected true or false, found number"},
        {EDITOR, R"({"owner": "", "owner": ""})", "\"owner\" stands twice"},
        {SAVE, R"({"owner": "", "coins": [{"metal": 2}]})", "2 is not one of"},
        {SAVE, R"({"owner": "", "coins": [{"worth": -1}]})", "-1 is not between 0 and 4294967295"},
        {SAVE, "{}", "save: the field \"owner\" is missing"},
        {SAVE, R"({"owner": )", "save: parse error at line 1"},
        {SAVE, std::string(100'000, '['), "nested too deeply"},
    };
    // Only part of each message is compared. Paths count from zero, so the misspelt field in the
    // second coin is reported under coins[1].
    for (const auto& each : cases) {
        EXPECT_THAT([&] { FromJsonText<Purse>(each.text, each.context); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(each.error)));
    }
}

TEST(Fields, ACheckOfTheTextRefusesWhatParsingRefusesWithTheSameLine) {
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    const std::vector<std::string> texts{
        "{}",
        R"({"a": [1, 2.5, -3, true, null, "b", {"c": {}}]})",
        nested(128),
        nested(129),
        nested(100'000),
        R"({"a": 1, "a": 2})",
        R"({"a": {"b": 1}, "b": {"b": 2}})",
        R"({"a": )",
        "[1,]",
        "",
        "{} {}",
    };
    for (const auto& text : texts) {
        // Both stay empty when the text is accepted, so one comparison covers the verdict as well
        // as the message.
        std::string parsed;
        std::string checked;
        try {
            JsonDocument::Parse(text, "file.json");
        } catch (const DataError& error) {
            parsed = error.what();
        }
        try {
            JsonDocument::Check(text, "file.json");
        } catch (const DataError& error) {
            checked = error.what();
        }
        // Shortened because the deepest sample is 200,000 characters long.
        EXPECT_EQ(checked, parsed) << text.substr(0, 40);
    }
}

} // namespace
} // namespace tarnwick::core
