#include "platform/desktop/AssetFolder.h"

#include "core/Errors.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>

namespace tarnwick::platform {

AssetFolder::AssetFolder() {
    const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
    root = std::filesystem::path(programFolder ? programFolder.get() : ".") / "assets";
    if (!std::filesystem::is_directory(root)) {
        throw core::DataError("The game's files are missing: there is no folder " + root.string());
    }
}

std::vector<std::string> AssetFolder::List() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> AssetFolder::Read(const std::string& path) const {
    std::error_code error;
    const auto size = std::filesystem::file_size(root / path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(root / path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace tarnwick::platform
