/*
 * Checks that a data folder admits one game at a time, on disks that lock and on disks that do
 * not. The lock takes its flock as a parameter, so FailingLock can refuse the file's lock, the
 * folder's or both, while a rival game is either a second lock object here or a child process. A
 * refusal has to match ThrowsInUse, and NamesInFolder shows what a finished or killed game left
 * behind. The folders are temporary ones made per test or per case, so no claim carries over.
 */
#include "shell/save/DataFolderLock.h"
#include "rules/save/IGameContextSaveLoadService.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

namespace tarnwick::vyk {

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Which of the two locks a fault strikes.
enum class Struck { NONE, FILE, FOLDER, BOTH };

/// flock, but for the struck locks, which fail with `error` the first `times` times they are tried.
DataFolderLock::LockCall FailingLock(Struck struck, int error, int times = 1'000'000) {
    // The lambda captures by value and its call operator is const, so the count sits behind a
    // shared pointer: copies of the call draw on one budget and can still decrement it.
    auto left = std::make_shared<int>(times);
    return [=](int descriptor, int operation) {
        struct stat status {};
        // Should fstat fail, the zeroed mode is no directory and the descriptor counts as the lock
        // file.
        fstat(descriptor, &status);
        const Struck what = S_ISDIR(status.st_mode) ? Struck::FOLDER : Struck::FILE;
        // With BOTH, the file and the folder use up the same count: at `times` 1 the first call of
        // either kind fails and the next one reaches the real flock.
        if ((struck == what || struck == Struck::BOTH) && *left > 0) {
            --*left;
            errno = error;
            return -1;
        }
        return flock(descriptor, operation);
    };
}

/// What a disk without locks answers.
DataFolderLock::LockCall NoLocks() {
    return FailingLock(Struck::BOTH, ENOLCK);
}

// The message has to name the folder as well, so a refusal over something else does not pass.
auto ThrowsInUse(const fs::path& folder) {
    return testing::ThrowsMessage<UnreadableSaveError>(
        AllOf(HasSubstr(folder.string()), HasSubstr("in use by another game")));
}

std::vector<std::string> NamesInFolder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    // A directory iterator gives no fixed order, and the ElementsAre checks need one.
    std::ranges::sort(names);
    return names;
}

TEST(DataFolderLock, EitherLockAloneKeepsASecondGameOff) {
    // The change is made once the first game holds its locks. With the file removed or replaced,
    // the second game locks a new file, so only the folder's lock can refuse it; in the last two
    // cases one lock fails from the start.
    const std::vector<std::tuple<std::string, Struck, std::function<void(const fs::path&)>>> firstGames{
        {"the lock file is removed", Struck::NONE, [](const fs::path& file) { fs::remove(file); }},
        {"the lock file is replaced", Struck::NONE,
         [](const fs::path& file) {
             fs::remove(file);
             std::ofstream{file} << "another";
         }},
        {"the folder cannot be locked, as on some network disks", Struck::FOLDER, [](const fs::path&) {}},
        {"the file cannot be locked", Struck::FILE, [](const fs::path&) {}},
    };
    for (const auto& [what, struck, change] : firstGames) {
        SCOPED_TRACE(what);
        const test::TemporaryFolder folder;
        // EBADF on one lock must not stop this game, though on both locks it does, as the next
        // test shows.
        const DataFolderLock first(folder.Path(), FailingLock(struck, EBADF));
        change(folder.Path() / DataFolderLock::FILE_NAME);
        // Two locks in one process still collide, because flock belongs to the open file
        // description and not to the process.
        EXPECT_THAT([&] { DataFolderLock second(folder.Path()); }, ThrowsInUse(folder.Path()));
    }
}

TEST(DataFolderLock, ALockThatFailsStopsTheStartUnlessTheFaultPassesOrTheDiskHasNoLocks) {
    struct Fault {
        int error;
        int times;
        /// Empty when the game plays and keeps a second game, faulted alike, off the folder.
        std::string stop;
    };
    // EWOULDBLOCK is flock's own answer for a lock held elsewhere, so a single one already means
    // another game; EINTR may pass, and stops the start only if it persists.
    const std::vector<Fault> faults{
        {EINTR, 1, ""},
        {EINTR, 2, ""},
        {ENOLCK, 1'000'000, ""},
        {EOPNOTSUPP, 1'000'000, ""},
        {EINTR, 1'000'000, std::strerror(EINTR)},
        {EBADF, 1'000'000, std::strerror(EBADF)},
        {EIO, 1'000'000, std::strerror(EIO)},
        {EWOULDBLOCK, 1, "in use by another game"},
    };
    for (const auto& [error, times, stop] : faults) {
        SCOPED_TRACE(fmt::format("{} x {}", std::strerror(error), times));
        const test::TemporaryFolder folder;
        const auto start = [&] {
            // A new FailingLock per start gives the second game a full count of its own.
            return std::make_optional<DataFolderLock>(folder.Path(), FailingLock(Struck::BOTH, error, times));
        };
        if (!stop.empty()) {
            EXPECT_THAT(start, testing::ThrowsMessage<UnreadableSaveError>(
                                   AllOf(HasSubstr(folder.Path().string()), HasSubstr(stop))));
            continue;
        }
        const auto first = start();
        EXPECT_THAT(start, ThrowsInUse(folder.Path()));
        // Under ENOLCK and EOPNOTSUPP the first game holds no flock, so even a game whose locks
        // work has to be turned away by other means.
        EXPECT_THAT([&] { DataFolderLock unfaulted(folder.Path()); }, ThrowsInUse(folder.Path()));
    }
}

TEST(DataFolderLock, WithoutLocksAGameInAnotherProcessKeepsTheFolderUntilItIsGone) {
    const test::TemporaryFolder folder;
    test::ChildProcess other([&] { return std::make_shared<DataFolderLock>(folder.Path(), NoLocks()); });
    ASSERT_EQ(other.Outcome(), "");
    EXPECT_THAT([&] { DataFolderLock second(folder.Path(), NoLocks()); }, ThrowsInUse(folder.Path()));

    // Killed, it leaves its file behind, which the next game takes over.
    other.Kill();
    // The two names are the lock file and the claim of the killed game.
    ASSERT_EQ(NamesInFolder(folder.Path()).size(), 2);
    // An optional, so that the lock can be given up by reset() while the folder is still there to
    // be listed.
    std::optional<DataFolderLock> next;
    ASSERT_NO_THROW(next.emplace(folder.Path(), NoLocks()));
    EXPECT_THAT([&] { DataFolderLock second(folder.Path(), NoLocks()); }, ThrowsInUse(folder.Path()));
    next.reset();
    EXPECT_THAT(NamesInFolder(folder.Path()), ElementsAre(DataFolderLock::FILE_NAME));
}

TEST(DataFolderLock, WithoutLocksTheFileOfAGameThatEndedOrOfAnotherProcessWithItsIdKeepsNothing) {
    const test::TemporaryFolder folder;
    const fs::path& path = folder.Path();
    // A process that has been given this test's id, started long after the system.
    std::ofstream{path / FolderClaim::FileName(getpid(), 1)};
    // The lock is a temporary that ends with the statement, so the listing shows that both the
    // stale claim and its own are gone.
    ASSERT_NO_THROW(DataFolderLock(path, NoLocks()));
    EXPECT_THAT(NamesInFolder(path), ElementsAre(DataFolderLock::FILE_NAME));

    // Killed, but not yet reaped by its parent.
    test::ChildProcess ended([&] { return std::make_shared<DataFolderLock>(path, NoLocks()); });
    ASSERT_EQ(ended.Outcome(), "");
    // kill() does not wait for the child, which therefore stays in the process table as a zombie.
    kill(ended.Pid(), SIGKILL);
    const auto state = [&ended] {
        std::ifstream status(fmt::format("/proc/{}/stat", ended.Pid()));
        std::string line;
        std::getline(status, line);
        // The process name stands in parentheses and may itself hold spaces or a parenthesis, so
        // the last one is sought: "42 (a) b) Z 1" gives "Z".
        return line.substr(line.rfind(')') + 2, 1);
    };
    // Waits for about a second at most; the assertion below then tells a timeout from success.
    for (int waited = 0; waited < 1000 && state() != "Z"; ++waited) {
        usleep(1000);
    }
    ASSERT_EQ(state(), "Z");
    EXPECT_NO_THROW(DataFolderLock(path, NoLocks()));
    EXPECT_THAT(NamesInFolder(path), ElementsAre(DataFolderLock::FILE_NAME));
}

TEST(DataFolderLock, OfGamesThatStartAtOnceOneAlonePlays) {
    for (const bool hasLocks : {true, false}) {
        SCOPED_TRACE(hasLocks ? "a disk with locks" : "a disk without locks");
        const test::TemporaryFolder folder;
        // The pipe is a starting gate: the children block in read until the parent writes one byte
        // for each of the six.
        std::array<int, 2> start{};
        ASSERT_EQ(pipe(start.data()), 0);
        // Holds the children until the round ends, so the winner still has the folder when the
        // slower ones try.
        std::vector<std::unique_ptr<test::ChildProcess>> games;
        for (int game = 0; game < 6; ++game) {
            games.push_back(std::make_unique<test::ChildProcess>([&] {
                char go = 0;
                (void)!read(start[0], &go, 1);
                return std::make_shared<DataFolderLock>(folder.Path(),
                                                        hasLocks ? DataFolderLock::LockCall(flock) : NoLocks());
            }));
        }
        ASSERT_EQ(write(start[1], "666666", 6), 6);
        int playing = 0;
        for (const auto& game : games) {
            const std::string& outcome = game->Outcome();
            playing += outcome.empty() ? 1 : 0;
            EXPECT_THAT(outcome, testing::AnyOf(testing::IsEmpty(), HasSubstr("in use by another game")));
        }
        // Zero would mean that the games had turned each other away.
        EXPECT_EQ(playing, 1);
        close(start[0]);
        close(start[1]);
    }
}

} // namespace

} // namespace tarnwick::vyk
