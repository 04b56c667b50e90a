#pragma once

#include "core/OpenFile.h"
#include "shell/save/FolderClaim.h"

#include <sys/file.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace tarnwick::vyk {

/// Keeps a second game off the data folder for as long as it lives, through advisory locks on a file there and on the
/// folder itself, which the system frees when the process ends, however it ends. On a disk without locks a FolderClaim
/// does it instead.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "game.lock";

    /// Takes a lock as `flock` does; a test's stand-in fails.
    using LockCall = std::function<int(int descriptor, int operation)>;

    /// Holding either lock is enough, as long as another game holds neither. An interrupted call is tried again. Throws
    /// an UnreadableSaveError, a line that names the folder, when another game holds it, or when neither lock can be
    /// taken for another reason than a disk without locks (a failing disk, a call interrupted time after time).
    explicit DataFolderLock(const std::filesystem::path& folder, const LockCall& lock = flock);

private:
    /// The file's lock holds on a network disk, and the folder's where the file was replaced or removed.
    const core::OpenFile file;
    const core::OpenFile folderItself;
    std::optional<FolderClaim> claim;
};

} // namespace tarnwick::vyk
