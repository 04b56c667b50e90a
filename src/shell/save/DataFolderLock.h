#pragma once

#include <filesystem>

namespace tarnwick::vyk {

/// Keeps a second game off the data folder for as long as it lives, through an advisory lock on a file there, which
/// the system frees when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "game.lock";

    /// Throws an UnreadableSaveError, a line that names the folder, when another game holds it. Where no lock can be
    /// taken at all (a folder that takes no files, a disk without locks), the game plays on without one.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

} // namespace tarnwick::vyk
