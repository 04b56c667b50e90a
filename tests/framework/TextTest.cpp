/*
 * Checks the text layer of the framework: number and time formatting, string encryption, reading
 * and writing text files, and the two ways locale texts are loaded or exchanged with translators.
 * The formatters keep their patterns in shared state that Init replaces, so a test that expects
 * the defaults depends on earlier settings not carrying over. The file and translator tests work
 * on real files in a temporary folder, and the translator tests drive one tool that turns JSON
 * into CSV, CSV into JSON, and JSON into plain text. Most checks compare exact output, so a change
 * of layout or wording shows here.
 */
#include "framework/FrameworkTest.h"
#include "framework/encryption/StringCipher.h"
#include "framework/formatter/DateTimeFormatter.h"
#include "framework/formatter/NumberFormatter.h"
#include "framework/i18n/I18nHelper.h"
#include "framework/i18n/LocaleTextsReader.h"
#include "framework/util/Strings.h"
#include "framework/util/TextFile.h"

#include <sys/stat.h>

#include <sstream>

namespace tarnwick::code {

namespace {

using testing::AllOf;
using Formatters = FrameworkTest;

// Digits that do not fit are dropped, not rounded: 1999 gives 1.9K, never 2K, and 99999 gives
// 99.9K. From 100K upward the default pattern shows no decimal, so 999999 stays 999K instead of
// jumping to 1M. The negative amount is written out in full.
TEST_F(Formatters, AmountsAreCutExactly) {
    const std::map<int, std::string> cases = {
        {-5000, "-5000"}, {999, "999"},     {1000, "1K"},     {1300, "1.3K"},  {1900, "1.9K"},    {1999, "1.9K"},
        {3100, "3.1K"},   {99999, "99.9K"}, {999999, "999K"}, {1000000, "1M"}, {4100000, "4.1M"}, {INT_MAX, "2147.4M"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(NumberFormatter::FormatNumber(amount), text);
    }
    // The three patterns serve small thousands, large thousands and millions, and the fourth
    // argument is the decimal mark. 1159 is cut to 1.15 before the first pattern writes it. 123999
    // is cut to whole thousands first, so the forced decimal of the second pattern reads 0, not 9.
    NumberFormatter::Init("{0:0.##} k", "{0:0.0} k", "{0:0.#} Mio.", ",", ".");
    EXPECT_EQ(NumberFormatter::FormatNumber(1159), "1,15 k");
    EXPECT_EQ(NumberFormatter::FormatNumber(123999), "123,0 k");
    EXPECT_EQ(NumberFormatter::FormatNumber(2000000), "2 Mio.");
}

TEST_F(Formatters, WholeAmountsGroupTheirThousandsAsTheLocaleDoes) {
    // This must run before the Init below, since it checks the grouping that applies when no
    // locale has been set.
    EXPECT_EQ(NumberFormatter::FormatInteger(7000), "7,000") << "until a locale says otherwise";
    NumberFormatter::Init("{0}K", "{0}K", "{0}M", ",", "\u202F");
    // The fifth Init argument separates the groups. The minus sign must not count as a digit, or
    // -999 would gain a separator. INT_MIN has no positive counterpart in an int, so a formatter
    // that simply negates its argument would overflow on it.
    const std::map<int, std::string> cases = {{0, "0"},
                                              {999, "999"},
                                              {-999, "-999"},
                                              {1000, "1\u202F000"},
                                              {-12345, "-12\u202F345"},
                                              {123456, "123\u202F456"},
                                              {INT_MIN, "-2\u202F147\u202F483\u202F648"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(NumberFormatter::FormatInteger(amount), text);
    }
}

TEST_F(Formatters, SpansShowTheirLeadingUnits) {
    using Span = core::TimeSpan;
    // Two units are normally enough, but a zero in the second one brings in the next: 2 days and 0
    // hours go on to the minutes. For 5 hours and 0 minutes only the long form goes on to the
    // seconds. Under an hour the short form becomes a clock, 07:09, while the long one drops zero
    // seconds. Fractions are cut, so 9.9 seconds show as 9.
    const std::vector<std::tuple<Span, std::string, std::string>> cases = {
        {Span::From(2, 5, 7, 9), "02d 05h", "02d 05h"},
        {Span::From(2, 0, 7, 9), "02d 00h 07m", "02d 00h 07m"},
        {Span::From(0, 5, 7, 9), "05h 07m", "05h 07m"},
        {Span::From(0, 5, 0, 9), "05h 00m", "05h 00m 09s"},
        {Span::From(0, 0, 7, 9), "07:09", "07m 09s"},
        {Span::From(0, 0, 7, 0), "07:00", "07m"},
        {Span::FromSeconds(9.9), "9", "09s"}};
    for (const auto& [span, shortText, longText] : cases) {
        EXPECT_EQ(DateTimeFormatter::ShortFormatTimeSpan(span), shortText);
        EXPECT_EQ(DateTimeFormatter::LongFormatTimeSpan(span), longText);
    }
    // Each pattern has its own placeholder number, from {0} for days to {3} for seconds. 3900
    // seconds are 1 hour and 5 minutes, and these patterns add no leading zeros.
    DateTimeFormatter::Init("{0}日", "{1}時間", "{2}分", "{3}秒");
    EXPECT_EQ(DateTimeFormatter::FormatTime(3900), "1時間 5分");
}

// Sixteen bytes, which selects AES-128. The openssl script below spells the same bytes in
// hexadecimal, so the two have to change together.
constexpr std::string_view KEY = "0123456789abcdef";

TEST(Encryption, RoundTripsWithAFreshVectorForEachKeyLength) {
    for (const std::size_t length : {16U, 24U, 32U}) {
        const std::string key(length, 'k');
        // The lengths matter: one byte is mostly padding, while a text that fills a block exactly
        // needs a whole further block of padding, which decryption has to remove again.
        for (const std::string text : {"x", "exactly 16 bytes", "Русский 日本語, which takes three blocks"}) {
            // The same key and text must give different results, because a new initialization
            // vector is drawn for each call.
            EXPECT_NE(EncryptString(key, text), EncryptString(key, text));
            EXPECT_EQ(DecryptString(key, EncryptString(key, text)), text);
        }
    }
}

TEST(TextFile, OnlyARegularFileOfAFittingSizeIsReadAndNothingWaits) {
    const test::TemporaryFolder folder;
    const auto at = [&folder](const char* name) { return folder.Path() / name; };
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // The kind of file therefore has to be found out without waiting, or this test would hang
    // instead of failing.
    ASSERT_EQ(mkfifo(at("pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    std::filesystem::create_directory(at("folder"));
    std::filesystem::create_symlink(at("gone"), at("lost"));
    WriteTextFile(at("huge"), "{}");
    std::filesystem::resize_file(at("huge"), LARGEST_TEXT_FILE + 1);
    const std::vector<std::pair<const char*, const char*>> refusals{{"pipe", "it is a pipe, not a file"},
                                                                    {"folder", "it is a folder, not a file"},
                                                                    {"lost", "it links to"},
                                                                    {"huge", "it is larger than 67,108,864 bytes"},
                                                                    {"absent", "No such file"}};
    for (const auto& [name, reason] : refusals) {
        // The message has to name the path as well as the reason, so that a user can tell which
        // file was refused.
        EXPECT_THAT([&] { ReadTextFile(at(name)); },
                    testing::ThrowsMessage<core::DataError>(AllOf(HasSubstr(at(name)), HasSubstr(reason))));
    }
    // The limit itself is still allowed: one byte more was refused above, and exactly 67,108,864
    // bytes are read.
    std::filesystem::resize_file(at("huge"), LARGEST_TEXT_FILE);
    EXPECT_EQ(ReadTextFile(at("huge")).size(), LARGEST_TEXT_FILE);
}

TEST(TextFile, AWriteReplacesALinkInTheFilesPlaceAndNeverFollowsIt) {
    const test::TemporaryFolder folder;
    const auto file = folder.Path() / "fi_locale_data.csv";
    WriteTextFile(folder.Path() / "other", "theirs");
    // One link leads to an existing file and the other to nothing. A write that followed them
    // would overwrite the first target or create the second, which the checks at the end of the
    // loop rule out.
    for (const auto& target : {folder.Path() / "other", folder.Path() / "gone"}) {
        // In the second round the name holds the regular file from the first, and create_symlink
        // fails when its name is taken. In the first round there is nothing to remove, which is no
        // error.
        std::filesystem::remove(file);
        std::filesystem::create_symlink(target, file);
        WriteTextFile(file, "ours");
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_EQ(ReadTextFile(file), "ours");
        EXPECT_EQ(ReadTextFile(folder.Path() / "other"), "theirs");
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "gone"));
    }
}

TEST(Encryption, AgreesWithTheOpensslCommand) {
    const test::TemporaryFolder folder;
    const std::string text = "{\"gold\": 12, \"name\": \"Français\"}";
    WriteTextFile(folder.Path() / "ours", EncryptString(KEY, text));
    // The first 16 decoded bytes are the vector and the rest is the ciphertext, hence tail from
    // byte 17. The 33 bytes of text pad to 48, so 64 bytes are encoded in all. The way back uses
    // sixteen letters A, 0x41 each, as the vector and puts them in front. The base64 command ends
    // its output with a newline, so DecryptString has to accept one.
    const std::string script = "set -e; cd '" + folder.Path().string() + "'" + R"(
        aes="openssl enc -aes-128-cbc -K 30313233343536373839616263646566"
        base64 -d ours > bytes
        tail -c +17 bytes | $aes -d -iv $(head -c 16 bytes | od -An -v -tx1 | tr -d ' \n') > plain
        (printf AAAAAAAAAAAAAAAA; $aes -iv 41414141414141414141414141414141 < plain) | base64 > theirs)";
    ASSERT_EQ(std::system(script.c_str()), 0);
    EXPECT_EQ(ReadTextFile(folder.Path() / "plain"), text);
    EXPECT_EQ(DecryptString(KEY, ReadTextFile(folder.Path() / "theirs")), text);
}

TEST(Encryption, BadInputIsAnError) {
    const std::string good = EncryptString(KEY, std::string(100, 's'));
    EXPECT_THROW(DecryptString("fedcba9876543210", good), core::FormatError);
    // Some of these cuts are valid Base64 with whole blocks: 64 characters give the vector and two
    // blocks. They decrypt to nothing but the letter s, whose value 115 is no possible padding
    // length, so the padding check has to reject them.
    for (std::size_t length = 1; length < good.size(); ++length) {
        EXPECT_THROW(DecryptString(KEY, good.substr(0, length)), core::FormatError) << length;
    }
    for (const char* text : {"not Base64 at all!", "====", " ", "AA=A"}) {
        EXPECT_THROW(DecryptString(KEY, text), core::FormatError) << text;
    }
    // A wrong key length or an empty text is the caller's mistake and raises ArgumentError, unlike
    // damaged data, which raises FormatError.
    EXPECT_THROW(EncryptString("short", "text"), core::ArgumentError);
    EXPECT_THROW(EncryptString(KEY, ""), core::ArgumentError);
}

// The plain reader returns no value for whatever it does not handle, such as extra fields,
// repeated keys or cut-off text, and so hands the file to the general reader. Where it does return
// texts, they must equal those of the general reader in strict mode.
TEST(LocaleTexts, ThePlainReadingGivesWhatTheGeneralOneDoesOrLeavesTheFileToIt) {
    const struct {
        std::string_view json;
        bool plain;
    } cases[] = {
        {R"({"items": [{"k": "a", "v": "A"}, {"v": "B \u00e9\n", "k": "b"}]})", true},
        {R"({"items": []})", true},
        {R"(  {"items":[{"k":"","v":""}]} )", true},
        {R"({"items": [{"k": "a", "v": "A"}], "note": 1})", false},
        {R"({"items": [{"k": "a", "v": "A", "w": "?"}]})", false},
        {R"({"items": [{"k": "a"}]})", false},
        {R"({"items": [{"k": "a", "v": 7}]})", false},
        {R"({"items": [{"k": "a", "v": "A"}, {"k": "a", "v": "B"}]})", false},
        {R"({"items": [{"k": "a", "k": "b", "v": "A"}]})", false},
        {R"({"items": [], "items": []})", false},
        {R"({"items": [{"k": "a", "v": "A"}]} x)", false},
        {R"({"items": [{"k": "a", "v": "A"})", false},
        {R"([])", false},
        {"", false},
    };
    for (const auto& each : cases) {
        const auto plain = ReadPlainLocaleTexts(each.json);
        EXPECT_EQ(plain.has_value(), each.plain) << each.json;
        if (plain) {
            const core::ReadContext context("x", core::ReadContext::Mode::STRICT);
            EXPECT_EQ(*plain, core::FromJsonText<I18nData>(each.json, context).ToDictionary()) << each.json;
        }
    }
}

struct TranslatorTool : testing::Test {
    I18nData ReadJson() const {
        return core::FromJsonText<I18nData>(ReadTextFile(json), {"json", core::ReadContext::Mode::STRICT});
    }

    // The order of these members matters: the paths and the tool are initialized from the folder,
    // and the tool receives the console, so both must be declared before what uses them.
    test::TemporaryFolder folder;
    std::filesystem::path json = folder.Path() / "fi_locale_data.json";
    std::filesystem::path csv = folder.Path() / "fi_locale_data.csv";
    std::ostringstream console;
    I18nHelper tool{folder.Path(), console};
};

TEST_F(TranslatorTool, ALocaleSurvivesTheTripThroughCsv) {
    // Literal backslashes must not come back as line breaks, and commas and quotes must not split
    // a row. The import drops spaces around a break tag, so the spaces in "spaced lines" survive
    // only if the export does not write a bare tag between them.
    const I18nData data{{{"quotes", "\"a\" \"\" <sprite name=\"coin\">\""},
                         {"back,slash", "a\\n\\"},
                         {"back\\slash", "key"},
                         {"lines", "one\ntwo,\r\n\nthree"},
                         {"spaced lines", "one \n two"},
                         {"empty", ""},
                         {"wide", "日本語\t"},
                         {"marks", "やり\u2060直し\u200Bに\u00A0"}}};
    WriteTextFile(json, core::ToJsonText(data, true));
    tool.GenerateCSV("fi");
    EXPECT_THAT(ReadTextFile(csv), HasSubstr("\"lines\",\"one</br>two,"));
    EXPECT_THAT(ReadTextFile(csv), HasSubstr(R"("marks","やり\u2060直し\u200bに\u00a0")"))
        << "the marks that do not show";
    // With the JSON gone, what is read back below can have come only from the CSV.
    std::filesystem::remove(json);
    tool.GenerateJSONFromCSV("fi");
    EXPECT_EQ(ReadJson().items, data.items);
}

TEST_F(TranslatorTool, ASpreadsheetsExportIsTidied) {
    // The export starts with a byte order mark, has a blank row and leaves a text with a comma
    // unquoted. Only the first comma separates key from text, so the rest belongs to the text.
    // Spaces around the break go, and tags lose stray spaces and capitals.
    WriteTextFile(csv, "\xEF\xBB\xBFone,a, b </br> c\r\n\r\ntwo,\"<b>x</ b><Sprite name = \"\"coin\"\">\"");
    tool.GenerateJSONFromCSV("fi");
    EXPECT_EQ(ReadTextFile(json), R"({"items": [
  {"k": "one", "v": "a, b\nc"},
  {"k": "two", "v": "<b>x</b><sprite name=\"coin\">"}
]}
)");
}

TEST_F(TranslatorTool, ATextReachesTheGameAsTypedAndAKeyAsItStands) {
    // Texts have escapes and break tags resolved, but keys do not, since they must match what the
    // game looks up. In an unquoted text a doubled quote gives one quote and a single one
    // vanishes. An unquoted key keeps its quotes, while a quoted key is unwrapped: "a,""b"""
    // becomes a,"b".
    const std::vector<std::tuple<std::string, std::string, std::string>> rows = {
        {R"(typed,one\ntwo\t\\n)", "typed", "one\ntwo\t\\n"},
        {R"(written,"one </br> ""two"" \""three\""\u00a0\ud83d\ude00")", "written", "one\n\"two\" \"three\"\u00a0😀"},
        {R"(bare,say ""hi"" "loud")", "bare", "say \"hi\" loud"},
        {R"("quoted","say ""hi"" ""loud""")", "quoted", "say \"hi\" \"loud\""},
        {R"(a </br>\n<Sprite,x)", R"(a </br>\n<Sprite)", "x"},
        {R"(a""b "c",x)", R"(a""b "c")", "x"},
        {R"("a,""b""",x)", R"(a,"b")", "x"}};
    std::string table;
    I18nData expected;
    for (const auto& [row, key, text] : rows) {
        table += row + "\r\n";
        expected.items.push_back({key, text});
    }
    WriteTextFile(csv, table);
    tool.GenerateJSONFromCSV("fi");
    EXPECT_EQ(ReadJson().items, expected.items);
    EXPECT_THAT(ReadTextFile(json), HasSubstr(R"("v": "one\n\"two\" \"three\"\u00a0😀")"))
        << "a no-break space stays in sight";
}

TEST_F(TranslatorTool, BadInputIsReportedAndChangesNothing) {
    const std::map<std::string, std::string> cases = {{"a,1\nno comma\nb,2", "line 2: there is no comma"},
                                                      {"a,\"1\n2\"\na,3", "line 3: the key \"a\" is repeated"},
                                                      {"a,1\nb,\"open", "line 2: a quote is never closed"},
                                                      {"a,\"1\",extra", "line 1: there is more"},
                                                      {"a,caf\xE9", "line 1: the text is not UTF-8"},
                                                      {"\n", "CSV file is empty"},
                                                      {"a,1\nb,C:\\new\\q", "line 2: \\q is no escape"},
                                                      {"a,\\u00e", "line 1: \\u00e is no escape"},
                                                      {"a,\\ud83dx", "line 1: \\ud83d is half of a character"}};
    // This is not JSON, so even a partial write by one of the failing imports would show in the
    // comparison after the loop.
    WriteTextFile(json, "untouched");
    for (const auto& [text, problem] : cases) {
        WriteTextFile(csv, text);
        EXPECT_THAT([&] { tool.GenerateJSONFromCSV("fi"); },
                    testing::ThrowsMessage<core::DataError>(HasSubstr(problem)));
    }
    EXPECT_EQ(ReadTextFile(json), "untouched");
    // The console gathers the output of all the cases, so this finds the line wherever in the loop
    // it was written.
    EXPECT_THAT(console.str(), HasSubstr("0 keys loaded from the CSV file at: " + csv.string()));
    EXPECT_THROW(tool.GenerateJSONFromCSV("de"), core::DataError);
    EXPECT_THROW(tool.GenerateCSV("../fi"), core::ArgumentError);
}

TEST_F(TranslatorTool, PlainTextDropsTagsAndCountsWords) {
    WriteTextFile(json, core::ToJsonText(I18nData{{{"a", "<b>Hyvä</b>  yö!"}, {"b", "yö, 1 < 2"}}}, false));
    tool.GeneratePlainText("fi", true, false);
    // The lone < is removed as punctuation, not taken for the start of a tag, and leaves two
    // spaces behind. The five words are Hyvä, yö, yö, 1 and 2, of which four differ.
    EXPECT_EQ(ReadTextFile(folder.Path() / "fi_text_data.txt"), "Hyvä  yö\nyö 1  2\n");
    // The tool says what it leaves out once for each text.
    const std::string punctuation = "Excluding all punctuation from plain text!\n";
    EXPECT_THAT(console.str(), HasSubstr(punctuation + punctuation + "Unique words: 4\nTotal words: 5\n"));
    tool.GeneratePlainText("fi", true, true);
    // Spaces are ASCII but stay: "yö 1  2" loses y, 1 and 2 and keeps ö with three spaces.
    EXPECT_EQ(ReadTextFile(folder.Path() / "fi_text_data.txt"), "ä  ö\nö   \n");
    const std::string ascii = "Excluding all ASCII from plain text!\n";
    EXPECT_THAT(console.str(), HasSubstr(ascii + ascii + "Unique words: "));
}

} // namespace

} // namespace tarnwick::code
