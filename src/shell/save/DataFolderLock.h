#pragma once

#include "core/OpenFile.h"

#include <filesystem>

namespace tarnwick::vyk {

/// Keeps a second game off the data folder for as long as it lives, through advisory locks on a file there and on the
/// folder itself, which the system frees when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "game.lock";

    /// Throws an UnreadableSaveError, a line that names the folder, when another game holds it. A lock that cannot be
    /// taken at all (a lock file that cannot be made, a disk without locks) is passed over, and the game plays on.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    /// The file's lock holds on a network disk, and the folder's where the file was replaced or removed.
    const core::OpenFile file;
    const core::OpenFile folderItself;
};

} // namespace tarnwick::vyk
