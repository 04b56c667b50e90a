#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace tarnwick::core {

/// Replaces files whole, so that a kill or a full disk never leaves half of one: the bytes go to a draft beside the
/// file, made afresh each time, which is flushed and renamed over it.
class DraftWriter {
public:
    /// New files get these permissions, less the umask.
    explicit DraftWriter(mode_t permissions = S_IRUSR | S_IWUSR) : mode(permissions) {}
    virtual ~DraftWriter() = default;

    /// Whatever stands at the draft's path is removed first, and the draft is created there exclusively, so a link in
    /// its place is never followed, and only the regular file just written is renamed over the file. A failure throws
    /// a FileError and leaves the file as it was.
    void Replace(const std::filesystem::path& path, std::string_view bytes);

    /// "draft-<name>", beside the file.
    static std::filesystem::path DraftOf(const std::filesystem::path& path);

protected:
    // The system calls, which answer as they do, with errno. A test overrides them to make one fail.
    virtual int Open(const std::filesystem::path& path);
    virtual long Write(int file, std::string_view bytes);
    virtual int Flush(int file);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Throws a FileError, "Cannot OPERATION PATH (REASON)", from errno unless it succeeded.
    static void Check(bool succeeded, std::string_view operation, const std::filesystem::path& path);

private:
    void WriteDraft(const std::filesystem::path& draft, std::string_view bytes);

    mode_t mode;
};

} // namespace tarnwick::core
