#include "core/DraftWriter.h"

#include "core/Errors.h"
#include "core/OpenFile.h"
#include "core/WritableFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace tarnwick::core {

namespace {

constexpr std::string_view DRAFT_PREFIX = "draft-";
constexpr std::string_view SUFFIX_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SUFFIX_LENGTH = 8;
/// Names are drawn afresh while one is taken; only something that takes every name runs out of them.
constexpr int NAME_TRIES = 100;
/// A write that a signal interrupts is made again, but only so often: a fault that interrupts every call must not
/// hold the game, which would then not even hear a request to quit.
constexpr int MOST_INTERRUPTIONS = 20;

/// "draft-<name>-", the part that every draft of the file shares.
std::string DraftStem(const std::filesystem::path& path) {
    return fmt::format("{}{}-", DRAFT_PREFIX, path.filename().string());
}

std::filesystem::path FreshDraftName(const std::filesystem::path& path) {
    static std::mt19937 letters{std::random_device{}()};
    std::string name = DraftStem(path);
    for (std::size_t letter = 0; letter < SUFFIX_LENGTH; ++letter) {
        name += SUFFIX_LETTERS[letters() % SUFFIX_LETTERS.size()];
    }
    return path.parent_path() / name;
}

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

/// A rename that fails where anything stands at `to`. A file system that cannot refuse in the rename itself gets a
/// second name for the file instead, which can only be made where nothing stands.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return -1;
    }
    if (link(from.c_str(), to.c_str()) != 0) {
        return -1;
    }
    unlink(from.c_str());
    return 0;
}

} // namespace

void DraftWriter::Replace(const std::filesystem::path& path, std::string_view bytes) {
    Put(path, bytes, true);
}

void DraftWriter::Create(const std::filesystem::path& path, std::string_view bytes) {
    Put(path, bytes, false);
}

void DraftWriter::Put(const std::filesystem::path& path, std::string_view bytes, bool replace) {
    const auto draft = WriteDraft(path, bytes);
    if (Rename(draft, path, replace) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        if (error == EEXIST && !replace) {
            throw FileError(
                fmt::format("Cannot create {} (something stands there already, and is left as it is)", path.string()),
                error);
        }
        errno = error;
        Check(false, "replace", path);
    }
    FlushFolder(path.parent_path());
}

bool DraftWriter::IsDraftOf(const std::filesystem::path& path, const std::string& name) {
    // The draft's name of earlier builds, which was always the same.
    if (name == fmt::format("{}{}", DRAFT_PREFIX, path.filename().string())) {
        return true;
    }
    const std::string stem = DraftStem(path);
    return name.size() == stem.size() + SUFFIX_LENGTH && name.starts_with(stem) &&
           name.find_first_not_of(SUFFIX_LETTERS, stem.size()) == std::string::npos;
}

void DraftWriter::ClearDrafts(const std::filesystem::path& path) {
    using std::filesystem::file_type;
    std::error_code failure;
    for (std::filesystem::directory_iterator entry(path.parent_path(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (!IsDraftOf(path, entry->path().filename().string())) {
            continue;
        }
        const auto type = entry->symlink_status(failure).type();
        if (type == file_type::regular || type == file_type::symlink) {
            unlink(entry->path().c_str());
        }
    }
}

void DraftWriter::Check(bool succeeded, std::string_view operation, const std::filesystem::path& path) {
    if (!succeeded) {
        const int error = errno;
        throw FileError(
            fmt::format("Cannot {} {} ({})", operation, path.string(), std::generic_category().message(error)), error);
    }
}

std::filesystem::path DraftWriter::WriteDraft(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path draft = FreshDraftName(path);
    int opened = Open(draft);
    for (int tried = 1; opened < 0 && errno == EEXIST && tried < NAME_TRIES; ++tried) {
        draft = FreshDraftName(path);
        opened = Open(draft);
    }
    const OpenFile file(opened);
    Check(file.descriptor >= 0, "open", draft);
    try {
        for (int interrupted = 0; !bytes.empty();) {
            const long written = Write(file.descriptor, bytes);
            if (written < 0 && errno == EINTR && ++interrupted < MOST_INTERRUPTIONS) {
                continue;
            }
            Check(written > 0, "write", draft);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        Check(Flush(file.descriptor) == 0, "flush", draft);
        if (!StillNames(draft, file.descriptor)) {
            throw FileError(fmt::format("Cannot write {} (another file took its place)", draft.string()), EEXIST);
        }
    } catch (const FileError&) {
        unlink(draft.c_str());
        throw;
    }
    return draft;
}

int DraftWriter::Open(const std::filesystem::path& path) {
    // O_EXCL fails on anything at the path, a link included, instead of writing through it.
    return OpenWritableFile(path, O_WRONLY | O_CREAT | O_EXCL, mode);
}

long DraftWriter::Write(int file, std::string_view bytes) {
    return write(file, bytes.data(), bytes.size());
}

int DraftWriter::Flush(int file) {
    return fsync(file);
}

int DraftWriter::Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace) {
    return replace ? std::rename(from.c_str(), to.c_str()) : RenameWithoutReplacing(from, to);
}

} // namespace tarnwick::core
