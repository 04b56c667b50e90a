#pragma once

#include "rules/save/IGameContextSaveLoadService.h"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace tarnwick::vyk {

/// Keeps a second game off a folder on a disk that has no locks. Each game makes a file there named after its process,
/// and plays only if, once that file is made, it finds no other game's file whose process still runs. Of two games
/// that start at once, each finds the other's file, or the later finds the earlier's: never can both find none. The
/// one that finds another takes its own file back, and tries again after a pause that differs from game to game.
class FolderClaim {
public:
    /// Throws an UnreadableSaveError, a line that names the folder, when another game holds it or no file can be made
    /// there. The files of games that have ended, killed or not, are removed.
    explicit FolderClaim(const std::filesystem::path& folder);
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    /// Removes its file.
    ~FolderClaim();

    /// Whether a game that keeps the folder this way runs. The files of games that have ended are removed.
    static bool HeldByAnother(const std::filesystem::path& folder);

    /// "game-<pid>-<start>.running": the process's id, and the moment it started in clock ticks after the system's
    /// start, which tells it from a later process that was given the same id.
    static std::string FileName(pid_t process, std::uint64_t start);

private:
    std::filesystem::path file;
};

/// "The data folder FOLDER is in use by another game", and what to do.
UnreadableSaveError FolderInUseError(const std::filesystem::path& folder);

} // namespace tarnwick::vyk
