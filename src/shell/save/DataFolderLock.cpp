#include "shell/save/DataFolderLock.h"

#include "rules/save/IGameContextSaveLoadService.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace tarnwick::vyk {

namespace {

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

/// False only when another holds the lock.
bool Take(const core::OpenFile& lockable) {
    return lockable.descriptor < 0 || flock(lockable.descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : file(OpenLockFile(folder)), folderItself(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!Take(file) || !Take(folderItself)) {
        throw UnreadableSaveError(
            fmt::format("The data folder {} is in use by another game: close that one first", folder.string()));
    }
}

} // namespace tarnwick::vyk
