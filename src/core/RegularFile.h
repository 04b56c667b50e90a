#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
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

/// Reads a file whole, as long as it is a regular file of at most a given size. It never waits on a pipe or a device
/// in the file's place, never reserves more than that size, never takes fewer bytes than the file holds for the whole
/// file, and tells a file that is absent from one that only seems so: a failed opening counts as absent only when a
/// second look finds nothing at the path.
class RegularFileReader {
public:
    virtual ~RegularFileReader() = default;

    /// Never throws for what is or is not at the path.
    FileContents TryRead(const std::filesystem::path& path, std::uintmax_t largest);

protected:
    // The system calls, which answer as they do, with errno. A test overrides them to make one fail.
    virtual int Open(const std::filesystem::path& path);
    virtual int Status(int file, struct stat& status);
    virtual long ReadSome(int file, std::span<char> buffer);
};

/// The bytes of a regular file of at most `largest` bytes. Throws a DataError, "Cannot read PATH (REASON)", for
/// anything else, an absent file included.
std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest);

/// A number of bytes as a reader says it: "4,294,967,296 bytes".
std::string ByteCount(std::uintmax_t bytes);

} // namespace tarnwick::core
