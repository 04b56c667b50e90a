#include "shell/save/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tarnwick::vyk {

namespace {

/// An interrupted call is tried again at once, as long as it is not interrupted this often.
constexpr int LOCK_TRIES = 100;

/// The lock file, or none where something else stands in its place or none can be made.
int OpenLockFile(const std::filesystem::path& folder) {
    const auto path = folder / DataFolderLock::FILE_NAME;
    const int opened =
        open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    struct stat status {};
    if (opened >= 0 && (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(opened);
        return -1;
    }
    return opened;
}

struct Locking {
    /// UNUSABLE: this lock cannot be had here at all (no lock file, a disk without locks), so it keeps no game off.
    enum class Outcome { TAKEN, HELD, UNUSABLE, FAILED };

    Outcome outcome;
    /// The system's error number of a lock that FAILED.
    int error = 0;
};

Locking TakeLock(const core::OpenFile& lockable, const DataFolderLock::LockCall& lock) {
    using Outcome = Locking::Outcome;
    if (lockable.descriptor < 0) {
        return {Outcome::UNUSABLE};
    }
    for (int tried = 1; lock(lockable.descriptor, LOCK_EX | LOCK_NB) != 0; ++tried) {
        if (errno == EINTR && tried < LOCK_TRIES) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            return {Outcome::HELD};
        }
        return errno == ENOLCK || errno == EOPNOTSUPP ? Locking{Outcome::UNUSABLE} : Locking{Outcome::FAILED, errno};
    }
    return {Outcome::TAKEN};
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, const LockCall& lock)
    : file(OpenLockFile(folder)), folderItself(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    using Outcome = Locking::Outcome;
    const Locking ofFile = TakeLock(file, lock);
    const Locking ofFolder = TakeLock(folderItself, lock);
    const bool taken = ofFile.outcome == Outcome::TAKEN || ofFolder.outcome == Outcome::TAKEN;
    // A game that found no locks where this one does keeps the folder with a file of its own.
    if (ofFile.outcome == Outcome::HELD || ofFolder.outcome == Outcome::HELD ||
        (taken && FolderClaim::HeldByAnother(folder))) {
        throw FolderInUseError(folder);
    }
    if (taken) {
        return;
    }
    if (ofFile.outcome == Outcome::FAILED || ofFolder.outcome == Outcome::FAILED) {
        const int error = ofFile.outcome == Outcome::FAILED ? ofFile.error : ofFolder.error;
        throw UnreadableSaveError(fmt::format("The data folder {} cannot be locked against a second game ({})",
                                              folder.string(), std::strerror(error)));
    }
    claim.emplace(folder);
}

} // namespace tarnwick::vyk
