/*
 * Follows saves from single disk calls up to whole games that start on damaged, missing or foreign
 * files. Some tests build a GameContextSaveLoadService through Store, often with a FaultyWriter or
 * FaultyReader whose overridden calls fail on demand; others put bytes in the save's place and
 * launch. Two outcomes are kept apart throughout: a save that cannot be read raises
 * UnreadableSaveError and stays where it is, while one that is read but makes no sense counts as
 * no data and is set aside when a new game starts. FileNames shows whether drafts or copies were
 * left.
 */
#include "core/DraftWriter.h"
#include "framework/i18n/II18nService.h"
#include "framework/util/TextFile.h"
#include "rules/save/GameContextService.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "shell/save/DataFolderLock.h"
#include "shell/save/GameContextSaveLoadService.h"
#include "shell/save/LengthPrefix.h"
#include "support/ChildProcess.h"
#include "support/game/GameTest.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace tarnwick::vyk {

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// NONE and SHORT_WRITES have no branch of their own in FaultyWriter: its successful writes are
// short in any case, so both mean a disk that is slow to take bytes but works.
enum class Fault { NONE, OPEN, SHORT_WRITES, NO_SPACE, INTERRUPTED, FLUSH, RENAME };

/// A disk on which one kind of call goes wrong.
class FaultyWriter : public FileWriter {
public:
    explicit FaultyWriter(Fault injected) : fault(injected) {}

    Fault fault;
    // Counts failed calls too, which lets a test bound the retries; NO_SPACE also depends on it.
    int writes = 0;

protected:
    int Open(const fs::path& path) override { return fault == Fault::OPEN ? Fail(EACCES) : FileWriter::Open(path); }
    // Takes at most 100 bytes a call, so the caller has to go on from the returned count: 250
    // bytes need 100, 100 and 50. Under NO_SPACE the third call fails, when up to 200 bytes are
    // already in the draft.
    long Write(int file, std::string_view bytes) override {
        ++writes;
        if (fault == Fault::INTERRUPTED) {
            return Fail(EINTR);
        }
        return fault == Fault::NO_SPACE && writes > 2 ? Fail(ENOSPC) : FileWriter::Write(file, bytes.substr(0, 100));
    }
    int Flush(int file) override { return fault == Fault::FLUSH ? Fail(EIO) : FileWriter::Flush(file); }
    int Rename(const fs::path& from, const fs::path& to, bool replace) override {
        return fault == Fault::RENAME ? Fail(EIO) : FileWriter::Rename(from, to, replace);
    }

private:
    // Reports as a system call does, with errno set and -1 returned, so the inherited code handles
    // it like a real failure.
    static int Fail(int error) {
        errno = error;
        return -1;
    }
};

enum class ReadCall { OPEN, STATUS, READ };

/// A disk on which one kind of call fails, the first few times it is made.
class FaultyReader : public FileReader {
public:
    FaultyReader(ReadCall failing, int error, int times) : call(failing), errorNumber(error), failures(times) {}

    // Pause only counts, so a thousand failures cost no waiting time and the number of retries can
    // be checked.
    int pauses = 0;

protected:
    int Open(const fs::path& path) override { return Fails(ReadCall::OPEN) ? -1 : FileReader::Open(path); }
    int Status(int file, struct stat& status) override {
        return Fails(ReadCall::STATUS) ? -1 : FileReader::Status(file, status);
    }
    long ReadSome(int file, std::span<char> buffer) override {
        // A byte at a time, so that a failure may come after some of the file has been read. Error 0 is a read that
        // ends before the file does.
        if (Fails(ReadCall::READ)) {
            return errorNumber == 0 ? 0 : -1;
        }
        // Asking for the first byte requires a buffer that is not empty.
        return FileReader::ReadSome(file, buffer.first(1));
    }
    void Pause() override { ++pauses; }

private:
    // Has side effects, so it must run once per call made. The order of the conditions matters:
    // reads are counted only while READ is the failing call and failures remain. With one failure,
    // reads 1 and 2 pass, read 3 fails, and the rest pass.
    bool Fails(ReadCall made) {
        if (made != call || failures == 0 || (made == ReadCall::READ && ++reads < 3)) {
            return false;
        }
        --failures;
        errno = errorNumber;
        return true;
    }

    ReadCall call;
    int errorNumber;
    int failures;
    int reads = 0;
};

class SaveFile : public test::GameTest {
protected:
    /// The running game's save file.
    std::string Path() const {
        // No separator is added, so the data folder has to end in one. The name comes from the
        // running game's settings, so callers take the path before they stop the game.
        return device.info.dataFolder + App().AppSettings().saveFileName + App().AppSettings().saveFileVersion;
    }

    /// Leaves a saved game, and none running, with that much more gold: gives its path and the gold it holds.
    std::pair<fs::path, int> SaveWithGold(int amount) {
        Launch();
        const fs::path path = Path();
        Give("Gold", amount);
        const int gold = Amount("Gold");
        Kill();
        return {path, gold};
    }

    /// But the lock that the running game holds.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(device.info.dataFolder)) {
            if (entry.path().filename() != DataFolderLock::FILE_NAME) {
                names.push_back(entry.path().filename());
            }
        }
        std::ranges::sort(names);
        return names;
    }

    // Each call builds a new service, so a state read back through a second Store comes from the
    // file and not from the memory of the one that saved it.
    GameContextSaveLoadService Store(bool asText, bool encrypted,
                                     std::shared_ptr<FileWriter> writer = std::make_shared<FileWriter>(),
                                     std::shared_ptr<FileReader> reader = std::make_shared<FileReader>()) const {
        return {App().AppLocator(), Path(), asText, encrypted, std::move(writer), std::move(reader)};
    }

    // The locale serves as a label: "old" and "new" are no real locales, but they make two
    // otherwise equal states tell apart.
    static GameContextPersistentData State(std::string locale) {
        auto state = Service<GameContextService>().ToPersistentData();
        state.playerContext.locale = std::move(locale);
        return state;
    }

    static std::string Json(const std::optional<GameContextPersistentData>& state) {
        // "no data" is not JSON, so a missing state never compares equal to a real one.
        return state ? core::ToJsonText(*state, false) : "no data";
    }

    // Opening the stream empties an existing file first and follows a symbolic link to its target.
    static void Write(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

TEST_F(SaveFile, EachFormatReadsBackAndRefusesTheOthers) {
    Launch();
    // Each pair is whether the save is text and whether it is encrypted.
    const std::vector<std::pair<bool, bool>> formats{{true, false}, {true, true}, {false, false}, {false, true}};
    for (const auto& written : formats) {
        Store(written.first, written.second).Save(State("fi"));
        const std::string bytes = code::ReadTextFile(Path());
        EXPECT_EQ(bytes.find("playerContext") == std::string::npos, written.second);
        EXPECT_EQ(bytes.starts_with("{\n"), written.first && !written.second);
        for (const auto& read : formats) {
            // For the last format the three wrong readers come before the right one, so a refused
            // load must also leave the file in its place.
            EXPECT_EQ(Json(Store(read.first, read.second).Load()), read == written ? Json(State("fi")) : "no data");
        }
    }
}

TEST_F(SaveFile, OnlyASaveThatCouldBeReadIsLoggedAsLoaded) {
    device.info.isDebugBuild = true;
    Launch();
    auto store = Store(false, false);
    store.Save(State("fi"));
    const std::string sound = code::ReadTextFile(Path());
    // The lone byte 0x80 announces a longer length prefix and then ends, so it cannot be read as a
    // save.
    for (const auto& [bytes, readable] : {std::pair<std::string, bool>{sound, true}, {"\x80", false}}) {
        Write(Path(), bytes);
        // Drops what is already on the console, so that the lines checked below belong to this
        // load.
        device.TakeConsole(engine::Severity::INFO);
        store.Load();
        const std::string lines = testing::PrintToString(device.TakeConsole(engine::Severity::INFO));
        const std::string warnings = testing::PrintToString(device.TakeConsole(engine::Severity::WARNING));
        EXPECT_EQ(lines.find("GameContext data loaded from path") != std::string::npos, readable) << bytes;
        EXPECT_EQ(warnings.find("GameContext data failed to load: ") != std::string::npos, !readable) << bytes;
        EXPECT_EQ(warnings.find(Path() + " holds no save of this game; it is set aside, and a new game starts") !=
                      std::string::npos,
                  !readable)
            << bytes;
    }
}

TEST(LengthPrefix, CountsInSevenBitGroupsAndNeverReadsPastTheEnd) {
    const std::string text(200, 'x');
    // 200 is 1 * 128 + 72. The low group goes first, with the high bit set because more follows:
    // 72 + 128 is 0xC8, then comes 0x01.
    EXPECT_EQ(WithLengthPrefix(text), "\xC8\x01" + text);
    EXPECT_EQ(ReadLengthPrefixed("\xC8\x01" + text + "a stale tail"), text);
    // In turn: nothing at all, a prefix that breaks off, five bytes promised and four given, a
    // length of 35 set bits, and a prefix of six groups. The third is written in octal because
    // "\x05f" would take the f as a hex digit.
    for (const char* bytes : {"", "\x80", "\005four", "\xFF\xFF\xFF\xFF\x7F", "\x80\x80\x80\x80\x80\x01"}) {
        EXPECT_THROW(ReadLengthPrefixed(bytes), core::FormatError);
    }
}

TEST_F(SaveFile, AFailingDiskLeavesTheOldStateWhole) {
    Launch();
    for (const Fault fault :
         {Fault::OPEN, Fault::SHORT_WRITES, Fault::NO_SPACE, Fault::INTERRUPTED, Fault::FLUSH, Fault::RENAME}) {
        SCOPED_TRACE(core::EnumName(fault));
        // Saved with a working writer in every round, so a loss can only come from the faulty save
        // that follows.
        Store(false, true).Save(State("old"));
        const auto writer = std::make_shared<FaultyWriter>(fault);
        Store(false, true, writer).Save(State("new"));
        // A call that is interrupted every time is given up on, so that the game goes on and hears a quit.
        EXPECT_LT(writer->writes, 100);

        const bool saves = fault == Fault::SHORT_WRITES;
        EXPECT_EQ(Json(Store(false, true).Load()), Json(State(saves ? "new" : "old")));
        // One name alone means that the failed save took its draft away again.
        EXPECT_THAT(FileNames(), ElementsAre(StartsWith("save")));
        Command("logs flush");
        const std::string log = testing::PrintToString(device.TakeConsole(engine::Severity::INFO));
        EXPECT_EQ(log.find("GameContext data failed to save: Cannot") == std::string::npos, saves);
    }
}

TEST_F(SaveFile, AFaultThatPassesLoadsTheSaveAndOneThatStaysLeavesItAlone) {
    Launch();
    for (const ReadCall call : {ReadCall::OPEN, ReadCall::STATUS, ReadCall::READ}) {
        // An opening that finds no file where the file is, as a network folder may answer, passes too; so does a
        // read that ends before the file's size (0).
        for (const int error : {EINTR, EAGAIN, EBUSY, ENOENT, EIO, EACCES, ENOSPC, 0}) {
            // Error 0 stands for a read that ends early, which has no counterpart in opening a
            // file or asking its status.
            if (error == 0 && call != ReadCall::READ) {
                continue;
            }
            const bool passes = error == EINTR || error == EAGAIN || error == EBUSY || error == ENOENT || error == 0;
            // A read that ends early sets no error, so strerror would have nothing useful to say;
            // the message has to speak of the bytes instead.
            const std::string reason = error == 0 ? "bytes could be read" : std::strerror(error);
            // One failure is over by the second try, while a thousand outlast the fewer than 100
            // pauses allowed below.
            for (const int times : {1, 1000}) {
                SCOPED_TRACE(fmt::format("{}, {} x {}", core::EnumName(call), std::strerror(error), times));
                Store(false, true).Save(State("old"));
                const std::string saved = code::ReadTextFile(Path());
                const auto reader = std::make_shared<FaultyReader>(call, error, times);
                auto store = Store(false, true, std::make_shared<FileWriter>(), reader);
                if (passes && times == 1) {
                    EXPECT_EQ(Json(store.Load()), Json(State("old")));
                    // Exactly one failure was met, so exactly one pause is due; more would mean
                    // needless retries.
                    EXPECT_EQ(reader->pauses, 1);
                    continue;
                }
                // An error that cannot pass lands here even at one failure: a second try after a
                // single EIO would succeed, but it must not be made.
                EXPECT_THAT([&store] { store.Load(); }, testing::ThrowsMessage<UnreadableSaveError>(
                                                            testing::AllOf(HasSubstr(Path()), HasSubstr(reason))));
                // A fault that stays is given up on in a moment; one that cannot pass is not tried again.
                EXPECT_EQ(reader->pauses > 0, passes);
                EXPECT_LT(reader->pauses, 100);
                EXPECT_EQ(code::ReadTextFile(Path()), saved);
                // Nor is it set aside by the next save.
                store.Save(State("new"));
                EXPECT_THAT(FileNames(), ElementsAre(StartsWith("save")));
            }
        }
    }
}

TEST_F(SaveFile, NothingButAFileInTheSavesPlaceIsReadOrReplaced) {
    Launch();
    const fs::path path = Path();
    // Returns nothing because the ASSERT macros leave a function by a plain return.
    const auto makeSocket = [&path] {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // The address has a small fixed array for the path; a strictly shorter length leaves room
        // for the final zero that strcpy writes.
        ASSERT_LT(path.string().size(), sizeof(address.sun_path));
        std::strcpy(address.sun_path, path.c_str());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        // Closing the socket does not remove its file, which is what the test needs to find at the
        // path.
        close(socket);
    };
    // The first string names the case and must also appear in the error. A plain read would wait
    // for a writer on the pipe and never reach an end on /dev/zero, so these two would hang a
    // loader that did not look first.
    const std::vector<std::pair<std::string, std::function<void()>>> standIns{
        {"pipe", [&path] { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"socket", makeSocket},
        {"device", [&path] { fs::create_symlink("/dev/zero", path); }},
        {"unmounted", [&path] { fs::create_symlink(path.parent_path() / "unmounted" / "save1.dat", path); }},
        {"folder", [&path] { fs::create_directory(path); }},
    };
    for (const auto& [reason, makeStandIn] : standIns) {
        SCOPED_TRACE(reason);
        // Clears a folder as well as a file, and removes a link without touching its target.
        fs::remove_all(path);
        makeStandIn();
        // Looks at the link itself and not at its target, so replacing the link by a plain file
        // would show.
        const auto type = fs::symlink_status(path).type();
        auto store = Store(false, true);
        EXPECT_THAT([&store] { store.Load(); },
                    testing::ThrowsMessage<UnreadableSaveError>(testing::AllOf(HasSubstr(path), HasSubstr(reason))));
        EXPECT_EQ(fs::symlink_status(path).type(), type);
        EXPECT_THAT(FileNames(), ElementsAre(StartsWith("save")));
    }
}

TEST_F(SaveFile, NothingAtADraftsNameStopsASaveAndOnlyTheGamesOwnDraftsAreCleared) {
    Launch();
    const fs::path save = Path();
    const fs::path folder = save.parent_path();
    Kill();
    Write(folder / "other", "theirs");
    // What a kill, an earlier build or something else left, and whether the next start removes it.
    const std::vector<std::tuple<std::string, std::function<void(const fs::path&)>, bool>> leftovers{
        {"draft-save1.dat", [](const fs::path& at) { Write(at, "half a save"); }, true},
        {"draft-save1.dat-q7Rt0pZx", [](const fs::path& at) { Write(at, "half a save"); }, true},
        {"draft-save1.dat-Ab3dE5gH", [&folder](const fs::path& at) { fs::create_symlink(folder / "other", at); }, true},
        {"draft-save1.dat-zzzzzzzz", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), S_IRUSR), 0); }, false},
        {"draft-save1.dat-folder00", [](const fs::path& at) { fs::create_directory(at); }, false},
        {"draft-save1.dat-short", [](const fs::path& at) { Write(at, "not a draft's name"); }, false},
        {"draft-other-q7Rt0pZx", [](const fs::path& at) { Write(at, "another file's"); }, false},
    };
    for (const auto& [name, make, cleared] : leftovers) {
        make(folder / name);
    }
    Launch();
    Give("Gold", 70);
    const int gold = Amount("Gold");
    Quit();
    for (const auto& [name, make, cleared] : leftovers) {
        // Asks about the entry itself, so a link would count as present even if its target were
        // gone.
        EXPECT_NE(fs::exists(fs::symlink_status(folder / name)), cleared) << name;
    }
    // The link that was cleared pointed here, so this shows that only the link was removed and
    // nothing was written through it.
    EXPECT_EQ(code::ReadTextFile(folder / "other"), "theirs");
    Launch();
    EXPECT_EQ(Amount("Gold"), gold);

    // A folder at the draft's old name, which every save once had to remove first, stops nothing either.
    fs::create_directory(folder / "draft-save1.dat");
    Give("Gold", 5);
    Quit();
    Launch();
    EXPECT_EQ(Amount("Gold"), gold + 5);
}

TEST_F(SaveFile, AGameThatFoundNoSaveNeverReplacesOneThatAppearsLater) {
    Launch();
    const fs::path path = Path();
    const fs::path other = path.parent_path() / "other";
    const std::vector<std::pair<std::string, std::function<void()>>> standIns{
        {"a save", [&path] { Write(path, "a save that the start did not find"); }},
        {"a link to another file", [&path, &other] { fs::create_symlink(other, path); }},
        {"a link that leads nowhere", [&path] { fs::create_symlink(path.parent_path() / "gone", path); }},
    };
    for (const auto& [standIn, make] : standIns) {
        SCOPED_TRACE(standIn);
        fs::remove(path);
        Write(other, "theirs");
        auto store = Store(false, true);
        // This load finds nothing, and the same store must remember that when a file turns up
        // before its first save.
        ASSERT_FALSE(store.Load());
        make();
        const auto type = fs::symlink_status(path).type();
        // Empties the console, so that the check at the end of the round counts only warnings from
        // the saves below.
        device.TakeConsole(engine::Severity::WARNING);
        // At the start a new game's first save stops the start instead; in play, the game plays on unsaved.
        EXPECT_THAT([&store] { store.SaveNewGame(State("new")); },
                    testing::ThrowsMessage<UnreadableSaveError>(AllOf(HasSubstr(path), HasSubstr("left as it is"))));
        store.Save(State("new"));
        store.Save(State("newer"));

        EXPECT_EQ(fs::symlink_status(path).type(), type);
        // The links are covered by the type check above and by the checks on their targets below.
        if (type == fs::file_type::regular) {
            EXPECT_EQ(code::ReadTextFile(path), "a save that the start did not find");
        }
        EXPECT_EQ(code::ReadTextFile(other), "theirs");
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(fs::exists(path.parent_path() / "gone"));
        EXPECT_THAT(FileNames(), ElementsAre("other", StartsWith("save")));
        // Two saves were refused but one warning is expected, so a game that plays on unsaved does
        // not fill the log.
        EXPECT_THAT(device.TakeConsole(engine::Severity::WARNING),
                    ElementsAre(AllOf(HasSubstr(path), HasSubstr("left as it is"))));
    }
    // A game that found the save replaces it.
    fs::remove(path);
    Store(false, true).Save(State("old"));
    auto store = Store(false, true);
    ASSERT_TRUE(store.Load());
    store.Save(State("new"));
    EXPECT_EQ(Json(Store(false, true).Load()), Json(State("new")));
}

TEST_F(SaveFile, AFileLargerThanAnySaveIsSetAsideAndANewGameStarts) {
    Launch();
    const fs::path path = Path();
    const int startingGold = Amount("Gold");
    Give("Gold", 50'000);
    Kill();
    // A sound save with more behind it than any save holds: none of it is read.
    fs::resize_file(path, FileReader::LARGEST_SAVE + 1);

    Launch();
    EXPECT_EQ(Amount("Gold"), startingGold);
    EXPECT_THAT(device.TakeConsole(engine::Severity::WARNING),
                ElementsAre(AllOf(HasSubstr(path), HasSubstr("no save of this game"), HasSubstr("set aside"))));
    Quit();
    ASSERT_THAT(FileNames(), ElementsAre("rejected-1-save1.dat", "save1.dat"));
    // The full size shows that the file was set aside whole and not cut down to what could be
    // read.
    EXPECT_EQ(fs::file_size(path.parent_path() / "rejected-1-save1.dat"), FileReader::LARGEST_SAVE + 1);
}

TEST_F(SaveFile, ASecondGameOnTheFolderStopsAtOnceAndAKilledOneLeavesNoLock) {
    const auto [path, gold] = SaveWithGold(200);
    const std::string saved = code::ReadTextFile(path);
    const fs::path folder = device.info.dataFolder;

    // The other game is another process, which ends by SIGKILL.
    test::ChildProcess other([&folder] { return std::make_shared<DataFolderLock>(folder); });
    ASSERT_EQ(other.Outcome(), "");
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<UnreadableSaveError>(
                                          AllOf(HasSubstr(folder.string()), HasSubstr("in use by another game"))));
    EXPECT_EQ(code::ReadTextFile(path), saved);
    EXPECT_THAT(FileNames(), ElementsAre("save1.dat"));

    // The system drops a process's locks when it ends, however it ends, so the next launch must
    // need no clean-up.
    other.Kill();
    Launch();
    EXPECT_EQ(Amount("Gold"), gold);
}

TEST_F(SaveFile, ASaveThatFailsInPlayTellsThePlayerOnceUntilOneSucceeds) {
    Start();
    const auto writer = std::make_shared<FaultyWriter>(Fault::NONE);
    auto store = Store(false, true, writer);
    const auto& i18n = Service<code::II18nService>();
    // The rows are one sequence. After the first popup further failures stay silent, even of
    // another kind such as FLUSH, until a save succeeds; then the next failure is told again.
    const std::vector<std::pair<Fault, const char*>> saves{
        {Fault::NO_SPACE, SaveFailureNotice::I18N_NO_SPACE_KEY},
        {Fault::FLUSH, nullptr},
        {Fault::NO_SPACE, nullptr},
        {Fault::NONE, nullptr},
        {Fault::OPEN, SaveFailureNotice::I18N_NO_PERMISSION_KEY},
        {Fault::NONE, nullptr},
        {Fault::RENAME, SaveFailureNotice::I18N_DISK_KEY},
    };
    for (const auto& [fault, told] : saves) {
        SCOPED_TRACE(core::EnumName(fault));
        // The store holds this same writer, so changing its fault changes the disk under a service
        // that keeps its memory of earlier failures.
        writer->fault = fault;
        // NO_SPACE lets two writes through by this count; without the reset a later round would
        // fail at its first write.
        writer->writes = 0;
        store.Save(State("en"));
        WaitUntilIdle();
        ASSERT_EQ(static_cast<bool>(Find("MessagePopup/Overlay")), told != nullptr);
        if (told != nullptr) {
            EXPECT_EQ(TextOf("Message"), i18n.Text(told));
            // The popup has to be closed, or the next round would find it and take it for a new
            // one.
            Tap("MessagePopup/Ok");
            WaitUntilIdle();
        }
    }
}

TEST_F(SaveFile, ASaveThatCannotBeReadStopsTheStartAndIsThereForTheNext) {
    const auto [path, gold] = SaveWithGold(7);
    const fs::path away = path.parent_path() / "away";
    fs::rename(path, away);
    // The save is now a link into a folder that does not exist, as when the disk that holds it is
    // not mounted.
    fs::create_symlink(path.parent_path() / "unmounted" / "save1.dat", path);

    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<UnreadableSaveError>(HasSubstr(path)));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_THAT(FileNames(), ElementsAre("away", "save1.dat"));

    // Brings the real save back, as a mount would; the gold shows that the failed start did it no
    // harm.
    fs::remove(path);
    fs::rename(away, path);
    Launch();
    EXPECT_EQ(Amount("Gold"), gold);
}

TEST_F(SaveFile, ASaveCutAtAnyLengthIsNoData) {
    Launch();
    for (const bool asText : {false, true}) {
        auto store = Store(asText, !asText);
        store.Save(State("en"));
        // The test comes before the decrement, so a file of 3 bytes is tried at 2, 1 and 0 but
        // never at its full length.
        for (auto length = fs::file_size(Path()); length-- > 0;) {
            fs::resize_file(Path(), length);
            // The next round shortens the same file, so a failed load must not move it away.
            ASSERT_FALSE(store.Load()) << length;
        }
    }
}

TEST_F(SaveFile, ChangedBytesNeverStopTheGame) {
    device.info.isDebugBuild = true;
    Launch();
    const std::string path = Path();
    Quit();
    const std::string sound = code::ReadTextFile(path);

    // Digits stay digits, so that the damage gets past the parser and reaches the rules.
    engine::Random random(1);
    for (int attempt = 0; attempt < 25; ++attempt) {
        // Starts from the sound bytes each time, so damage does not pile up over the attempts.
        std::string bytes = sound;
        for (char& byte : bytes) {
            if (byte >= '0' && byte <= '9' && random.Range(0, 40) == 0) {
                // The upper bound is exclusive, so the new digit is 1 to 9. Zero is left out
                // because a number such as 012 is not valid JSON and would stop at the parser.
                byte = static_cast<char>(random.Range(int{'1'}, '9' + 1));
            } else if (random.Range(0, 5000) == 0) {
                byte = static_cast<char>(random.Range(0, 256));
            }
        }
        Write(path, bytes);
        // Nothing is compared: the attempt passes if the game starts and quits without an error,
        // whatever it made of the bytes.
        StartWithoutScene();
        Quit();
    }
}

TEST_F(SaveFile, ChangedBytesInAnEncryptedSaveNeverStopTheGame) {
    Launch();
    const std::string path = Path();
    Quit();
    const std::string sound = code::ReadTextFile(path);

    // The length prefix takes any byte; the rest stays Base64, so that the damage reaches the cipher, and through
    // the initialisation vector the text itself.
    constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Length of the prefix in bytes: the first byte without its high bit ends it, so C8 01 gives
    // 2. The cast matters where char is signed, as 0xC8 would be negative there and pass for the
    // end.
    const int prefix =
        1 + static_cast<int>(
                std::ranges::find_if(sound, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }) -
                sound.begin());
    engine::Random random(2);
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::string bytes = sound;
        if (attempt < 4) {
            bytes[random.Range(0, prefix)] = static_cast<char>(random.Range(0, 256));
        }
        const int changes = random.Range(1, 4);
        for (int change = 0; change < changes; ++change) {
            // The first 20 attempts strike only the 24 characters after the prefix, which carry 18
            // bytes; the later ones may strike anywhere up to the end.
            const int end = attempt < 20 ? prefix + 24 : static_cast<int>(bytes.size());
            bytes[random.Range(prefix, end)] = BASE64[random.Range(0, static_cast<int>(BASE64.size()))];
        }
        Write(path, bytes);
        StartWithoutScene();
        Quit();
    }
}

TEST_F(SaveFile, TheNewestUnusableSavesAreKeptBesideTheNewOne) {
    device.info.isDebugBuild = true;
    Launch();
    const std::string path = Path();
    const int startingGold = Amount("Gold");
    auto senseless = State("en");
    // Well-formed JSON with an impossible level, so it gets through the parser and must be refused
    // by the rules.
    senseless.worldMapContext.worldMap.areas.front().upgradeLevel = -1;
    const std::array<std::string, 5> unusable{"{\"cut", Json(senseless), "[]", "{}", "\x80"};
    Kill();

    // Each start sets the written bytes aside and begins a new game, which the quit saves; the
    // next round then writes over that save.
    for (const std::string& bytes : unusable) {
        Write(path, bytes);
        Launch();
        EXPECT_EQ(Amount("Gold"), startingGold);
        Give("Gold");
        Quit();
    }
    // The oldest go first, so that damaged starts do not fill the disk.
    const auto names = FileNames();
    ASSERT_THAT(names, ElementsAre("rejected-3-save1.json", "rejected-4-save1.json", "rejected-5-save1.json",
                                   StartsWith("save")));
    for (std::size_t kept = 0; kept < FileWriter::REJECTED_KEPT; ++kept) {
        // The first two of the five copies are gone, so the file numbered 3 holds entry 2, hence
        // the offset.
        EXPECT_EQ(code::ReadTextFile(device.info.dataFolder + names[kept]), unusable[kept + 2]);
    }
}

TEST_F(SaveFile, ASaveWithWhatThisBuildLacksLoadsTheRestAndIsKeptAsItWas) {
    device.info.isDebugBuild = true;
    const auto [path, gold] = SaveWithGold(50'000);
    std::string bytes = code::ReadTextFile(path);
    const std::string items = "\"gameItems\": [";
    ASSERT_NE(bytes.find(items), std::string::npos);
    // Goes right behind the opening bracket and ends in a comma, which stays valid because the
    // saved gold follows in the list. The warning has to name both ids in this order.
    bytes.insert(bytes.find(items) + items.size(), R"({"k": 999, "v": 1}, {"k": 998, "v": 5},)");
    Write(path, bytes);

    Launch();
    EXPECT_EQ(Amount("Gold"), gold);
    EXPECT_THAT(device.TakeConsole(engine::Severity::WARNING),
                ElementsAre(AllOf(HasSubstr(path), HasSubstr("game items 999, 998"), HasSubstr("kept-"))));
    Quit();
    const fs::path copy = path.parent_path() / "kept-1-save1.json";
    ASSERT_THAT(FileNames(), ElementsAre(copy.filename(), path.filename()));
    EXPECT_EQ(code::ReadTextFile(copy), bytes);
    // The unknown items are gone from the new save, so the copy is now the only place that has
    // them.
    EXPECT_EQ(code::ReadTextFile(path).find("999"), std::string::npos);

    Launch();
    EXPECT_EQ(Amount("Gold"), gold);
    // The rewritten save holds nothing unknown any more, so a second start neither warns nor makes
    // another copy.
    EXPECT_THAT(device.TakeConsole(engine::Severity::WARNING), testing::IsEmpty());
    Quit();
    EXPECT_THAT(FileNames(), ElementsAre(copy.filename(), path.filename()));
}

TEST_F(SaveFile, NoGameStartsWithoutItsFonts) {
    device.extraAssets["fonts/korean.ttf"] = "";
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<core::DataError>(HasSubstr("fonts/korean.ttf")));
}

TEST_F(SaveFile, BrokenDataNamesItsAssetAndLeavesTheSaveAlone) {
    Launch();
    const std::string path = Path();
    Quit();
    const std::string saved = code::ReadTextFile(path);

    // The second reads well, but no storage lists it.
    for (const std::string field : {R"("colour": "red")", R"("id": 999)"}) {
        // Both rounds use the same asset name, so the second fault replaces the first and each
        // start meets one fault alone.
        device.extraAssets["data/broken.json"] = R"({"Trinket": {"type": "GameItemSO", )" + field + "}}";
        EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<core::DataError>(HasSubstr("Trinket")));
    }
    // Compared after both failed starts: neither may have written a new game over the save.
    EXPECT_EQ(code::ReadTextFile(path), saved);
}

} // namespace

} // namespace tarnwick::vyk
