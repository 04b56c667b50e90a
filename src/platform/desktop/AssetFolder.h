#pragma once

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

    const std::filesystem::path& Root() const { return root; }

    /// Relative to the folder, sorted.
    std::vector<std::string> List() const;
    std::optional<std::string> Read(const std::string& path) const;

private:
    std::filesystem::path root;
};

} // namespace tarnwick::platform
