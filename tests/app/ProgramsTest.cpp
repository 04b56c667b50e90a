/*
 * Runs the built programs through the shell and checks their exit status, what they print and the
 * files they leave. The fixture gives each test a fresh folder as working directory, so relative
 * names in a command mean files there. Run overwrites `output`, so a test must look at it before
 * the next command.
 */
#include "framework/util/TextFile.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace tarnwick::vyk {

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real programs, which are built beside this one, in a folder of their own.
class Programs : public testing::Test {
protected:
    /// Whether the command succeeded; what it printed is left in `output`.
    bool Run(const std::string& command) {
        // The paths are quoted but the command is not, so the shell splits its arguments. Both
        // streams go to the file `output`, so messages on the error stream are seen too. The shell
        // creates that file before the program starts, which is why `--data-dir output` meets a
        // file where a folder is wanted.
        const std::string line =
            fmt::format("cd '{}' && '{}'/{} >output 2>&1", folder.Path().string(), bin.string(), command);
        const int status = std::system(line.c_str());
        output = Read("output");
        // A shell reports a child killed by a signal as 128 plus the signal's number, so a
        // segmentation fault, 11, gives 139. A plain refusal stays at 127 or below.
        EXPECT_LE(WEXITSTATUS(status), 127) << command << " crashed";
        return status == 0;
    }

    std::string Read(const std::string& file) const { return code::ReadTextFile(folder.Path() / file); }

    // On Linux this link leads to the running test program, so the others are found from whatever
    // directory the tests start in.
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    test::TemporaryFolder folder;
    std::string output;
};

TEST_F(Programs, ExplainThemselvesAndRefuseBadArguments) {
    // The parts are appended to the name: the empty one runs `quorvale --help`, and "-tool raid"
    // runs `quorvale-tool raid --help`.
    for (const std::string command :
         {"", "-tool", "-tool validate", "-tool raid", "-tool i18n", "-tool profile", "-play", "-play campaign"}) {
        EXPECT_TRUE(Run("quorvale" + command + " --help")) << command;
        EXPECT_THAT(output, HasSubstr("Usage"));
    }
    const std::vector<std::pair<std::string, std::string>> refusals{
        {"quorvale --window 540", "--window"},
        {"quorvale --window 0x0", "--window"},
        {"quorvale --window 540x960x300", "540x960x300"},
        {"quorvale --data-dir output", "cannot be kept in output (it is not a folder)"},
        {"quorvale --data-dir lost", "cannot be kept in lost (it links to gone, which is not there)"},
        {"quorvale --data-dir lost/inner", "(lost links to gone, which is not there)"},
        {"quorvale-tool", "subcommand"},
        {"quorvale-tool raid Gold 1", "\"Gold\" is not a raid generation settings asset. These are: BeachRaids"},
        {"quorvale-tool raid BeachRaids 2 1", "LAST"},
        {"quorvale-tool raid --extra absent.json BeachRaids 1", "absent.json"},
        {"quorvale-tool raid --extra pipe BeachRaids 1", "pipe (it is a pipe, not a file)"},
        {"quorvale-tool i18n import de --dir .", "de_locale_data.csv"},
        {"quorvale-tool profile Nobody --data-dir .", "Nobody"},
        {"quorvale-play", "subcommand"},
        {"quorvale-play campaign --locale ja", "--locale"},
        {"quorvale-play campaign --window 540", "--window"},
        {"quorvale-play campaign --raids 0", "--raids"}};
    // The target is never created, so the link exists while what it leads to does not.
    fs::create_symlink("gone", folder.Path() / "lost");
    // Opening a pipe for reading waits for a writer, and there is none here, so a program that did
    // not look at the kind of file first would hang.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    for (const auto& [command, reason] : refusals) {
        EXPECT_FALSE(Run(command)) << command;
        EXPECT_THAT(output, HasSubstr(reason));
    }
}

TEST_F(Programs, RaidPrintsALineASeedAlsoForDrafts) {
    ASSERT_TRUE(Run("quorvale-tool raid BeachRaids 3 4")) << output;
    // Seeds 3 and 4 print one JSON line each. Parsing from the first line end on takes the second,
    // and would throw if a third followed.
    const auto second = nlohmann::json::parse(output.substr(output.find('\n')));
    EXPECT_EQ(second["seed"], 4);
    EXPECT_EQ(second["pathWins"], true);
    const auto& tower = second["towers"][0];
    // The path has as many steps as the tower has rooms: 6 for one 2 wide and 3 high.
    EXPECT_EQ(tower["path"].size(), tower["width"].get<std::size_t>() * tower["height"].get<std::size_t>());

    const auto beach = nlohmann::json::parse(code::ReadTextFile(bin / "assets/data/areas/beach.json"));
    code::WriteTextFile(folder.Path() / "draft.json", nlohmann::json{{"Draft", beach["BeachRaids"]}}.dump());
    ASSERT_TRUE(Run("quorvale-tool raid --extra draft.json Draft 4")) << output;
    // The draft holds the same settings under another name, so the same seed must give the same
    // raid.
    EXPECT_EQ(nlohmann::json::parse(output), second);
}

TEST_F(Programs, I18nTakesEveryLocaleOutAndBackInWithNoLineChanged) {
    constexpr std::string_view ENDING = "_locale_data.json";
    int locales = 0;
    for (const fs::directory_entry& shipped : fs::directory_iterator(bin / "assets/i18n")) {
        const std::string file = shipped.path().filename().string();
        if (!file.ends_with(ENDING)) {
            continue;
        }
        // The ending has 17 characters, so "de_locale_data.json" with its 19 leaves "de".
        const std::string locale = file.substr(0, file.size() - ENDING.size());
        fs::copy_file(shipped.path(), folder.Path() / file);
        ASSERT_TRUE(Run("quorvale-tool i18n export " + locale + " --dir .")) << output;
        // With the copy gone, the import has to write the file anew, and an untouched original
        // cannot pass for its result.
        fs::remove(folder.Path() / file);
        ASSERT_TRUE(Run("quorvale-tool i18n import " + locale + " --dir .")) << output;
        EXPECT_EQ(Read(file), code::ReadTextFile(shipped.path())) << file;
        ++locales;
    }
    // Keeps the test from passing when the loop finds few files or none.
    EXPECT_GE(locales, 10);
    ASSERT_TRUE(Run("quorvale-tool i18n text en --dir .")) << output;
    EXPECT_THAT(Read("en_text_data.txt"), HasSubstr("Archer"));
}

TEST_F(Programs, ProfileWritesTheSave) {
    ASSERT_TRUE(Run("quorvale-tool profile DebugProfile --data-dir game")) << output;
    // The second run uses the folder that the first has left, with its lock and save in it.
    EXPECT_TRUE(Run("quorvale-tool profile StartingProfile --keep-map --data-dir game")) << output;
    std::vector<std::string> files;
    for (const auto& file : fs::directory_iterator(folder.Path() / "game")) {
        files.push_back(file.path().filename());
    }
    // A directory is listed in no set order.
    std::ranges::sort(files);
    // The lock stays, empty, for the next game to take.
    EXPECT_THAT(files, testing::ElementsAre("game.lock", testing::StartsWith("save")));
}

TEST_F(Programs, PlayWinsTheTutorialsAndStopsAfterTheRaidsAskedFor) {
    ASSERT_TRUE(Run("quorvale-play campaign --raids 2 --locale fi")) << output;
    // The comma ends the number, so 20 raids would not match, just as the line end below rules out
    // 10 restarts.
    EXPECT_THAT(output, HasSubstr("Raids won: 2,"));
    EXPECT_THAT(output, HasSubstr("Restarts: 1\n"));
}

} // namespace

} // namespace tarnwick::vyk
