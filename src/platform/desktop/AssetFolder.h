#pragma once

#include "core/FilePart.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::platform {

/// The game's files on disk.
class AssetFolder {
public:
    /// The folder `assets` beside the running program; throws when there is none.
    AssetFolder();
    explicit AssetFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }

    /// The largest asset the game ships is 1.2 MB of music; a file fifty times that is none of its assets.
    static constexpr std::uintmax_t LARGEST_ASSET = 64 << 20;

    /// Relative to the folder, sorted: everything but folders, so that a pipe or a link to nowhere in a file's place
    /// is named for what it is when it is read, not taken for a missing file.
    std::vector<std::string> List() const;
    /// The bytes of a regular file of at most LARGEST_ASSET bytes, or none when nothing is at the path. Throws a
    /// DataError that names the asset and the reason when something is there that cannot be read: a pipe, a folder,
    /// a link that leads nowhere, a file too large, a failing disk.
    std::optional<std::string> Read(const std::string& path) const;
    /// The same file held open, to read only parts of it; null when nothing is at the path. Throws as Read does.
    std::unique_ptr<core::FilePart> Open(const std::string& path) const;

private:
    std::filesystem::path root;
};

} // namespace tarnwick::platform
