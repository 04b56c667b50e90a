#include "shell/save/FileWriter.h"

#include "core/Errors.h"
#include "shell/save/OpenFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tarnwick::vyk {

namespace {

void Check(bool succeeded, std::string_view operation, const std::filesystem::path& path) {
    if (!succeeded) {
        const std::string reason = std::generic_category().message(errno);
        throw core::Error(fmt::format("Cannot {} {} ({})", operation, path.string(), reason));
    }
}

/// Makes a rename survive a power cut. Where the system cannot, the previous file comes back, whole.
void FlushFolder(const std::filesystem::path& folder) {
    const OpenFile file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.descriptor >= 0) {
        fsync(file.descriptor);
    }
}

} // namespace

void FileWriter::Replace(const std::filesystem::path& path, std::string_view bytes) {
    const auto draft = path.parent_path() / ("draft-" + path.filename().string());
    try {
        WriteDraft(draft, bytes);
        Check(Rename(draft, path) == 0, "replace", path);
    } catch (const core::Error&) {
        unlink(draft.c_str());
        throw;
    }
    FlushFolder(path.parent_path());
}

void FileWriter::SetAside(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        const auto kept = path.parent_path() / fmt::format("rejected-{}-{}", number, path.filename().string());
        if (!std::filesystem::exists(std::filesystem::symlink_status(kept))) {
            Check(Rename(path, kept) == 0 || errno == ENOENT, "set aside", path);
            return;
        }
    }
}

void FileWriter::WriteDraft(const std::filesystem::path& draft, std::string_view bytes) {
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
}

int FileWriter::Open(const std::filesystem::path& path) {
    // O_NONBLOCK: a pipe in the draft's place fails the save instead of holding the game.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

long FileWriter::Write(int file, std::string_view bytes) {
    return write(file, bytes.data(), bytes.size());
}

int FileWriter::Flush(int file) {
    return fsync(file);
}

int FileWriter::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

} // namespace tarnwick::vyk
