#pragma once

#include "core/FilePart.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace tarnwick::core {

/// What one try at reading a file gave: its bytes, or why there are none.
struct FileContents {
    /// CUT_SHORT: fewer bytes could be read than the system says the file holds.
    enum class Outcome { READ, ABSENT, TOO_LARGE, UNREADABLE, CUT_SHORT };

    Outcome outcome = Outcome::READ;
    std::string bytes;
    /// Why it was not read, as a phrase ("it is a pipe, not a file"); empty when it was.
    std::string failure;
    /// The system's error number of an UNREADABLE file, or 0 when no call failed (a pipe, a folder); EIO for one that
    /// was CUT_SHORT.
    int error = 0;
};

/// A regular file held open, read in parts with `pread`.
class RegularFilePart final : public FilePart {
public:
    RegularFilePart(int descriptor, std::uintmax_t size);
    RegularFilePart(const RegularFilePart&) = delete;
    RegularFilePart& operator=(const RegularFilePart&) = delete;
    ~RegularFilePart() override;

    std::uintmax_t Size() const override { return size; }
    std::string ReadAt(std::uintmax_t offset, std::size_t count) const override;

private:
    int descriptor;
    std::uintmax_t size;
};

/// What one try at opening a file gave: the file, held open, or why there is none (as in FileContents, whose bytes
/// stay empty).
struct OpenedFile {
    FileContents why;
    std::unique_ptr<RegularFilePart> file;
};

/// Reads a file whole, as long as it is a regular file of at most a given size. It never waits on a pipe or a device
/// in the file's place, never reserves more than that size, never takes fewer bytes than the file holds for the whole
/// file, and tells a file that is absent from one that only seems so: a failed opening counts as absent only when a
/// second look finds nothing at the path.
class RegularFileReader {
public:
    virtual ~RegularFileReader() = default;

    /// Never throws for what is or is not at the path.
    FileContents TryRead(const std::filesystem::path& path, std::uintmax_t largest);
    /// Opens the file for reads of its parts, on the same terms as TryRead. Never throws for what is at the path.
    OpenedFile TryOpen(const std::filesystem::path& path, std::uintmax_t largest);

protected:
    // The system calls, which answer as they do, with errno. A test overrides them to make one fail.
    virtual int Open(const std::filesystem::path& path);
    virtual int Status(int file, struct stat& status);
    virtual long ReadSome(int file, std::span<char> buffer);

private:
    /// Opens the file and checks what it is: the descriptor, which the caller closes, and its status; or -1 and why.
    int OpenChecked(const std::filesystem::path& path, std::uintmax_t largest, FileContents& why, struct stat& status);
};

/// The bytes of a regular file of at most `largest` bytes. Throws a DataError, "Cannot read PATH (REASON)", for
/// anything else, an absent file included.
std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest);

/// A number of bytes as a reader says it: "4,294,967,296 bytes".
std::string ByteCount(std::uintmax_t bytes);

} // namespace tarnwick::core
