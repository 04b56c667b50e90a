/*
 * Opens a file for writing and keeps the descriptor only when it leads to a regular file.
 */
#include "core/WritableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarnwick::core {

int OpenWritableFile(const std::filesystem::path& path, int flags, mode_t permissions) {
    const int file = open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, permissions);
    if (file < 0) {
        return file;
    }
    struct stat status {};
    const bool stated = fstat(file, &status) == 0;
    // Taken before close(), which may set errno itself. A pipe or directory that could be opened
    // gives EINVAL.
    const int error = stated ? EINVAL : errno;
    if (!stated || !S_ISREG(status.st_mode)) {
        close(file);
        errno = error;
        return -1;
    }
    return file;
}

} // namespace tarnwick::core
