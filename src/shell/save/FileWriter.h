#pragma once

#include <filesystem>
#include <string_view>

namespace tarnwick::vyk {

/// Changes files so that a kill or a full disk never leaves half of one.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    /// Writes a draft beside the file, flushes it to disk and renames it over the file. A failure throws a core::Error
    /// and leaves the file as it was.
    void Replace(const std::filesystem::path& path, std::string_view bytes);

    /// Renames the file to "rejected-<number>-<name>", with the first number that is free. Throws when it cannot.
    void SetAside(const std::filesystem::path& path);

protected:
    // The system calls, which answer as they do, with errno. A test overrides them to make one fail.
    virtual int Open(const std::filesystem::path& path);
    virtual long Write(int file, std::string_view bytes);
    virtual int Flush(int file);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    void WriteDraft(const std::filesystem::path& draft, std::string_view bytes);
};

} // namespace tarnwick::vyk
