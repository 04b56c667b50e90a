#include "shell/save/DataFolderLock.h"

#include "rules/save/IGameContextSaveLoadService.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarnwick::vyk {

namespace {

/// The lock file, or, where none can be made, the folder itself, which can be locked as well on a local disk.
int OpenLockable(const std::filesystem::path& folder) {
    const auto file = folder / DataFolderLock::FILE_NAME;
    const int opened =
        open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    struct stat status {};
    if (opened >= 0 && fstat(opened, &status) == 0 && S_ISREG(status.st_mode)) {
        return opened;
    }
    if (opened >= 0) {
        close(opened);
    }
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : descriptor(OpenLockable(folder)) {
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        descriptor = -1;
        throw UnreadableSaveError(
            fmt::format("The data folder {} is in use by another game: close that one first", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

} // namespace tarnwick::vyk
