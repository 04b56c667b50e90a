#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace tarnwick::core {

/// Writes files whole, so that a kill or a full disk never leaves half of one: the bytes go to a draft beside the
/// file, under a name made afresh each time, which is flushed and then renamed into the file's place.
class DraftWriter {
public:
    /// New files get these permissions, less the umask.
    explicit DraftWriter(mode_t permissions = S_IRUSR | S_IWUSR) : mode(permissions) {}
    virtual ~DraftWriter() = default;

    /// Puts the bytes in the file's place, over whatever stood there (a link is replaced, never written through). A
    /// failure throws a FileError and leaves the file as it was.
    void Replace(const std::filesystem::path& path, std::string_view bytes);

    /// Puts the bytes in the file's place only where nothing stands there, not even a link that leads nowhere;
    /// otherwise it throws a FileError with EEXIST and leaves what stands there as it was.
    void Create(const std::filesystem::path& path, std::string_view bytes);

    /// Whether a name in the file's folder is one of the drafts that this writer makes for the file.
    static bool IsDraftOf(const std::filesystem::path& path, const std::string& name);

    /// Removes the drafts of the file that an earlier run left behind: only names that IsDraftOf accepts, and of
    /// those only regular files and links, which are removed themselves, never what they lead to.
    static void ClearDrafts(const std::filesystem::path& path);

protected:
    // The system calls, which answer as they do, with errno. A test overrides them to make one fail.
    virtual int Open(const std::filesystem::path& path);
    virtual long Write(int file, std::string_view bytes);
    virtual int Flush(int file);
    /// With `replace` false, fails with EEXIST where anything stands at `to`.
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace);

    /// Throws a FileError, "Cannot OPERATION PATH (REASON)", from errno unless it succeeded.
    static void Check(bool succeeded, std::string_view operation, const std::filesystem::path& path);

private:
    void Put(const std::filesystem::path& path, std::string_view bytes, bool replace);
    /// The draft, written, flushed and closed.
    std::filesystem::path WriteDraft(const std::filesystem::path& path, std::string_view bytes);

    mode_t mode;
};

} // namespace tarnwick::core
