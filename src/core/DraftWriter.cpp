#include "core/DraftWriter.h"

#include "core/Errors.h"
#include "core/OpenFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace tarnwick::core {

namespace {

/// Makes a rename survive a power cut. Where the system cannot, the previous file comes back, whole.
void FlushFolder(const std::filesystem::path& folder) {
    const OpenFile file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.descriptor >= 0) {
        fsync(file.descriptor);
    }
}

/// Whether the path still names the regular file that is open, and nothing that took its place.
bool StillNames(const std::filesystem::path& path, int file) {
    struct stat opened {};
    struct stat named {};
    return fstat(file, &opened) == 0 && lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

void DraftWriter::Replace(const std::filesystem::path& path, std::string_view bytes) {
    const auto draft = DraftOf(path);
    try {
        WriteDraft(draft, bytes);
        Check(Rename(draft, path) == 0, "replace", path);
    } catch (const FileError&) {
        unlink(draft.c_str());
        throw;
    }
    FlushFolder(path.parent_path());
}

std::filesystem::path DraftWriter::DraftOf(const std::filesystem::path& path) {
    return path.parent_path() / ("draft-" + path.filename().string());
}

void DraftWriter::Check(bool succeeded, std::string_view operation, const std::filesystem::path& path) {
    if (!succeeded) {
        const int error = errno;
        throw FileError(
            fmt::format("Cannot {} {} ({})", operation, path.string(), std::generic_category().message(error)), error);
    }
}

void DraftWriter::WriteDraft(const std::filesystem::path& draft, std::string_view bytes) {
    // A draft that a kill left behind, or a link, a pipe or a file that something put in its place.
    Check(unlink(draft.c_str()) == 0 || errno == ENOENT, "remove", draft);
    const OpenFile file(Open(draft));
    Check(file.descriptor >= 0, "open", draft);
    while (!bytes.empty()) {
        const long written = Write(file.descriptor, bytes);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        Check(written > 0, "write", draft);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    Check(Flush(file.descriptor) == 0, "flush", draft);
    if (!StillNames(draft, file.descriptor)) {
        throw FileError(fmt::format("Cannot write {} (another file took its place)", draft.string()), EEXIST);
    }
}

int DraftWriter::Open(const std::filesystem::path& path) {
    // O_EXCL fails on anything at the path, a link included, instead of writing through it.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
}

long DraftWriter::Write(int file, std::string_view bytes) {
    return write(file, bytes.data(), bytes.size());
}

int DraftWriter::Flush(int file) {
    return fsync(file);
}

int DraftWriter::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

} // namespace tarnwick::core
