#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace tarnwick::vyk {

/// Reads the save whole, and tells a file that is absent from one that is there but cannot be read: the first is a new
/// game, the second must be left alone. It never waits on a pipe or a device that stands in the file's place.
class FileReader {
public:
    virtual ~FileReader() = default;

    /// The bytes, or none when nothing is at the path. When something is there that cannot be read, it retries for a
    /// moment the faults that pass (an interrupted or busy call), then throws an UnreadableSaveError that names the
    /// path and the reason.
    std::optional<std::string> Read(const std::filesystem::path& path);

protected:
    // The system calls, which answer as they do, with errno. A test overrides them to make one fail.
    virtual int Open(const std::filesystem::path& path);
    virtual int Status(int file, struct stat& status);
    virtual long ReadSome(int file, std::span<char> buffer);
    /// Between two tries.
    virtual void Pause();

private:
    /// What one try gave: the bytes, none for nothing at the path, or a failure, which may pass.
    struct Attempt {
        std::optional<std::string> bytes;
        std::string failure;
        bool passes = false;
    };

    Attempt TryRead(const std::filesystem::path& path);
    /// From errno.
    static Attempt SystemFailure();
    static Attempt NotOpened(const std::filesystem::path& path);
};

} // namespace tarnwick::vyk
